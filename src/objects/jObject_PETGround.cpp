// The ground pet's frame: it walks on the tile surfaces, falls under gravity and jumps to reach
// its owner on another platform; the local player's own pet decides where to go.
#include <cmath>
#include <cstdlib>

#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/PetKinds.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "world/CellWalk.h"
#include "world/MapCell.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr float kPETGroundGravity = 1.4f;
// Both limits are compared with absolute distances, so a pet above its owner is treated like one
// below.
constexpr double kWarpBelow = 300.0, kWarpAside = 400.0;
constexpr int kStuckFrames = 20;
constexpr float kWalkStep = 16.0f;
constexpr float kMaxWalkOff = 9.5f;

// The landing that FindLanding found last, for the jump planner.
struct Landing {
    // Holds a meaningful point only right after FindLanding returned 1 or 2; a return of 0 leaves
    // the previous one in place, so check the result before reading these.
    double x = 0.0, y = 0.0;
} g_Landing;

bool IsOpenAttr(int attr) { return attr == -1 || attr == 3; }

int8_t TowardPETGround(double from, double to) { return to >= from ? 1 : -1; }

// One frame of the horizontal speed by the move mode (as the flying pets).
void StepSpeed(jObject_PET& p) {
    // Mode 1 takes the top speed at once, mode 2 gains 1 a frame up to it: with a maximum of 4.5
    // the speeds run 1, 2, 3, 4, 4.5. Any other mode stops the pet, so changing the mode alone
    // halts it at the next step.
    switch (p.m_cMoveMode) {
    case 1: p.m_fSpeed = p.m_fMoveSpeedMax; break;
    case 2:
        p.m_fSpeed += 1.0f;
        if (p.m_fSpeed > p.m_fMoveSpeedMax) p.m_fSpeed = p.m_fMoveSpeedMax;
        break;
    default: p.m_fSpeed = 0.0f; break;
    }
}

void StopMove(jObject_PET& p) {
    p.m_cMoveMode = 0;
    p.m_fMoveSpeedMax = 0.0f;
    p.m_fSpeed = 0.0f;
}

bool OnGround(const jMap& map, const jObject_PET& p) { return map.IsOnGround(p.m_byLayer, p.GetX(), p.GetY() + 1) != 0; }

}  // namespace

