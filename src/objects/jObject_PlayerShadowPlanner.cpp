// The shadow's path over the tile map: walking after its owner, jumping up to platforms,
// dropping down ledges, hopping toward an owner below it and asking for a warp when it is left
// behind. It only sets facing, speeds, jump state, landing x and the jump action; the remote
// player's action process moves it.
#include <algorithm>
#include <cmath>

#include "game/MyInfoState.h"
#include "objects/jObject_PlayerShadow.h"
#include "world/CellWalk.h"
#include "world/MapCell.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr float kStepLength = 16.0f;
// A walk longer than the widest map in steps is not a walk: it is refused, never looped over.
constexpr int kMaxWalkSteps = 8192;

bool Empty(int attr) { return attr == -1 || attr == 3; }
bool Wall(int attr) { return attr == 4 || attr == 6; }

// The attribute at a point on layer 1, or on layer 2 when layer 1 has nothing there.
int AttrOnEitherLayer(const jMap& map, int x, int y, int* layer) {
    int a = map.GetTileAttr(1, x, y);
    *layer = 1;
    // When both layers are empty, layer still comes back as 2, so callers test the attribute
    // before they use the layer.
    if (Empty(a)) {
        a = map.GetTileAttr(2, x, y);
        *layer = 2;
    }
    return a;
}

float JumpPower() { return static_cast<float>(g_MyInfoState.GetJumpPower()); }

// Walks from (x, y) over the remaining distance in steps of at most 16 pixels; a step whose
// result is not `keepGoing` ends the walk (result false).
template <typename StepRule>
bool WalkSteps(double& x, double& y, float remaining, StepRule rule) {
    if (!std::isfinite(remaining)) return false;
    for (int n = 0; remaining != 0.0f; ++n) {
        if (n >= kMaxWalkSteps) return false;
        const float step = std::min(std::fabs(remaining), kStepLength);
        const signed char dir = remaining > 0.0f ? 1 : -1;
        // The last step is exactly what is left, so the count reaches zero without a rounding
        // remainder: 40 pixels go as 16, 16 and 8.
        remaining = dir > 0 ? remaining - step : remaining + step;
        float move[2] = {0.0f, 0.0f};
        // A refused step adds nothing: x and y stay at the last accepted point, which
        // PlaceNearOwner uses even when the walk fails.
        if (!rule(x, y, step, dir, move)) return false;
        x += move[0];
        y += move[1];
    }
    return true;
}

}  // namespace

void jObject_PlayerShadow::StartJump(float rise, int state) {
    SetSpeed(rise);
    m_bAirborne = 1;
    m_nJumpState = state;
    SetLoop(false);
    ChangeAction(3);
    m_dJumpStartX = m_dWorkX;
    m_dJumpStartY = m_dWorkY;
}

bool jObject_PlayerShadow::JumpUp() {
    StartJump(-10.0f, 3);
    return true;
}

bool jObject_PlayerShadow::JumpTo(float landingX) {
    if (m_bAirborne) return false;
    m_fLandingX = landingX;
    // The start speed is the jump power less one step of gravity, negated because y grows
    // downward: power 11.4 gives -10. The planner computes its arcs from the same difference, so
    // both must change together.
    StartJump(kGravity - JumpPower(), 1);
    return true;
}

void jObject_PlayerShadow::CheckLanding() {
    if (m_fLandingX == -1.0f) return;
    double px = 0.0, py = 0.0;
    GetPosition(&px, &py);
    const double lx = m_fLandingX;
    bool put;
    // A step can pass the landing x, so reaching or passing it in the facing direction counts:
    // heading right for 200, a move from 196 to 203 is put back to 200. A landing x of zero or
    // less needs an exact match.
    if (lx > 0.0 && GetDirection() == 1)
        put = px >= lx;
    else if (lx > 0.0 && GetDirection() == -1)
        put = px <= lx;
    else
        put = px == lx;
    if (!put) return;
    SetPos(lx, py);
    m_fLandingX = -1.0f;
    m_fSpeed = 0.0f;
}

bool jObject_PlayerShadow::CanWalkTo(int layer, double tx, double ty) {
    double x = m_dWorkX, y = m_dWorkY;
    const bool walked = WalkSteps(x, y, static_cast<float>(tx - m_dWorkX),
                                  [layer](double px, double py, float step, signed char dir, float* move) {
                                      return CheckWalkStep(layer, px, py, step, dir, move, false) == 1;
                                  });
    if (!walked) return false;
    // A target height of zero or less means any height will do, as in PlanJump's walk to the
    // owner's x; otherwise the walk must end within 31 pixels, less than one cell.
    return ty <= 0.0 || std::fabs(y - ty) <= 31.0;
}

