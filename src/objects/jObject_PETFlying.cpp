// The flying pet's frame: its action handlers, the death fall, the flight toward its goal and,
// for the local player's own pet, the decision whether to follow its owner, guard it or collect
// items.
#include <cmath>

#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "objects/PetKinds.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "stage/PetHold.h"
#include "stage/MyStage.h"
#include "world/MapCell.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Added to the vertical speed on each airborne step of FlyingPetFall, so a fall from rest goes 0,
// 1.4, 2.8 and so on.
constexpr float kPETFlyingGravity = 1.4f;
constexpr float kWarpDistance = 500.0f;

// Four kinds count only below level 6. They hover at the start of their death instead of falling,
// and FlyingPetDie sends them on to action 13.
bool IsSmallJ(const jObject_PET& p) {
    return p.m_nKind >= 9210051 && p.m_nKind <= 9210054 && p.m_cLevel.Get() < 6;
}

// Pets that always face right when they turn to the owner's facing.
bool FacesRightAlways(int32_t kind) { return kind == 9212031 || kind == 9212051; }

// The HT kind effects are not made on these maps or while the pets are held.
bool HtEffectsAllowed() {
    // Theme 101 is barred as a whole, theme 102 only for stages 1 to 32.
    if (g_nTheme == 101 || (g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32)) return false;
    return g_bPetModeLocked != 1;
}

// Callers run this once a tick, so testing for exactly one remaining tick makes an effect once per
// shown frame and not on every tick of it.
bool IsLastStepOfFrame(jObject& o) { return o.GetFrameDelay() == 1; }

}  // namespace

// One tick of one pet. The action handler runs first, then either the fall (death state 1) or the
// flight (death state 0). Only for the local player's pet does a decision follow, and it sets the
// goal and speed cap that MoveFlyingPet uses on the next tick. A remote pet stops after its move.
// The result is false only without a pet or an owner.
bool ProcessFlyingPet(jObject_PET* pet) {
    if (!pet) return false;
    BeginPetFrame(pet);
    jObject* owner = pet->m_pOwner;
    if (!owner) return false;
    const bool local = pet->IsLocalPet();
    pet->m_byLayer = owner->m_byLayer;
    // While the warp time runs, the pet neither acts, moves nor decides, but a local pet still
    // sends its state at the end.
    if (pet->m_nWarpTime <= 0) {
        pet->RunFlyingPetAction();
        if (pet->m_nDeathState.Get() == 1) {
            // Frames 0 to 4 of the death action hold a small J nearly still. From frame 5 on the
            // normal fall takes over.
            if (IsSmallJ(*pet) && pet->GetAction() == 8 && pet->GetFrame() <= 4)
                pet->SetSpeed(0.1f);
            else
                pet->FlyingPetFall();
        }
        if (pet->m_nDeathState.Get() == 0) {
            pet->AddModeSparkle();
            pet->MoveFlyingPet();
            if (pet->m_nWarpTime <= 0) {
                if (!local) return true;
                // The context is built again because the flight has just moved the pet. Without
                // this the distances below would belong to the position before the move.
                BeginPetFrame(pet);
                const float distance = g_PetFrame.ownerDistance;
                bool want = false;
                switch (pet->m_cMode.Get()) {
                case 1:
                case 2: want = true; break;
                // A pet with a target gets a longer leash: at 250 from the owner it keeps chasing,
                // while one without a target turns back.
                case 3: want = distance > (pet->m_nTargetId != -1 ? 300.0f : 200.0f); break;
                case 0:
                    // CollectItem set this flag on the last tick if the pet took an item or is
                    // heading for one. The pet then doesn't break off for its owner, even beyond
                    // 200.
                    if (!pet->m_bPickedUp) {
                        if (distance > 200.0f)
                            want = true;
                        else if (pet->m_cMoveMode == 0)
                            pet->SetDirection(FacesRightAlways(pet->m_nKind) ? 1 : owner->GetDirection());
                    }
                    break;
                default: break;
                }
                // A follow once begun goes on until the pet stands still. Started at 210, it
                // continues at 180 although the 200 limit no longer asks for it, which stops the
                // pet from switching back and forth at the limit.
                if (pet->m_cFollowState == 1 && pet->m_fSpeed != 0.0f) want = true;
                const int action = pet->GetAction();
                // An attack outranks every reason to follow, so this test must stay after the
                // others.
                if (action == 5 || action == 6 || action == 7) want = false;
                // Cleared only after the switch has read it. CollectItem below may set it again
                // for the next tick.
                pet->m_bPickedUp = 0;
                if (want) {
                    pet->FollowOwner();
                    // Move mode 0 means FollowOwner started no flight because the pet is already
                    // close, so it just takes the owner's facing.
                    if (pet->m_cMoveMode == 0)
                        pet->SetDirection(FacesRightAlways(pet->m_nKind) ? 1 : owner->GetDirection());
                    pet->m_cFollowState = 1;
                } else if (pet->m_cMode.Get() == 3) {
                    pet->GuardOwner();
                    pet->m_cFollowState = 3;
                } else if (pet->m_cMode.Get() == 0) {
                    pet->m_cFollowState = 0;
                    // The argument is false in this branch, so the pet may set off toward an item.
                    // A true result means an item in reach was dealt with and flagged, so the
                    // second call looks at a different one: up to two items in a tick.
                    if (pet->CollectItem(want)) pet->CollectItem(want);
                }
            }
        }
    }
    if (local) {
        pet->ClearSynced();
        pet->SendFlyingState();
    }
    return true;
}