// Moves the pet first and decides afterwards, so a walk or jump chosen here takes effect in the
// next frame's steps. The decisions are made for the local player's pet only. Returns false
// without a pet or an owner.
bool ProcessGroundPet(jObject_PET* pet) {
    if (!pet) return false;
    BeginPetFrame(pet);
    jObject* owner = pet->m_pOwner;
    if (!owner) return false;
    const bool local = pet->IsLocalPet();
    if (pet->m_nWarpTime == 0) {
        pet->RunGroundPetAction();
        if (pet->m_nDeathState.Get() == 0) pet->GroundWalkStep();
        pet->GroundAirStep();
        // Must run before the landing check, which clears m_fJumpLandX: otherwise a pet that lands
        // in the frame it passes the target would not be set back onto it.
        pet->GroundLandingClamp();
        pet->GroundLandingCheck();
        if (pet->m_nDeathState.Get() == 0) pet->AddModeSparkle();
    }
    if (local && pet->m_bRide.Get()) {
        if (!g_PetFrame.walkPath) {
            if (!g_PetFrame.ownerBusy) pet->RequestWarp();
        } else {
            pet->FollowOwnerOnFoot();
        }
    } else if (pet->m_nWarpTime == 0 && local && !pet->m_bCarry.Get()) {
        BeginPetFrame(pet);
        const PetFrameContext& c = g_PetFrame;
        jMap* map = c.map;
        const bool ground = map && !pet->m_bInAir && OnGround(*map, *pet);
        bool want = false;
        switch (pet->m_cMode.Get()) {
        case 1:
        case 2: want = true; break;
        // A pet with a target gets a longer leash: at 250 pixels it goes on guarding, while one
        // without a target turns back to its owner.
        case 3: want = c.ownerDistance > (pet->m_nTargetId != -1 ? 300.0f : 200.0f); break;
        case 0:
            if (!pet->m_bPickedUp) {
                if (c.ownerDistance > 200.0f)
                    want = true;
                else if (pet->m_cMoveMode == 0)
                    pet->SetDirection(owner->GetDirection());
            }
            break;
        default: break;
        }
        // Keeps a started follow going inside the 200 pixels that began it, until the move itself
        // ends; otherwise the pet would halt and restart at that border.
        if (pet->m_cFollowState == 1 && pet->m_cMoveMode != 0) want = true;
        if (!c.walkPath) want = true;
        const int action = pet->GetAction();
        if (action == 5 || action == 6 || action == 7) want = false;
        pet->m_bPickedUp = 0;
        if (want) {
            if ((pet->m_fJumpLandX != -1.0f || !c.walkPath) && ground) pet->SetDirection(TowardPETGround(c.petX, c.ownerX));
            pet->FollowOwnerOnFoot();
            if (pet->m_cMoveMode == 0 && ground) {
                pet->SetDirection(owner->GetDirection());
                pet->m_fJumpLandX = -1.0f;
            }
            pet->m_cFollowState = 1;
            // Positions are compared exactly with those saved at the end of the last frame, so any
            // movement restarts the count. The twentieth still frame counted asks for a warp: 19
            // plus 1 reaches kStuckFrames.
            if (!c.walkPath && !c.ownerBusy && pet->m_nWarpTime == 0 && c.ownerDistance > 100.0f &&
                pet->GetX() == pet->m_dPrevX && pet->GetY() == pet->m_dPrevY) {
                if (pet->m_nStuckCount + 1 >= kStuckFrames) {
                    pet->RequestWarp();
                    pet->m_nStuckCount = 0;
                } else {
                    ++pet->m_nStuckCount;
                }
            } else {
                pet->m_nStuckCount = 0;
            }
        } else if (pet->m_cMode.Get() == 3) {
            if (pet->m_cTargetKind == 0 && ground && pet->m_fSpeed == 0.0f) pet->SetDirection(owner->GetDirection());
            pet->GuardOwner();
            pet->m_cFollowState = 3;
        } else if (pet->m_cMode.Get() == 0) {
            pet->DropGoal();
            pet->m_cFollowState = 0;
            if (pet->CollectItem(want)) pet->CollectItem(want);
            if (map && !pet->m_bInAir && OnGround(*map, *pet) && pet->m_cMoveMode == 0) {
                pet->SetDirection(owner->GetDirection());
                pet->m_fJumpLandX = -1.0f;
            }
        }
    }
    if (local) {
        pet->ClearSynced();
        pet->SendGroundState();
    }
    pet->m_dPrevX = pet->GetX();
    pet->m_dPrevY = pet->GetY();
    return true;
}

bool PlaceGroundPetAtOwner(jObject_PET* pet) {
    if (!pet || !pet->m_pOwner || !g_pProject || !g_pProject->GetMap()) return false;
    const jMap* map = g_pProject->GetMap();
    const double x = pet->m_pOwner->GetX(), y = pet->m_pOwner->GetY();
    // The surface of the pet's layer at the owner's x: from the owner's feet down one screen.
    const int layer = pet->m_byLayer == 2 ? 2 : 1;
    double sy = y;
    for (int i = 0; i < 32 && !map->IsOnGround(layer, x, sy + 1); ++i) sy += map->GetFallDistance(layer, x, sy + 1, 31.0f);
    pet->SetPos(x, sy);
    pet->m_bInAir = map->IsOnGround(layer, x, pet->GetY() + 1) ? 0 : 1;
    return true;
}