// Tries two 16-pixel steps toward the owner, first on the owner's layer, then on the other. 1
// means one layer carries both steps, even if the other gave -1; -1 means that failed and some
// step returned -1; 0 is the rest. Only 0 writes the shared ground point, so it must be used
// before another shadow's probe replaces it.
int jObject_PlayerShadow::ProbeGround() {
    const signed char dir = m_dWorkX < m_dOwnerX ? 1 : -1;
    const int ownerLayer = m_pOwner ? m_pOwner->m_byLayer : m_byLayer;
    const auto twoSteps = [&](int layer, int& first, int& second) {
        float move[2] = {0.0f, 0.0f};
        first = CheckWalkStep(layer, m_dWorkX, m_dWorkY, kStepLength, dir, move, true);
        second = CheckWalkStep(layer, m_dWorkX + move[0], m_dWorkY + move[1], kStepLength, dir, nullptr, true);
    };
    int a = 0, b = 0, c = 0, d = 0;
    twoSteps(ownerLayer, a, b);
    if (a == 1 && b == 1) return 1;
    twoSteps(ownerLayer == 1 ? 2 : 1, c, d);
    if (d == -1) return -1;
    if (c == 1 && d == 1) return 1;
    if (a == -1 || b == -1 || c == -1) return -1;

    const int ix = static_cast<int>(m_dWorkX), iy = static_cast<int>(m_dWorkY);
    const MapCell* cell = m_pMap ? m_pMap->GetCell(m_byLayer, ix, iy) : nullptr;
    if (!cell) {
        s_nGroundX = ix;
        s_nGroundY = iy;
        return 0;
    }
    int column = 0, height = 0;
    if (GetDirection() == 1) {
        for (int i = 0; i < 32; ++i)
            if (cell->cHeight[i] != -1) {
                column = i, height = cell->cHeight[i];
                break;
            }
    } else {
        for (int i = 31; i >= 0; --i)
            if (cell->cHeight[i] != -1) {
                column = i, height = cell->cHeight[i];
                break;
            }
    }
    // x less its remainder is the cell's left edge: x 100 with column 5 gives 100 + 5 - 4 = 101.
    s_nGroundX = ix + column - ix % 32;
    s_nGroundY = iy + height - iy % 32;
    return 0;
}

bool jObject_PlayerShadow::IsOwnerTooFar() {
    if ((std::fabs(m_dWorkY - m_dOwnerY) > 300.0 || std::fabs(m_dWorkX - m_dOwnerX) > 400.0) && !m_bOwnerJumping) {
        RequestWarp();
        return true;
    }
    return false;
}

bool jObject_PlayerShadow::SetWalkSpeed(bool limit) {
    const float d = static_cast<float>(std::fabs(m_dOwnerX - m_dWorkX));
    if (limit) {
        if (d == 0.0f) return false;
        if (d < 1.0f) {
            m_fSpeed = 0.0f;
            SetPos(m_dOwnerX, m_dWorkY);
            m_dWorkX = m_dOwnerX;
            return false;
        }
    }
    const float walk = g_MyInfoState.GetMoveSpeed();
    const _SKILL_INFO* move = g_MyInfoState.FindSkill(1);
    const bool learned = move && move->nSkillID > 0;
    // Without the movement skill the run is the walk: its level would be undefined.
    const float run = learned ? 7.0f + static_cast<float>(move->cLevel - 1) * 0.5f : walk;
    if (!limit) {
        m_fSpeed = run;
        return true;
    }
    const float v = (learned && move->bValue3) || m_bAirborne ? run : walk;
    // Capping the speed at the distance left keeps a step from passing the owner: 4 pixels away at
    // speed 7 moves 4.
    m_fSpeed = d < v ? d : v;
    return true;
}

// With the threshold of 75: from 1 to 35 pixels it stops; from 35 to 75 it walks if the probe is 1
// and stops otherwise; beyond 75 without probe 1 it returns false with the speed untouched,
// leaving PlanJump to decide.
bool jObject_PlayerShadow::ShouldWalkToOwner(float threshold) {
    if (m_bAirborne) return false;
    const float d = static_cast<float>(std::fabs(m_dOwnerX - m_dWorkX));
    if (d < 1.0f) return false;
    if (d > threshold || d >= 35.0f) {
        if (m_nGroundProbe == 1) {
            SetWalkSpeed(true);
            return m_bCanWalkToOwner != 0;
        }
        if (d > threshold) return false;
    }
    m_fSpeed = 0.0f;
    return false;
}

void jObject_PlayerShadow::FollowOwner() {
    if (!m_pOwner || !g_pProject || !m_pMap || IsOwnerTooFar()) return;
    if (ShouldWalkToOwner(75.0f) || PlanJump()) FaceOwner();
}

