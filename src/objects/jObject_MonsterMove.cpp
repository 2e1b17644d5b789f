// Monster movement on the tile map: walking along a layer's surface, turning at walls, falling
// at ledges, sliding back when hit, moving while airborne and searching for a landing surface,
// and fliers moving straight toward their target point.
#include "media/jMotion.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

jMap* CurrentMapMonsterMove() { return g_pProject ? g_pProject->m_pMap : nullptr; }

bool HasFrames(jMotion* m, int action) { return m && m->GetFrameCount(action) > 0; }

// The cell column of a point, and whether a move of speed h in direction m leaves it.
bool CrossesCell(double x, float h, int m) {
    const int c = static_cast<int>(x + 0.05) % 32;
    const int to = static_cast<int>(static_cast<float>(c) + (h + 1.0f) * static_cast<float>(m));
    return to < 0 || to > 31;
}

// A wall at column xi: its cell at row y1, or the cell a tile below when that one exists.
bool WallAt(const jMap* map, int layer, int xi, double y1, double y) {
    const int a = map->GetTileAttr(layer, xi, static_cast<int>(y1));
    if (a == 4) return true;
    return a >= 0 && map->GetTileAttr(layer, xi, static_cast<int>(y + 32.0)) == 4;
}

}  // namespace

void jObject_Monster::WalkOnGround() {
    const int a = GetAction();
    const int8_t d = GetDirection();
    if (IsFlier()) {
        if (a == 3 || a == 4 || a == 8 || a == 10)
            MoveBy(-static_cast<double>(d) * m_fSpeed, 0.0);
        else if (a == 1 || m_nKind == 1090012 || m_nKind == 1060074)
            FlyToTarget();
        return;
    }
    if (!(a == 0 || a == 1 || a == 3 || a == 4 || a == 8 || a == 10)) return;
    jMap* map = CurrentMapMonsterMove();
    if (!map) return;
    const int L = m_byLayer;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    if (map->IsOnGround(L, X, Y) == 1) {
        SetPos(X, Y - 1.0);
        GetPosition(&X, &Y);
    }
    const float H = m_fSpeed;
    const int M = (m_nDamage != 0 || m_nDeath != 0) ? -d : d;
    if (CrossesCell(X, H, M)) {
        const int attr = map->GetTileAttr(L, static_cast<int>(X + (H + 1.0f) * static_cast<float>(M)),
                                          static_cast<int>(Y - 1.0));
        if (attr == 4) {
            if (a != 3 && a != 8) SetDirection(static_cast<int8_t>(-d));
            return;
        }
    }
    const int g = map->IsOnGround(L, X, Y + 1.0);
    if (g == 0) {
        if (!m_bFlag4) {
            if (m_bHasTarget && m_bLeftGround == 0) {
                m_nDirection = m_fTargetX <= X ? -1 : 1;
                if (m_nDamage != 0) {
                    const MapStep s = map->GetGroundStep(L, X, Y + 1.0, H, static_cast<int8_t>(M));
                    MoveBy(s.dx, 0.0);
                } else {
                    StepToTarget();
                }
            }
        } else if (m_nDeath == 0) {
            if (m_nDamage == 0) ChangeAction(m_nKind == 1000037 ? m_nIdleAction : 6);
            m_bLeftGround = 1;
        }
        return;
    }
    const MapStep s = map->GetGroundStep(L, X, Y + 1.0, H, static_cast<int8_t>(M));
    if (map->IsOnGround(L, X + s.dx, Y + 1.0 + s.dy) == 1) {
        MoveBy(s.dx, s.dy);
        return;
    }
    const float f = map->GetFallDistance(L, X + s.dx, Y, H + 1.0f);
    if (f <= H) MoveBy(s.dx, f);
}