bool jObject_PET::StartGroundMove(bool constantSpeed, bool near) {
    const float distance = static_cast<float>(std::fabs(g_PetFrame.ownerX - g_PetFrame.petX));
    // A pet of class 3 close to its owner keeps pace with it.
    const float pace = m_cBehaviour == 3 && m_pOwner && distance <= 60.0f ? m_pOwner->m_fSpeed : -1.0f;
    return StartPetMoveOver(*this, distance, constantSpeed, near, pace);
}

// The speed starts at -10 and gains 1.4 a frame: 10, 8.6, 7.2 and so on down to 0.2 make a rise of
// about 41 pixels in eight frames.
void jObject_PET::JumpStraight() {
    SetSpeed(-10.0f);
    m_bInAir = 1;
    m_nJumpKind = 3;
    ChangeAction(9);
    SetLoop(false);
    GetPosition(&g_PetFrame.petX, &g_PetFrame.petY);
}

// Sets only the vertical part of the jump; the caller must give direction and horizontal speed. A
// jump power of 12 starts it at 1.4 - 12 = -10.6, matching the 10.6 PlanJump uses as upSpeed, so
// the two formulas must change together.
void jObject_PET::JumpTo(float landX) {
    if (m_bInAir) return;
    SetSpeed(kPETGroundGravity - static_cast<float>(g_MyInfoState.GetJumpPower()));
    m_bInAir = 1;
    m_fJumpLandX = landX;
    m_nJumpKind = 1;
    ChangeAction(9);
    SetLoop(false);
}

// Sends a probe point towards the owner in steps of 16 pixels or less and fails at the first step
// that does not return 1. Only x is compared with the goal, so arriving above or below the owner
// also counts.
bool jObject_PET::CanWalkTo(int layer) {
    if (!g_PetFrame.map) return false;
    double x = GetX(), y = GetY();
    const double goal = g_PetFrame.ownerX;
    const int8_t d = TowardPETGround(x, goal);
    // A path longer than the map is no path; the bound keeps a broken surface from looping.
    const jMap& map = *g_PetFrame.map;
    const int limit = (map.GetBounds().right - map.GetBounds().left) / static_cast<int>(kWalkStep) + 2;
    for (int i = 0; i < limit; ++i) {
        const double left = std::fabs(goal - x);
        if (left < 1.0) return true;
        const float s = left < kWalkStep ? static_cast<float>(left) : kWalkStep;
        float step[2] = {0.0f, 0.0f};
        if (CheckWalkStep(layer, x, y, s, d, step, false) != 1) return false;
        x += step[0];
        y += step[1];
    }
    return false;
}

// Tests whether the 32 pixels beside the owner, on the pet's side, can be walked. If neither layer
// allows it, the result is the code from the owner's own layer.
int jObject_PET::FindOwnerFooting() {
    const jObject* owner = m_pOwner;
    if (!owner || !g_PetFrame.map) return 0;
    const int8_t d = TowardPETGround(g_PetFrame.ownerX, g_PetFrame.petX);
    const auto twoSteps = [&](int layer) {
        double x = g_PetFrame.ownerX, y = g_PetFrame.ownerY;
        for (int i = 0; i < 2; ++i) {
            float step[2] = {0.0f, 0.0f};
            const int r = CheckWalkStep(layer, x, y, kWalkStep, d, step, false);
            if (r != 1) return r;
            x += step[0];
            y += step[1];
        }
        return 1;
    };
    const int own = owner->m_byLayer == 2 ? 2 : 1;
    const int first = twoSteps(own);
    if (first == 1 || twoSteps(3 - own) == 1) return 1;
    return first;
}

