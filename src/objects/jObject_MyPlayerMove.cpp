// The local player's moves over the tile map: along the surface of its layer, through the air
// with the landing search and the walls, and the warp back when it falls out of the map.
#include <algorithm>
#include <cstdint>

#include "core/MapNumbers.h"
#include "net/NetPending.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MyPlayerProtocolPending.h"
#include "ui/PreviewPending.h"
#include "world/MapCell.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

bool Wall(int attr) { return attr == 4 || attr == 6 || attr == 7; }

// A wall at a column: the attribute under the feet, or a solid one a cell below a non-empty one.
bool WallAt(const jMap& map, int layer, double x, int Y, bool (*kind)(int), int feetY) {
    const int a1 = map.GetTileAttr(layer, static_cast<int>(x), feetY);
    const int a2 = map.GetTileAttr(layer, static_cast<int>(x), Y + 32);
    return kind(a1) || (a1 >= 0 && kind(a2));
}

bool LowerWall(int attr) { return attr == 4 || attr == 6; }

// The whole-pixel column inside the cell moved by the distance leaves the cell.
bool LeavesCell(double x, float distance) {
    const float c = static_cast<float>(static_cast<int>(x) % 32) + distance;
    return c < 0.0f || c > 31.0f;
}

// The first k in 0..v at which (x, y + k + 1) lies on the surface of the layer, -1 for none:
// what jMap::IsOnGround answers point by point, found a cell at a time (a column of a cell has
// one surface pixel), since the air move asks it for up to 61 columns each step.
int FirstSurfaceBelow(const jMap& map, int layer, double x, double y, int v) {
    const jMapData* grid = map.GetMapData();
    const int xi = mapmath::Trunc(x + 0.001);
    if (!grid || xi < 0 || v < 0) return -1;
    // The pixel row IsOnGround reads for step k, rounded the same way.
    const auto pixelOf = [y](int k) {
        const double py = y + k + 1;
        return mapmath::Trunc(py + 0.001);
    };
    const int first = pixelOf(0), last = pixelOf(v);
    for (int64_t yi = std::max(first, 0); yi <= last;) {
        const int row = static_cast<int>(yi >> 5);
        const MapCell* c = grid->GetCell(layer, xi >> 5, row);
        const int h = c ? c->HeightAt(xi % 32) : -1;
        const int64_t hit = int64_t{row} * 32 + h;
        if (h > -1 && hit >= yi && hit <= last) {
            // The row climbs one a step, give or take the rounding, and stays on 0 a step more
            // when it comes from above the map: the first step that reads it, if one does.
            for (int64_t k = std::max<int64_t>(0, hit - first - 2); k <= v; ++k) {
                const int at = pixelOf(static_cast<int>(k));
                if (at == hit) return static_cast<int>(k);
                if (at > hit) break;
            }
        }
        yi = (int64_t{row} + 1) * 32;
    }
    return -1;
}

}  // namespace

void jObject_MyPlayer::GroundMove() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map || m_fSpeed == 0.0f || (g_pPreview && g_pPreview->bRunning)) return;
    const int a = GetAction(), st = m_nSkillStep, id = m_nSkillID;
    const bool walks = a == 0 || a == 1 || a == 2 || a == 14 || a == 15 || a == 16 || a == 20 || st == 8 ||
                       st == 18 || st == 19 || st == 34 || (a == 11 && (st == 4 || st == 17 || st == 37)) ||
                       ((a == 12 || a == 23 || a == 29 || a == 30 || a == 31) && st == 17) ||
                       (a == 13 && id == 105 && st == 3) || (a == 23 && id == 106 && st == 7);
    if (!walks || (a == 14 && m_nHitState == 1)) return;
    int d = GetDirection();
    if (m_nKnockBack != 0 || m_nHitState == 2 || m_bDead) d = -d;
    if (g_pPreview && g_pPreview->bReverse) d = -d;
    const double x = GetX(), y = GetY();
    const float s = m_fSpeed;
    const int layer = m_byLayer;
    bool wall = false;
    if (LeavesCell(x, (s + 1) * d))
        wall = Wall(map->GetTileAttr(layer, static_cast<int>(x + (s + 1) * d), static_cast<int>(y - 1)));
    if (y < 0 || !map->IsOnGround(layer, x, y + 1)) {
        if (m_nKnockBack == 0 && m_nHitState == 0 && m_bDead == 0 && m_nSkillStep == 0) ChangeAction(4);
        if (m_nRideState != 2 && m_bDead == 0 && m_nSkillStep == 0) m_nRideState = 1;
        return;
    }
    if (wall) {
        m_bWallStop = 1;
        return;
    }
    float speed = s;
    MapStep step = map->GetGroundStep(layer, x, y + 1, speed, static_cast<int8_t>(d));
    if (step.dy <= -2.0f || step.dy >= 2.0f) {
        speed = RoundTenth(s * 0.85f);
        step = map->GetGroundStep(layer, x, y + 1, speed, static_cast<int8_t>(d));
    }
    if (TurnAtLedge(x, y + 1, speed, d)) return;
    MoveWithBlockers(step.dx, step.dy);
    if (layer == 2 && map->IsOnGround(1, x + step.dx, y + step.dy + 1)) m_byLayer = 1;
    m_bWallStop = 0;
}