// Puts the pet 50 above the owner and behind its back. With the owner at x 400 facing 1, the pet
// lands at 340, or at 370 for behaviour 3. Nothing moves and false is returned if there is no
// owner or no map yet.
bool PlaceFlyingPetAtOwner(jObject_PET* pet) {
    if (!pet || !pet->m_pOwner || !g_pProject || !g_pProject->GetMap()) return false;
    // Facings are read through the virtual: the local player keeps its own.
    jObject* owner = pet->m_pOwner;
    const double aside = pet->m_cBehaviour == 3 ? 30.0 : 60.0;
    const double x = owner->GetX() + (owner->GetDirection() == 1 ? -aside : aside);
    pet->SetPos(x, owner->GetY() - 50.0);
    return true;
}

// Measures against the owner distance of the current frame context, so BeginPetFrame must have run
// for this pet. The negative pace means no override of the speed.
bool jObject_PET::StartPetMove(bool constantSpeed, bool near) {
    return StartPetMoveOver(*this, g_PetFrame.ownerDistance, constantSpeed, near, -1.0f);
}

void jObject_PET::RunFlyingPetAction() {
    // With the lock on, neither the handlers nor the frame events run, so the action can't advance
    // from here. Theme 77 is the exception.
    if (g_bPetModeLocked == 1 && g_nTheme != 77) return;
    switch (GetAction()) {
    case 0: FlyingPetIdle(); break;
    case 1: FlyingPetGrowl(); break;
    case 2: FlyingPetHowl(); break;
    case 3:
    case 5:
    case 6:
    case 7: RunAttackAction(); break;
    case 4:
    case 10: FlyingPetMove(); break;
    case 8: FlyingPetDie(); break;
    case 11: FlyingPetIdle2(); break;
    case 12: FlyingPetIdle3(); break;
    case 13:
        SetLoop(false);
        // Action 13 is entered from FlyingPetDie with its slide already cleared, and SlideStep
        // does nothing while m_bSliding is 0.
        SlideStep();
        break;
    default: break;
    }
    RunFrameEvent(false);
}