void jObject_PET::FollowOwnerOnFoot() {
    jObject* owner = m_pOwner;
    if (!owner || !g_PetFrame.map) return;
    const PetFrameContext& c = g_PetFrame;
    // Distance is settled first: a pet too far off warps, or waits if the owner is busy, and does
    // nothing else.
    if (std::fabs(c.petY - c.ownerY) > kWarpBelow || std::fabs(c.petX - c.ownerX) > kWarpAside) {
        if (!c.ownerBusy) RequestWarp();
        return;
    }
    if (m_bRide.Get() && petowner::IsMounted(owner)) {
        if (std::fabs(c.petX - c.ownerX) <= 9.0 && c.ownerFooting == 1) {
            if (WalkToOwner(0.0f)) SetDirection(TowardPETGround(GetX(), c.ownerX));
        } else if (!c.ownerBusy) {
            if (!c.walkPath)
                RequestWarp();
            else
                SetPos(c.ownerX, c.ownerY);
        }
        return;
    }
    const float threshold = m_cBehaviour == 3 ? 90.0f : 150.0f;
    if (WalkToOwner(threshold) || PlanJump()) SetDirection(TowardPETGround(GetX(), c.ownerX));
}

bool jObject_PET::WalkToOwner(float threshold) {
    // Leaves the move untouched in the air, so a jump keeps its horizontal speed.
    if (m_bInAir) return false;
    const PetFrameContext& c = g_PetFrame;
    const double h = std::fabs(c.ownerX - c.petX);
    const auto stop = [this] {
        m_cMoveMode = 0;
        m_fMoveSpeedMax = 0.0f;
        return false;
    };
    if (h < 1.0) return stop();
    if (h <= threshold) {
        // Starting and stopping use different distances: with a threshold of 150 a standing pet
        // waits at 120, while a walking one carries on until it is nearer than 70. This keeps it
        // from stuttering at the border.
        if (m_cMoveMode == 0 || h < 70.0 || c.ownerFooting != 1) return stop();
    } else if (c.ownerFooting != 1) {
        return stop();
    }
    StartGroundMove(false, true);
    // Without a walk path the move has started but false is returned, which lets FollowOwnerOnFoot
    // go on to PlanJump.
    return c.walkPath;
}

// Returns 0 when the cell offers no place to stand, 2 when it lies in the pet's own row and 1 for
// another row. A jump to the left enters column 5 at x 191, one to the right at 160.
int jObject_PET::FindLanding(int layer, int cellX, int cellY, int direction) {
    const jMap* map = g_PetFrame.map;
    if (!map || cellX < 0 || cellY < 0) return 0;
    const MapCell* cell = map->GetCell(layer, cellX * 32, cellY * 32);
    if (!cell || (cell->cAttr != 1 && cell->cAttr != 2)) return 0;
    // Entered from the side the jump comes from.
    double x = cellX * 32 + (direction == -1 ? 31 : 0), y = cellY * 32;
    if (!SnapToCellSurface(x, y, 0.0, 0.0, cell, static_cast<signed char>(direction))) return 0;
    // Covered by a solid cell right above: no room to stand.
    const int above = map->GetTileAttr(layer, static_cast<int>(x), cellY * 32 - 1);
    if (!IsOpenAttr(above) && above != 1 && above != 2) return 0;
    g_Landing.x = x;
    g_Landing.y = y;
    return static_cast<int>(std::floor(g_PetFrame.petY / 32.0)) == cellY ? 2 : 1;
}