void jObject_Monster::FlyToTarget() {
    const int a = GetAction();
    const int8_t d = GetDirection();
    if (a == 3 || a == 8 || (a == 0 && (m_nStatus == 5 || m_nStatus == 1 || m_nStatus == 39))) {
        MoveBy(-static_cast<double>(d) * m_fSpeed, 0.0);
        return;
    }
    if (m_fTargetX == 0.0f && m_fTargetY == 0.0f && a != 4 && a != 10) {
        m_bHasTarget = false;
        ChangeAction(IdleAction());
        return;
    }
    if (m_nKind == 1010201 || m_nKind == 1015004)
        StepToTarget();
    else
        EaseToTarget();
    if (m_nKind == 1012701) SetAngle(GetAngle() + 6.0f);
    if (m_nKind == 1013004) Spin();
    if (m_bHasTarget) {
        if (m_nKind == 1000026 || m_nKind == 1013004)
            m_nDirection = 1;
        else
            m_nDirection = m_fTargetX < GetX() ? -1 : 1;
    }
}

void jObject_Monster::MoveAirborne() {
    if (!m_bFlag5) return;
    jMap* map = CurrentMapMonsterMove();
    if (!map) return;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    const double Y1 = Y + 1.0;
    const float H = m_fSpeed, V = m_fMaxSpeed;
    const int L = m_byLayer;
    const int8_t d = GetDirection();
    const int M = (m_nDamage != 0 || m_nDeath != 0) ? -d : d;
    if (V < 0.0f) {
        if (H <= 0.0f) {
            MoveBy(0.0, V);
        } else if (!CrossesCell(X, H, M)) {
            MoveBy(M * H, V);
        } else {
            for (int i = 1; static_cast<float>(i) <= H + 1.0f; ++i) {
                if (WallAt(map, L, static_cast<int>(X + i * M), Y1, Y)) {
                    MoveBy((i - 1) * M, V);
                    return;
                }
            }
            MoveBy(M * H, V);
        }
        return;
    }
    if (map->IsOnGround(L, X, Y1) == 1) {
        if (m_nAttackNo == 0 && m_nDamage == 0 && m_nDeath == 0 && GetAction() != 9) {
            if (H > 0.0f && HasFrames(m_pMotion, 1))
                ChangeAction(m_nKind == 1000037 ? m_nIdleAction : 1);
            else if (HasFrames(m_pMotion, 0))
                ChangeAction(m_nKind == 1000037 ? m_nIdleAction : 0);
        }
        return;
    }
    if (m_nServerId < 0 && g_pMyPlayer && GetDistanceToTarget() < 300.0f && m_nAttackNo == 0) {
        const double py = g_pMyPlayer->GetY();
        const double dx = g_pMyPlayer->GetX() - GetX();
        if (py >= GetY() - 30.0 && py <= GetY() + 30.0 && (dx < 0 ? -dx : dx) < 100.0 && HasFrames(m_pMotion, 2))
            m_nAttackNo = HasFrames(m_pMotion, 7) ? plat::Rand() % 2 + 1 : 1;
    }
    bool found = false;
    double lx = 0, ly = 0;
    const int hi = static_cast<int>(H);
    for (int i = hi; i >= 0 && !found; --i) {
        for (int j = 0; j <= static_cast<int>(V) && !found; ++j) {
            const double px = X + M * i, py = Y1 + j;
            const bool on1 = map->IsOnGround(1, px, py) == 1, on2 = map->IsOnGround(2, px, py) == 1;
            if (!on1 && !on2) continue;
            if (m_byLayer == 1) {
                if (on2) m_byLayer = 2;
            } else if (on1) {
                m_byLayer = 1;
            }
            lx = M * i;
            ly = j;
            found = true;
        }
    }
    if (CrossesCell(X, H, M)) {
        for (int i = 1; static_cast<float>(i) <= H + 1.0f; ++i) {
            if (!WallAt(map, L, static_cast<int>(X + i * M), Y1, Y)) continue;
            if (!found) {
                lx = (i - 1) * M;
                ly = static_cast<int>(map->GetFallDistance(L, X + (i - 1) * M, Y1, V));
                found = true;
            }
            break;
        }
    }
    if (found) {
        MoveBy(lx, ly);
        return;
    }
    if (m_byLayer == 2 && H + 1.0f > 1.0f) {
        for (int i = 1; static_cast<float>(i) < H + 1.0f; ++i) {
            if (WallAt(map, 1, static_cast<int>(X + i * M), static_cast<double>(V) + Y, Y)) {
                m_byLayer = 1;
                MoveBy(0.0, map->GetFallDistance(1, X, Y1, V));
                return;
            }
        }
    }
    MoveBy(M * H, map->GetFallDistance(L, X + M * H, Y1, V));
}