// The actions around an attack: 5 leads into it, 6 and 7 are the attack, 3 follows it.
void jObject_PET::RunAttackAction() {
    const int action = GetAction();
    if (action == 3) {
        SetLoop(true);
        if (IsLastFrame()) ChangeAction(0);
        return;
    }
    SetLoop(false);
    if (action == 5) {
        // The last frame must run out its whole delay before the change, or the lead-in would be
        // cut short.
        if (IsLastFrame() && GetFrameDelay() <= 0) ChangeAction(m_nReturnAction.Get());
        return;
    }
    if (IsLastFrame() && GetFrameDelay() <= 0) {
        // The stored action and hit cell belong to one attack, so both are reset before the pet
        // goes to action 3.
        m_nReturnAction.Set(0);
        m_nHitCell.Set(0);
        ChangeAction(3);
        return;
    }
    const jMotionFrame* f = GetFrameData();
    // True on the first tick of frame 1: with a duration of 6 the delay then reads 5. The pet
    // halts there, and the sent speed is zeroed along with the real one.
    if (GetFrame() == 1 && f && GetFrameDelay() == f->sDuration - 1) {
        m_fSpeed = 0.0f;
        m_fSentHSpeed = 0.0f;
    }
}

// Actions 0, 1 and 2: loops, the kind effects of the HT pets, the change to another idle
// action and the periodic sounds.
void jObject_PET::FlyingIdleScheme(int action) {
    SetLoop(true);
    const PetKind kind = FindFlyingPetKind(m_nKind);
    const bool large = IsLargePet(m_cLevel.Get());
    if (kind == PetKind::HT && IsLastStepOfFrame(*this) && HtEffectsAllowed()) {
        // Actions 0 and 1 make the effect as their first frame ends, action 2 as its last one
        // does.
        const bool first = action != 2 && GetFrame() == 0;
        const bool last = action == 2 && IsLastFrame();
        if (first || last) {
            const int x = static_cast<int>(GetX()), y = static_cast<int>(GetY());
            if (!large)
                g_MyStage.CreateCharEffect(m_nServerId, 2520, x, y + (action == 2 ? 30 : 20), m_nDirection, m_byLayer, 0, 0);
            else {
                g_MyStage.CreateCharEffect(m_nServerId, 2558, x, y + 45, m_nDirection, m_byLayer, 0, 0);
                if (action == 1) g_MyStage.CreateCharEffect(m_nServerId, 2557, x, y + 30, m_nDirection, m_byLayer, 0, 0);
            }
        }
    }
    if (IsLastFrame() && GetFrameDelay() <= 1) {
        // n is the count before the increment, so a test such as n >= 3 first holds at the fourth
        // loop end counted from zero.
        const int n = m_nLoopCount++;
        if (action == 0) {
            // Behaviour 3 changes soonest and behaviour 2 after ten earlier loops. Other
            // behaviours need 40 loops, a won coin toss and a pet that is neither ridden nor
            // carrying.
            bool change = false;
            if (m_cBehaviour == 3)
                change = n >= 3;
            else if (m_cBehaviour == 2)
                change = n >= 10;
            else
                change = !m_bRide.Get() && !m_bCarry.Get() && n >= 40 && plat::Rand() % 2 == 0;
            if (change) {
                // Gives action 1 or 2 with equal chance.
                ChangeAction(plat::Rand() % 2 + 1);
            } else if (n >= 40 && GetOwnerAction() == 19) {
                // Behaviours 2 and 3 have already changed action by n = 40, so this branch serves
                // the rest: pets that are ridden, carrying or lost the toss above. Which action
                // answers the owner's action 19 depends on the kind, and only HT reacts each time.
                const bool even = plat::Rand() % 2 == 0;
                switch (kind) {
                case PetKind::J:
                    if (even) ChangeAction(2);
                    break;
                case PetKind::B:
                case PetKind::GRF:
                case PetKind::FEL:
                    if (even) ChangeAction(1);
                    break;
                case PetKind::HT: ChangeAction(even ? 1 : 2); break;
                default: break;
                }
            }
        } else if (n >= 5 && plat::Rand() % 2 == 0) {
            ChangeAction(0);
        }
    }
    RunFlyingPetSounds(*this);
}