bool jObject_PET::PlanJump() {
    const PetFrameContext& c = g_PetFrame;
    jMap* map = c.map;
    if (!map || m_bInAir) return false;
    // A jump is considered only if there is no walk path or the owner's footing is 0.
    if (c.ownerFooting != 0 && c.walkPath) return false;
    const double px = c.petX, py = c.petY, ox = c.ownerX, oy = c.ownerY;
    const int8_t d = TowardPETGround(px, ox);
    const double upSpeed = static_cast<double>(g_MyInfoState.GetJumpPower()) - kPETGroundGravity;
    const double rise = GetJumpRise(upSpeed, kPETGroundGravity);
    const int riseSteps = static_cast<int>(upSpeed / kPETGroundGravity);
    const int fallSteps = static_cast<int>(GetFallTime(rise, kPETGroundGravity));
    // Allows 9 pixels a frame over the whole flight: 7 rising and 8 falling steps give 135 pixels,
    // which reachCells turns into 135 / 32 + 1 = 5 columns.
    const double reach = 9.0 * (riseSteps + fallSteps);

    if (py - oy >= 32.0) {
        // The nearest surface in the owner's direction within the jump's reach and rise.
        const int pc = static_cast<int>(px) / 32, pr = static_cast<int>(py) / 32;
        const int oc = static_cast<int>(ox) / 32;
        const int reachCells = static_cast<int>(reach / 32.0) + 1;
        const int riseCells = static_cast<int>(rise / 32.0) + 1;
        for (int i = 1; i <= reachCells; ++i) {
            // Columns go outwards from the pet and rows upwards from the one above it, so the
            // lowest fitting surface of the nearest column wins.
            const int col = pc + d * i;
            for (int r = pr - 1; r >= pr - riseCells && r >= 0; --r)
                for (int layer : {static_cast<int>(m_byLayer == 2 ? 2 : 1), static_cast<int>(m_byLayer == 2 ? 1 : 2)}) {
                    if (FindLanding(layer, col, r, d) != 1) continue;
                    if (g_Landing.y < oy - 10.0) continue;  // not past the owner's height
                    const float sx = GetJumpSpeedX(px, py, g_Landing.x, g_Landing.y, upSpeed, kPETGroundGravity);
                    if (sx <= 0.0f) continue;
                    JumpTo(static_cast<float>(g_Landing.x));
                    SetDirection(d);
                    // Mode 1 makes StepSpeed copy the maximum into the speed each frame, so both
                    // must hold sx for the arc to keep its speed until GroundLandingClamp stops
                    // it.
                    m_cMoveMode = 1;
                    m_fMoveSpeedMax = sx;
                    m_fSpeed = sx;
                    return true;
                }
            if (col == oc) break;
        }
        if (c.ownerFooting == 1 && py - oy < 200.0 && std::fabs(ox - px) > 32.0) {
            SetDirection(d);
            return StartGroundMove(true, true);
        }
    }
    if (oy - py > 20.0) {
        // Off the edge toward the owner when nothing solid lies below the next column.
        const int nx = static_cast<int>(px + d * 16.0);
        const int below = map->GetTileAttr(m_byLayer, nx, static_cast<int>(py) + 1);
        const int below2 = map->GetTileAttr(m_byLayer, nx, static_cast<int>(py) + 33);
        if (IsOpenAttr(below) && IsOpenAttr(below2)) {
            SetDirection(d);
            if (!StartGroundMove(true, true)) return false;
            if (m_fMoveSpeedMax > kMaxWalkOff) m_fMoveSpeedMax = kMaxWalkOff;
            return true;
        }
    }
    if (c.ownerFooting == 1 && !c.walkPath && std::fabs(ox - px) <= 50.0) {
        JumpStraight();
        return true;
    }
    return false;
}

void jObject_PET::GroundWalkStep() {
    jMap* map = g_PetFrame.map;
    // Runs before the air test, because GroundAirStep takes its horizontal speed from here.
    StepSpeed(*this);
    if (!map || m_bInAir) return;
    const double x = GetX(), y = GetY();
    if (!OnGround(*map, *this)) {
        m_bInAir = 1;
        return;
    }
    const int action = GetAction();
    if (m_fSpeed <= 0.0f) {
        if (action == 4 || action == 10) ChangeAction(0);
        return;
    }
    // Resting actions give way to walking, while an attack keeps playing as the pet moves. A speed
    // of 5.0 gets action 10, 5.5 gets action 4.
    if (action == 0 || action == 1 || action == 2 || action == 11 || action == 12) ChangeAction(m_fSpeed <= 5.0f ? 10 : 4);
    else if (action == 10 && m_fSpeed > 5.0f) ChangeAction(4);
    else if (action == 4 && m_fSpeed <= 5.0f) ChangeAction(10);
    const int8_t d = m_nDirection;
    float step[2] = {0.0f, 0.0f};
    const int r = CheckWalkStep(m_byLayer, x, y, m_fSpeed, d, step, false);
    if (r == 1) {
        MoveBy(step[0], step[1]);
        if (m_byLayer == 2 && map->IsOnGround(1, GetX(), GetY() + 1)) m_byLayer = 1;
        return;
    }
    if (r == 0 && g_PetFrame.ownerY - y > 20.0) {
        // The owner is below: the pet walks off the edge and falls.
        MoveBy(d * m_fSpeed, 0.0);
        m_bInAir = 1;
        return;
    }
    StopMove(*this);
    if (action == 4 || action == 10) ChangeAction(0);
}