void jObject_PlayerShadow::ArcToOwner(double fromX, double fromY, int direction) {
    // This sets only speed, landing x and facing; it starts no jump. Callers pair it with
    // SetWalkSpeed, and whichever runs last normally decides the speed.
    m_fSpeed = std::min(GetJumpSpeedX(fromX, fromY, m_dOwnerX, m_dOwnerY, 0.0, kGravity), kTopArcSpeed);
    m_fLandingX = static_cast<float>(m_dOwnerX);
    SetDirection(static_cast<int8_t>(direction));
}

// Returns 0 when the cell cannot be used, 1 when a jump to it was started, 2 when it can be
// reached on foot and no jump was made.
int jObject_PlayerShadow::TryJumpToCell(int maxDx, int maxDy, int column, int row, int direction) {
    if (!m_pMap) return 0;
    const int cx = static_cast<int>(m_dWorkX) + 32 * column;
    // The extra pixel looks just below the feet: from (100, 200), column 2 and row -1 test the
    // point (164, 169).
    const int cy = static_cast<int>(m_dWorkY) + 1 + 32 * row;
    int layer = 1;
    const int attr = AttrOnEitherLayer(*m_pMap, cx, cy, &layer);
    if (attr != 1 && attr != 2 && !Wall(attr)) return 0;
    if (Wall(m_pMap->GetTileAttr(2, cx, cy - 32))) return 0;
    double tx = m_dWorkX, ty = m_dWorkY;
    if (!SnapToCellSurface(tx, ty, 32.0 * column, 32.0 * row + 1.0, m_pMap->GetCell(layer, cx, cy),
                           static_cast<signed char>(direction)))
        return 0;
    if (std::fabs(m_dWorkX - tx) > maxDx || std::fabs(m_dWorkY - ty) > maxDy) return 0;
    // The target is never behind the shadow and must lie short of the owner's x, so a jump does
    // not aim past the owner.
    if (direction == 1) {
        if (tx < m_dWorkX) tx = m_dWorkX;
        if (!(tx < m_dOwnerX)) return 0;
    } else {
        if (tx > m_dWorkX) tx = m_dWorkX;
        if (!(tx > m_dOwnerX)) return 0;
    }
    if ((ty > m_dWorkY || std::abs(row) <= 1) && m_nGroundProbe != 0 && CanWalkTo(layer, tx, ty)) return 2;
    m_fSpeed = GetJumpSpeedX(m_dWorkX, m_dWorkY, tx, ty, JumpPower() - kGravity, kGravity);
    JumpTo(static_cast<float>(tx));
    SetDirection(static_cast<int8_t>(direction));
    return 1;
}