void jObject_PET::FlyingPetIdle() { FlyingIdleScheme(0); }
void jObject_PET::FlyingPetGrowl() { FlyingIdleScheme(1); }
void jObject_PET::FlyingPetHowl() { FlyingIdleScheme(2); }

void jObject_PET::FlyingPetIdle2() {
    SetLoop(true);
    // The counter stands last in the chain, so it rises only at a loop end. The third one leads to
    // action 0 or 2.
    if (IsLastFrame() && GetFrameDelay() <= 1 && ++m_nLoopCount > 2) ChangeAction(plat::Rand() % 2 ? 0 : 2);
}

void jObject_PET::FlyingPetIdle3() {
    SetLoop(true);
    // The loops are counted even while the owner is inactive or down. Once the owner is up again,
    // the pet leaves this action at the next loop end without counting from the start.
    if (IsLastFrame() && GetFrameDelay() <= 1 && ++m_nLoopCount2 > 2 && m_pOwner && m_pOwner->m_bActive &&
        !petowner::IsDown(m_pOwner))
        ChangeAction(0);
    RunFlyingPetSounds(*this);
}

void jObject_PET::FlyingPetMove() {
    SetLoop(true);
    if (FindFlyingPetKind(m_nKind) == PetKind::HT && IsLastStepOfFrame(*this) && HtEffectsAllowed() &&
        g_pParticleManager) {
        const bool large = IsLargePet(m_cLevel.Get());
        const float f = static_cast<float>(m_nDirection);
        // The trail starts behind the pet, against its facing: a small pet at x 300 facing 1
        // leaves it at 280, a large one at 230.
        const float x = static_cast<float>(GetX()) - (large ? 70.0f : 20.0f) * f;
        const float y = static_cast<float>(GetY()) + (large ? 40.0f : 15.0f);
        g_pParticleManager->AddEffect(1065, GetEffectSprite(2556), GetEffectMotion(2556), plat::Rand() % 6, x, y, 1,
                                      0.12f, m_byLayer, true, 0, 0.0f, 0.0f, 0.0f, large ? 1.5f : 1.0f, m_nDirection,
                                      false);
    }
    RunFlyingPetSounds(*this);
}

// Lowers the slide of a dead pet by 0.3 a tick, and FlyingPetFall reads the result as its
// horizontal speed. An m_fAccel of 1.0 gives 0.7; 0.2 is clamped to 0, which also ends the slide.
void jObject_PET::SlideStep() {
    if (m_nDeathState.Get() == 0 || !m_bSliding) return;
    float h = m_fAccel - 0.3f;
    if (h < 0.0f) h = 0.0f;
    m_fSpeed = h;
    m_fAccel = RoundTenth(h);
    if (m_fAccel <= 0.0f) m_bSliding = 0;
}