void jObject_PET::GroundAirStep() {
    jMap* map = g_PetFrame.map;
    if (!map || !m_bInAir) return;
    const double x = GetX(), y = GetY();
    // m_fMaxSpeed serves as the vertical speed here. A rise is taken in full and passes through
    // surfaces; a fall is cut by GetFallDistance.
    const float v = m_fMaxSpeed;
    double dx = m_nDirection * m_fSpeed;
    // Looks one pixel above the feet at the target column. Attributes 4 and 6 cancel only this
    // frame's sideways move; m_fSpeed stays, so the pet can drift on once it is past the wall.
    const int wall = map->GetTileAttr(m_byLayer, static_cast<int>(x + dx), static_cast<int>(y) - 1);
    if (wall == 4 || wall == 6) dx = 0.0;
    const double dy = v < 0.0f ? v : map->GetFallDistance(m_byLayer, x + dx, y + 1, v);
    MoveBy(dx, dy);
}

// With a landing point of 200, a pet at 196 moving right at speed 9 overshoots to 205; it is put
// back to 200 and, its move stopped, drops straight down. -1 means that no point is set.
void jObject_PET::GroundLandingClamp() {
    if (m_fJumpLandX == -1.0f) return;
    const double x = GetX();
    const bool passed = m_nDirection == 1 ? x >= m_fJumpLandX : x <= m_fJumpLandX;
    if (!passed) return;
    SetPos(m_fJumpLandX, GetY());
    m_fJumpLandX = -1.0f;
    StopMove(*this);
}

void jObject_PET::GroundLandingCheck() {
    jMap* map = g_PetFrame.map;
    if (!map || !m_bInAir) return;
    const double x = GetX(), y = GetY();
    const float v = m_fMaxSpeed;
    // Only a pet that comes down lands (a rising jump passes the surfaces it crosses).
    if (map->IsOnGround(m_byLayer, x, y + 1) && v >= 0.0f) {
        m_bInAir = 0;
        m_nJumpKind = 0;
        SetSpeed(0.0f);
        DropGoal();
        m_fSpeed = 0.0f;
        if (!m_bCarry.Get()) SetDirection(TowardPETGround(x, g_PetFrame.ownerX));
        // Landing without having moved since the last frame asks for a warp. The saved position is
        // then zeroed, which keeps the stuck test from counting the landing frame.
        if (x == m_dPrevX && y == m_dPrevY) RequestWarp();
        m_dPrevX = m_dPrevY = 0.0;
        m_fJumpLandX = -1.0f;
        return;
    }
    SetSpeed(v + kPETGroundGravity);
}

void jObject_PET::AddModeSparkle() {
    // One frame in eight on average adds a sparkle in mode 2, from 30 pixels left to 29 right and
    // up to 49 above the feet.
    if (m_cMode.Get() != 2 || plat::Rand() % 8 != 0 || !g_pParticleManager) return;
    const float x = static_cast<float>(GetX() + plat::Rand() % 60 - 30);
    const float y = static_cast<float>(GetY() - plat::Rand() % 50);
    g_pParticleManager->AddEffect(1010, GetEffectSprite(2224), GetEffectMotion(2224), 0, x, y, 1, -1.0f, m_byLayer,
                                  false, 0, 0.0f, 2.0f, 0.0f, 1.0f, 1, false);
}