bool jObject_PlayerShadow::PlanJump() {
    if ((m_nGroundProbe != 0 && m_bCanWalkToOwner) || m_bAirborne || m_bOwnerJumping || !m_pMap) return false;
    const double P = JumpPower() - kGravity, g = kGravity;
    // The range of a level jump: the time to rise and fall, at the top speed of 9.5. With P 10 and
    // g 1.4 it is 135 pixels, so columns up to 5 are searched.
    const int m = static_cast<int>(P / g * 9.5 * 2.0);
    const int i = m / 32 + 1;
    const double rise = GetJumpRise(P, g);
    const int H = static_cast<int>(rise);
    // Rows above are negative: a rise of 70 gives -2, and the search goes one row beyond, where
    // the height limit H rejects a surface that is too high.
    const int w = static_cast<int>(rise * (-1.0 / 32.0));
    const int dir = m_dWorkX < m_dOwnerX ? 1 : -1;
    const double dy = m_dOwnerY - m_dWorkY;
    const double dxOwner = std::fabs(m_dWorkX - m_dOwnerX);

    if (dy <= -32.0) {
        for (int c = dir * i; dir > 0 ? c >= 0 : c <= 0; c -= dir)
            for (int r = -1; r >= w - 1; --r)
                if (TryJumpToCell(m, H, c, r, dir) == 1) return true;
        if (m_nGroundProbe == 1 && std::fabs(dy) < 200.0 && dxOwner > 32.0 && dxOwner < m) {
            SetWalkSpeed(true);
            return true;
        }
        return false;
    }

    if (dy >= 20.0) {
        // The 10 given to the arc matches the -10 start speed in JumpUp; the arc would miss if
        // only one of them changed.
        const auto hop = [&] {
            JumpUp();
            m_fSpeed = std::min(GetJumpSpeedX(m_dWorkX, m_dWorkY, m_dOwnerX, m_dOwnerY, 10.0, g), kTopArcSpeed);
            m_fLandingX = static_cast<float>(m_dOwnerX);
            SetDirection(static_cast<int8_t>(dir));
            return true;
        };
        if (m_nGroundProbe == -1) return hop();
        if (CanWalkTo(m_byLayer, m_dOwnerX, 0.0)) {
            if (std::fabs(m_dOwnerX - m_dWorkX) < 50.0) return hop();
            SetWalkSpeed(true);
            return true;
        }
        if (m_nGroundProbe == 0) {
            const double savedX = m_dWorkX, savedY = m_dWorkY;
            const double gx = s_nGroundX, gy = s_nGroundY;
            // CanWalkTo starts from the working place, so testing a drop means moving that place
            // to the ledge and then to the landing.
            m_dWorkX = gx, m_dWorkY = gy;
            for (int n = 1; n <= 10; ++n) {
                const int columns = n / 2 + 2;
                for (int k = 1; k <= columns; ++k) {
                    int layer = 1;
                    const int px = static_cast<int>(gx) + dir * 32 * k, py = static_cast<int>(gy) + 1 + 32 * n;
                    if (Empty(AttrOnEitherLayer(*m_pMap, px, py, &layer))) continue;
                    // Drops of fewer than four rows are taken at once; deeper ones must first show
                    // a walk from the landing to the owner.
                    if (n < 4) {
                        SetWalkSpeed(true);
                        ArcToOwner(gx, gy, dir);
                        return true;
                    }
                    const bool landed = SnapToCellSurface(m_dWorkX, m_dWorkY, 32.0 * dir * k, 32.0 * n + 1.0,
                                                          m_pMap->GetCell(layer, px, py), static_cast<signed char>(dir));
                    if (landed && CanWalkTo(layer, m_dOwnerX, m_dOwnerY)) {
                        m_dWorkX = gx, m_dWorkY = gy;
                        SetWalkSpeed(true);
                        ArcToOwner(gx, gy, dir);
                        return true;
                    }
                    // Snapping may have moved the working place, so it goes back to the ledge
                    // before the next row. Only the first solid cell of a row is tried.
                    m_dWorkX = gx, m_dWorkY = gy;
                    break;
                }
            }
            // TryJumpToCell measures from the working place, so the shadow's real one must be back
            // first.
            m_dWorkX = savedX, m_dWorkY = savedY;
            for (int r = 1; r <= 9; ++r)
                for (int c = 3; c <= i + 2; ++c)
                    if (TryJumpToCell(m + 64, H + 300, dir * c, r, dir) == 1) return true;
            // Here the walk speed comes last and replaces the arc's; the landing x and facing
            // stay.
            ArcToOwner(m_dWorkX, m_dWorkY, dir);
            SetWalkSpeed(true);
            return true;
        }
        ArcToOwner(m_dWorkX, m_dWorkY, dir);
        SetWalkSpeed(true);
        return true;
    }

    const bool near = dy > -5.0;
    const int k = static_cast<int>(dxOwner / 32.0);
    const auto walkOver = [&] {
        ArcToOwner(m_dWorkX, m_dWorkY, dir);
        SetWalkSpeed(true);
        return true;
    };
    // The owner is less than 32 pixels above and less than 20 below. Columns run from the owner's
    // inward to 2, so an owner closer than 64 pixels gives no candidates and the plan fails.
    for (int row : {-1, 0, 1}) {
        for (int c = dir * k; dir > 0 ? c >= 2 : c <= -2; c -= dir) {
            if (row == -1 && std::abs(c) <= 3 && near) {
                int layer = 1;
                const int px = static_cast<int>(m_dWorkX) + 32 * c, py = static_cast<int>(m_dWorkY) + 1 - 32;
                if (!Empty(AttrOnEitherLayer(*m_pMap, px, py, &layer)) &&
                    (dir == 1 || std::fabs(m_dWorkY - m_dOwnerY) < 10.0))
                    return walkOver();
                continue;
            }
            if (row != 0) {
                if (TryJumpToCell(m, H, c, row, dir) == 1) return true;
                continue;
            }
            const int t = TryJumpToCell(m, H, c, 0, dir);
            if (t == 2) return walkOver();
            if (t == 1 && TryJumpToCell(m, H, c, 0, dir) == 1) return true;
        }
    }
    return false;
}

bool jObject_PlayerShadow::PlaceNearOwner() {
    SenseOwner();
    if (!m_pOwner || !g_pProject || !m_pMap) return false;
    double x = 0.0, y = 0.0;
    m_pOwner->GetPosition(&x, &y);
    const int layer = m_pOwner->m_byLayer;
    // The result is ignored: a blocked walk leaves the shadow at the last good step, at worst on
    // the owner's own spot. Unblocked, the 50 pixels go as 16, 16, 16 and 2.
    WalkSteps(x, y, static_cast<float>(m_pOwner->GetDirection()) * 50.0f,
              [layer](double px, double py, float step, signed char dir, float* move) {
                  return CheckWalkStep(layer, px, py, step, dir, move, true) != 0;
              });
    SetPos(x, y - 1.0);
    return true;
}