void jObject_PET::FlyingPetDie() {
    SetLoop(false);
    const PetKind kind = FindFlyingPetKind(m_nKind);
    // FlyingPetFall uses m_fMaxSpeed as the vertical speed and zeroes it on the ground, so a small
    // J at rest goes on to action 13.
    if (IsSmallJ(*this) && m_fMaxSpeed == 0.0f) {
        ChangeAction(13);
        m_fSpeed = 0.0f;
        m_fAccel = 0.0f;
        m_bSliding = 0;
        // A negative vertical speed points upward. Until gravity has brought it back to zero or
        // more, the row scan in FlyingPetFall makes no pass and finds no contact.
        SetSpeed(-10.0f);
        return;
    }
    if (kind == PetKind::J) {
        m_bSliding = 0;
        m_fSpeed = 0.0f;
    } else {
        SlideStep();
    }
    const jMotionFrame* f = GetFrameData();
    // What follows is done once per death, on the first tick of frame 0.
    if (GetFrame() != 0 || !f || GetFrameDelay() != f->sDuration - 1) return;
    RunFlyingPetSounds(*this);
    if (kind != PetKind::B || !g_pParticleManager) return;
    const bool large = IsLargePet(m_cLevel.Get());
    for (int i = 0; i < 30; ++i) {
        // One random angle sets both the start offset (5 to 24 from the pet) and the s pair (3 to
        // 8), so each particle is directed straight away from the pet.
        const float a = static_cast<float>(plat::Rand() % 360) * 3.14159265f / 180.0f;
        const float r = static_cast<float>(plat::Rand() % 20 + 5);
        const float s = static_cast<float>(plat::Rand() % 6 + 3);
        // The first 20 particles take variants 0 to 6 and grow for a large pet. The last 10 are
        // all variant 7 at normal size.
        const int variant = i < 20 ? plat::Rand() % 7 : 7;
        const float scale = i < 20 && large ? 1.3f : 1.0f;
        const int8_t sign = plat::Rand() % 2 ? 1 : -1;
        g_pParticleManager->AddEffect(1047, GetEffectSprite(5005), GetEffectMotion(5005), variant,
                                      static_cast<float>(GetX()) + r * std::cos(a),
                                      static_cast<float>(GetY()) + r * std::sin(a), 1, 0.0f, m_byLayer, false, 0,
                                      s * std::cos(a), s * std::sin(a), 0.0f, scale, sign, false);
    }
}

// One step of the death fall. The pet slides backward, against its facing, by m_fSpeed and drops
// by m_fMaxSpeed. Ground contact is looked for first, then walls, and only then is the full move
// made. The vertical speed for the next step is set last, from the new position.
void jObject_PET::FlyingPetFall() {
    jMap* map = g_PetFrame.map;
    if (!map) return;
    const double x = GetX(), y = GetY();
    const float h = m_fSpeed, v = m_fMaxSpeed;
    const int f = m_nDirection;
    int L = m_byLayer;
    // The first contact with a surface inside this step, the farthest column first.
    bool hit = false, hitLayer2 = false;
    double dx = 0.0, dy = 0.0;
    for (int n = static_cast<int>(std::floor(h)); n >= 0 && !hit; --n)
        for (int i = 0; i <= static_cast<int>(std::floor(v)); ++i) {
            // Example: x 100, y 50, facing 1, h 2.5 and v 3.0 start at column 98 with rows 51 to
            // 54. Ground at row 53 gives dy 2, so the pet ends at 98, 52, one row above it.
            const double px = x - n * f, py = y + i + 1;
            // Layer 2 is asked first and wins when both layers have ground at the same point.
            const bool a2 = map->IsOnGround(2, px, py) != 0;
            if (!a2 && !map->IsOnGround(1, px, py)) continue;
            hit = true;
            hitLayer2 = a2;
            L = a2 ? 2 : 1;
            dx = -n * f;
            dy = i;
            break;
        }
    if (hit) {
        m_byLayer = static_cast<uint8_t>(L);
        MoveBy(dx, dy);
    } else {
        // A wall of the layer at the pet's row or the row below, within the columns the
        // horizontal move passes: the column before it, else 0.
        const auto wallWalk = [&](int layer, double* stopDx) {
            const int offset = static_cast<int>(x) % 32;
            const int reached = offset + static_cast<int>(f * (1.0f + h));
            if (reached >= 0 && reached <= 31) return false;
            for (int i = 1; i <= static_cast<int>(h) + 1; ++i) {
                const int px = static_cast<int>(x - i * f);
                const int a = map->GetTileAttr(layer, px, static_cast<int>(y));
                const int b = map->GetTileAttr(layer, px, static_cast<int>(y) + 32);
                if (a == 4 || a == 6 || b == 4 || b == 6) {
                    *stopDx = -(i - 1) * f;
                    return true;
                }
            }
            return false;
        };
        double stop = 0.0;
        // A wall stops only the sideways part; the pet still drops along it.
        if (wallWalk(L, &stop)) {
            // The pet's own layer comes first. A pet on layer 2 that meets a wall only on layer 1
            // changes to layer 1 and falls straight down.
            MoveBy(stop, map->GetFallDistance(L, x + stop, y + 1, v));
        } else if (!hitLayer2 && L == 2 && wallWalk(1, &stop)) {
            m_byLayer = 1;
            MoveBy(0.0, map->GetFallDistance(1, x, y + 1, v));
        } else {
            dx = -h * f;
            MoveBy(dx, map->GetFallDistance(L, x + dx, y + 1, v));
        }
    }
    // Tested on the layer chosen above and at the new position. On the ground the vertical speed
    // drops to zero, otherwise gravity is added for the next step.
    if (map->IsOnGround(m_byLayer, GetX(), GetY() + 1))
        SetSpeed(0.0f);
    else
        SetSpeed(m_fMaxSpeed + kPETFlyingGravity);
}