void jObject_MyPlayer::AirMove() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const int action = GetAction();
    if (action == 12 && m_nSkillStep == 16) {
        SetSpeed(0.0f);
        return;
    }
    if (!m_bAirborne) return;
    const double x = GetX(), y = GetY();
    int d = GetDirection();
    if (m_nKnockBack != 0 || m_nHitState == 2 || m_bDead) d = -d;
    const float h = m_fSpeed, v = m_fMaxSpeed;
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    const int layer = m_byLayer;
    int c = map->IsOnGround(layer, x, y + 1) ? 1 : 0;
    const int under = map->GetTileAttr(layer, X, Y + 1);
    if (under != -1 && under != 2 && m_nRideState == 3 && v < 13.0f) c = 2;
    if (action == 25 && y < m_fLandY) c = 2;
    if (y < 0) c = 0;

    // The first wall within h + 1 pixels ahead, as the distance j (0 none).
    const auto firstWall = [&](int l, bool (*kind)(int), int feetY, bool strictlyBelow) {
        for (int j = 1; strictlyBelow ? j < h + 1 : j <= h + 1; ++j)
            if (WallAt(*map, l, x + j * d, Y, kind, feetY)) return j;
        return 0;
    };

    if (v < 0.0f) {
        const int above = map->GetTileAttr(layer, X, Y - 80);
        if (above == 5 || above == 6) {
            SetSpeed(0.0f);
            return;
        }
        if (h <= 0.0f) {
            MoveBy(0, v);
            return;
        }
        double f = h * d;
        if (LeavesCell(x, (h + 1) * d)) {
            if (const int j = firstWall(layer, Wall, Y + 1, false)) f = (j - 1) * d;
        } else if (m_nRideState == 3 && map->GetTileAttr(layer, static_cast<int>(x + h * d), static_cast<int>(Y + v)) == 2) {
            for (int j = 0; j <= h + 1; ++j)
                if (map->IsOnGround(layer, x + j * d, y + v) || map->IsOnGround(2, x + j * d, y + v)) {
                    f = (j - 1) * d;
                    break;
                }
        }
        MoveWithBlockers(f, 0);
        if (f > 0) {
            if (map->GetTileAttr(layer, static_cast<int>(x + f), Y - 32) == 6)
                SetSpeed(0.0f);
            else
                MoveWithBlockers(0, v);
        } else {
            MoveBy(0, v);
        }
        return;
    }

    if (c == 2) {
        if (Wall(map->GetTileAttr(layer, X + d, Y + 1)))
            MoveBy(0, v);
        else
            MoveWithBlockers(h * d, v);
        return;
    }
    if (c == 1) {
        if (m_nSkillStep != 0 || m_nMotionState != 0 || m_nHitState != 0 || m_nKnockBack != 0 || m_bDead != 0) return;
        const int rs = m_nRideState;
        const int land = rs == 2 || rs == 5 || (rs == 7 && m_cSpecialMode != 5) ? 8 : h > 5.0f ? 2 : h > 0.0f ? 1 : 0;
        if (!(m_nSkillID == 115 && h <= 0.0f)) SetAction(land);
        ResetFrame();
        ResetFrameDelay();
        return;
    }
    if (m_nMusaState == 1 || m_nMusaState == 2) {
        SetSpeed(0.0f);
        return;
    }
    bool found = false;
    double mx = 0, my = 0;
    for (int n = static_cast<int>(h); n >= 0 && !found; --n) {
        const double px = x + n * d;
        const int k1 = FirstSurfaceBelow(*map, 1, px, y, static_cast<int>(v));
        const int k2 = FirstSurfaceBelow(*map, 2, px, y, static_cast<int>(v));
        if (k1 < 0 && k2 < 0) continue;
        const int k = k1 < 0 ? k2 : k2 < 0 ? k1 : std::min(k1, k2);
        if (m_byLayer == 1 && k2 == k)
            m_byLayer = 2;
        else if (m_byLayer == 2 && k1 == k)
            m_byLayer = 1;
        mx = n * d;
        my = k;
        found = true;
    }
    if (!found && LeavesCell(x, (h + 1) * d)) {
        if (const int j = firstWall(layer, Wall, Y + 1, false)) {
            mx = (j - 1) * d;
            my = map->GetFallDistance(layer, x + mx, y + 1, v);
            found = true;
        }
    }
    if (found) {
        MoveWithBlockers(mx, my);
    } else if (layer == 2) {
        if (firstWall(1, LowerWall, static_cast<int>(Y + v), true)) {
            m_byLayer = 1;
            MoveBy(0, map->GetFallDistance(1, x, y + 1, v));
        } else {
            MoveWithBlockers(h * d, map->GetFallDistance(2, x + h * d, y + 1, v));
        }
    } else if (map->GetTileAttr(layer, static_cast<int>(x + d), Y + 1) == 7) {
        MoveBy(0, v);
    } else {
        MoveWithBlockers(h * d, map->GetFallDistance(1, x + h * d, y + 1, v));
    }
}

bool jObject_MyPlayer::RequestFallOutWarp() {
    if (g_nTheme != 31 || g_nStage < 4 || g_nStage > 9) return false;
    g_WarpTheme = 31;
    g_WarpStage = 3;
    g_WarpX = 6214;
    g_WarpY = 1032;
    SendWarpRequest();
    return true;
}

void jObject_MyPlayer::SendWarpRequest() {
    PKT_WARP_REQ_133 r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(g_WarpTheme));
    r.Set<int16_t>(14, static_cast<int16_t>(g_WarpStage));
    r.Set<int16_t>(16, static_cast<int16_t>(g_WarpX));
    r.Set<int16_t>(18, static_cast<int16_t>(g_WarpY));
    r.Set<int32_t>(20, 0);
    r.Set<int32_t>(24, 1);
    g_FieldServer.SendWarpReq(r.Data());
}