void jObject_PET::MoveFlyingPet() {
    const double x0 = GetX(), y0 = GetY();
    const PetKind kind = FindFlyingPetKind(m_nKind);
    // A carrying pet without a rider ignores the goal: it goes along its facing at m_fSpeed, and
    // only horizontally here.
    if (m_bCarry.Get() && !m_bRide.Get()) {
        jMap* map = g_PetFrame.map;
        const int f = m_nDirection;
        const float h = m_fSpeed;
        bool blocked = false;
        if (map) {
            // Looks one pixel past the step: from x 100 facing -1 at speed 4 it tests 95. With a
            // positive m_fRideVSpeed it tests 32 rows lower.
            const int px = static_cast<int>(x0 + f * (h + 1.0f));
            const int py = static_cast<int>(y0) + (m_fRideVSpeed > 0.0f ? 32 : 0);
            for (int layer = 1; layer <= 2 && !blocked; ++layer) {
                const int a = map->GetTileAttr(layer, px, py);
                if (a >= 4 && a <= 7) blocked = true;
                // Attribute 2 blocks only if at least one of the cell's 32 columns has a height;
                // -1 stands for none.
                if (a == 2) {
                    const MapCell* c = map->GetCell(layer, px, py);
                    for (int i = 0; c && i < 32 && !blocked; ++i) blocked = c->HeightAt(i) != -1;
                }
            }
        }
        if (!blocked) MoveBy(f * h, 0.0);
        if (kind == PetKind::HT) {
            m_cMoveMode = blocked ? 0 : 1;
            // HT is the only kind here that drops to idle when blocked or still. The other listed
            // kinds stay in action 10 throughout.
            const bool moving = (!blocked && h != 0.0f) || (m_fRideVSpeed > 0.0f && m_cMoveMode == 1);
            ChangeAction(moving ? 10 : 0);
        } else if (kind == PetKind::J || kind == PetKind::B || kind == PetKind::GRF || kind == PetKind::D ||
                   kind == PetKind::FEL) {
            if (GetAction() != 10) ChangeAction(10);
        }
    } else {
        // Mode 1 jumps straight to the cap. Mode 2 gains 1 a tick, so a cap of 9 is reached from
        // rest in nine ticks. Any other mode stops the pet.
        switch (m_cMoveMode) {
        case 1: m_fSpeed = m_fMoveSpeedMax; break;
        case 2:
            m_fSpeed += 1.0f;
            if (m_fSpeed > m_fMoveSpeedMax) m_fSpeed = m_fMoveSpeedMax;
            break;
        default:
            m_fSpeed = 0.0f;
            if (GetAction() != 0) ChangeAction(0);
            break;
        }
        if (m_fSpeed != 0.0f) {
            SetLoop(true);
            const int action = GetAction();
            if (m_fSpeed <= 0.0f) {
                if (action != 0) ChangeAction(0);
            } else if (m_fSpeed <= 5.0f) {
                // The speed picks the action: up to 5 is action 10, up to 9.5 is action 4. Above
                // that the current action stays.
                if (action != 10) ChangeAction(10);
            } else if (m_fSpeed <= 9.5f && action != 4) {
                // The frame is read before the change and put back after it, so going from action
                // 10 to 4 doesn't restart the motion.
                const int frame = GetFrame();
                ChangeAction(4);
                if (action == 10) SetFrame(frame);
            }
        }
        if (m_pFollow && m_fSpeed != 0.0f) {
            const bool toOwner = m_pFollow == m_pOwner;
            const double gx = m_pFollow->GetX(), gy = m_pFollow->GetY();
            double ox = m_fGoalOffsetX;
            // For the owner the offset lies behind its back: facing 1 at x 500 with offset 50
            // gives 450. For other goals it lies on the pet's side: a goal at 500 with offset 90
            // gives 410 for a pet at 300.
            if (toOwner ? m_pFollow->GetDirection() == 1 : gx > x0) ox = -ox;
            const double tx = gx + ox, ty = gy + m_fGoalOffsetY;
            // The steering takes the pet's speed as it is: the slide's m_fAccel is no push here.
            const float savedAccel = m_fAccel;
            m_fAccel = 0.0f;
            const float moved = MoveToward(tx, ty, 32);
            m_fAccel = savedAccel;
            if (toOwner && moved > 0.0f) {
                const int od = m_pFollow->GetDirection();
                // A pet that has got in front of its owner while still 30 or more rows off its
                // goal height takes the owner's facing.
                const bool ahead = od == 1 ? GetX() > gx : GetX() < gx;
                if (ahead && std::fabs(GetY() - ty) >= 30.0) SetDirection(FacesRightAlways(m_nKind) ? 1 : od);
            }
        }
    }
    // No change since the last tick means the pet has arrived or is stuck, so the move ends. Move
    // mode 0 then zeroes the speed on the next tick, which lets ProcessFlyingPet end the follow. A
    // ridden pet keeps its goal while hovering.
    if (GetX() == m_dPrevX && GetY() == m_dPrevY && !m_bRide.Get()) {
        m_cGoalKind = 0;
        m_nGoalId = 0;
        m_cMoveMode = 0;
        m_fMoveSpeedMax = 0.0f;
    }
    m_dPrevX = GetX();
    m_dPrevY = GetY();
}

void jObject_PET::FollowOwner() {
    jObject* owner = m_pOwner;
    if (!owner || !g_PetFrame.map) return;
    // Beyond 500 the pet asks for a warp instead of flying, and its goal is left as it was.
    if (g_PetFrame.ownerDistance > kWarpDistance) {
        RequestWarp();
        return;
    }
    if (m_bRide.Get() && petowner::IsMounted(owner)) {
        // With a mounted owner the ridden pet aims 100 straight above it, with no sideways offset.
        SetGoal(1, owner->m_nServerId, owner, 0.0f, -100.0f);
        StartPetMove(false, false);
        SetDirection(owner->GetX() >= GetX() ? 1 : -1);
        return;
    }
    ApproachOwner();
}

void jObject_PET::ApproachOwner() {
    jObject* owner = m_pOwner;
    // Inside this distance no new goal is set, but a flight already under way goes on until
    // MoveFlyingPet ends it.
    if (g_PetFrame.ownerDistance <= (m_cBehaviour == 3 ? 90.0f : 150.0f)) return;
    SetGoal(1, owner->m_nServerId, owner, 50.0f, -70.0f);
    // The distance is above 90 here, so the cap for near goals has no effect and the speed limit
    // is 9.
    StartPetMove(false, true);
    SetDirection(FacesRightAlways(m_nKind) ? 1 : (owner->GetX() >= GetX() ? 1 : -1));
}
