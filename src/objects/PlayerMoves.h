#pragma once
// The moves that the local player and the other players share over the tile map: the walk
// along the surface, the air move with its landing search and walls, the vertical step with
// gravity and landing, and the seat on a pet. Each player type hands in a small rules object
// for what differs (which state reverses the facing, what a landing picks, the reports the
// local player sends). Included only by the players' movement files.
#include <algorithm>
#include <cstdint>

#include "objects/jObject.h"
#include "world/jMap.h"
#include "world/jProject.h"

class jObject_PET;

namespace playermove {

inline jMap* CurrentMap() { return g_pProject ? g_pProject->GetMap() : nullptr; }

inline bool Wall(int attr) { return attr == 4 || attr == 6 || attr == 7; }
inline bool LowerWall(int attr) { return attr == 4 || attr == 6; }

// The whole-pixel column inside the cell moved by the distance leaves the cell.
bool LeavesCell(double x, float distance);
// A wall at a column: the attribute under the feet, or a solid one a cell below a non-empty one.
bool WallAt(const jMap& map, int layer, double x, int Y, bool (*kind)(int), int feetY);
// The first k in 0..v at which (x, y + k + 1) lies on the surface of the layer, -1 for none.
int FirstSurfaceBelow(const jMap& map, int layer, double x, double y, int v);

// One step along the ground at the player's speed. R: Walks(), Direction(), OffGround(),
// TurnAtLedge(x, y, speed, d), Move(dx, dy), WallAhead(bool).
template <class P, class R>
void GroundMove(P& p, R& r) {
    jMap* map = CurrentMap();
    if (!map || p.m_fSpeed == 0.0f || !r.Walks()) return;
    const int d = r.Direction();
    const double x = p.GetX(), y = p.GetY();
    const float s = p.m_fSpeed;
    const int layer = p.m_byLayer;
    bool wall = false;
    if (LeavesCell(x, (s + 1) * d))
        wall = Wall(map->GetTileAttr(layer, static_cast<int>(x + (s + 1) * d), static_cast<int>(y - 1)));
    if (y < 0 || !map->IsOnGround(layer, x, y + 1)) {
        r.OffGround();
        return;
    }
    if (wall) {
        r.WallAhead(true);
        return;
    }
    float speed = s;
    MapStep step = map->GetGroundStep(layer, x, y + 1, speed, static_cast<int8_t>(d));
    if (step.dy <= -2.0f || step.dy >= 2.0f) {
        speed = RoundTenth(s * 0.85f);
        step = map->GetGroundStep(layer, x, y + 1, speed, static_cast<int8_t>(d));
    }
    if (r.TurnAtLedge(x, y + 1, speed, d)) return;
    r.Move(step.dx, step.dy);
    if (layer == 2 && map->IsOnGround(1, x + step.dx, y + step.dy + 1)) p.m_byLayer = 1;
    r.WallAhead(false);
}

// One step through the air of an airborne player (the caller checks the map and its guards).
// R: Direction(), JumpState(), Move(dx, dy) (against the barriers), Land(vx).
template <class P, class R>
void AirMove(P& p, R& r, jMap* map) {
    const int action = p.GetAction();
    const double x = p.GetX(), y = p.GetY();
    const int d = r.Direction();
    const float h = p.m_fSpeed, v = p.m_fMaxSpeed;
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    const int layer = p.m_byLayer;
    int c = map->IsOnGround(layer, x, y + 1) ? 1 : 0;
    const int under = map->GetTileAttr(layer, X, Y + 1);
    if (under != -1 && under != 2 && r.JumpState() == 3 && v < 13.0f) c = 2;
    if (action == 25 && y < p.m_fLandY) c = 2;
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
            p.SetSpeed(0.0f);
            return;
        }
        if (h <= 0.0f) {
            p.MoveBy(0, v);
            return;
        }
        double f = h * d;
        if (LeavesCell(x, (h + 1) * d)) {
            if (const int j = firstWall(layer, Wall, Y + 1, false)) f = (j - 1) * d;
        } else if (r.JumpState() == 3 &&
                   map->GetTileAttr(layer, static_cast<int>(x + h * d), static_cast<int>(Y + v)) == 2) {
            for (int j = 0; j <= h + 1; ++j)
                if (map->IsOnGround(layer, x + j * d, y + v) || map->IsOnGround(2, x + j * d, y + v)) {
                    f = (j - 1) * d;
                    break;
                }
        }
        r.Move(f, 0);
        if (f > 0) {
            if (map->GetTileAttr(layer, static_cast<int>(x + f), Y - 32) == 6)
                p.SetSpeed(0.0f);
            else
                r.Move(0, v);
        } else {
            p.MoveBy(0, v);
        }
        return;
    }

    if (c == 2) {
        if (Wall(map->GetTileAttr(layer, X + d, Y + 1)))
            p.MoveBy(0, v);
        else
            r.Move(h * d, v);
        return;
    }
    if (c == 1) {
        r.Land(h);
        return;
    }
    if (p.m_nMusaState == 1 || p.m_nMusaState == 2) {
        p.SetSpeed(0.0f);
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
        if (p.m_byLayer == 1 && k2 == k)
            p.m_byLayer = 2;
        else if (p.m_byLayer == 2 && k1 == k)
            p.m_byLayer = 1;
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
        r.Move(mx, my);
    } else if (layer == 2) {
        if (firstWall(1, LowerWall, static_cast<int>(Y + v), true)) {
            p.m_byLayer = 1;
            p.MoveBy(0, map->GetFallDistance(1, x, y + 1, v));
        } else {
            r.Move(h * d, map->GetFallDistance(2, x + h * d, y + 1, v));
        }
    } else if (map->GetTileAttr(layer, static_cast<int>(x + d), Y + 1) == 7) {
        p.MoveBy(0, v);
    } else {
        r.Move(h * d, map->GetFallDistance(1, x + h * d, y + 1, v));
    }
}

// The vertical step: the air move, the ride jump onto the pet, gravity and the landing. ride is
// the ride (local) or jump (remote) state, 4 during a ride jump. R: Air(), Held(map),
// LandOnPet(), LiftSunk(map, x0, y0), LandAction(), Landed(), AfterLanding().
template <class P, class R>
void VerticalStep(P& p, int32_t& ride, R& r) {
    double x0, y0;
    p.GetPosition(&x0, &y0);
    if (ride == 4)
        p.MoveBy(0.0, p.m_fMaxSpeed);
    else
        r.Air();
    jMap* map = CurrentMap();
    if (!map || r.Held()) return;
    if (ride == 4) {
        if (!p.m_bMountRequest) {
            ride = 0;
            return;
        }
        p.SetSpeed(p.m_fMaxSpeed + 1.4f);
        p.m_bAirborne = 1;
        if (p.m_fMaxSpeed > 0.0f) r.LandOnPet();
        return;
    }
    if (!p.m_bGravity) return;
    bool ground = map->IsOnGround(p.m_byLayer, x0, y0 + 1) != 0;
    const int attr = map->GetTileAttr(p.m_byLayer, static_cast<int>(x0), static_cast<int>(y0 + 1));
    if (attr != -1 && attr != 2 && ride == 3 && p.m_fMaxSpeed < 13.0f) ground = false;
    r.LiftSunk(*map, x0, y0);
    const int action = p.GetAction();
    const bool keepFalling = (action == 25 && p.GetY() < p.m_fLandY) || !ground || action == 3 || action == 5 ||
                             action == 6 || action == 24 || action == 27 || action == 28;
    if (keepFalling) {
        if (action != 5) {
            p.SetSpeed(p.m_fMaxSpeed + (action == 24 || action == 25 ? 2.0f : 1.4f));
            p.m_bAirborne = 1;
        }
        return;
    }
    const bool quiet = p.m_bAirborne && p.m_nMotionState == 0 && p.m_nSpellState == 0 && p.m_nHitState == 0 &&
                       p.m_nPendingDamage == 0 && p.m_bDead == 0 && p.m_chFishingState == 0 && p.m_chMiningMode == 0;
    if (quiet || action == 7) {
        r.LandAction();
        p.ResetFrame();
        p.ResetFrameDelay();
    }
    p.SetSpeed(0.0f);
    p.m_bAirborne = 0;
    ride = 0;
    r.Landed();
    const int id = p.m_nSkillID;
    if ((id == 13108 || id == 53505 || id == 14108 || id == 53402) && p.GetAction() == 25) p.m_nMotionState = 0;
    r.AfterLanding();
}

// The arena wall of monster kind 1000033 on the arena maps: a player that crossed a face of the
// first such monster this step goes back to its previous x, unless skipOnce lets one crossing
// through. whole: the positions are compared and restored as whole pixels.
void ArenaWall(jObject& player, uint8_t& skipOnce, bool whole);

// The map's side limits, the fall out of the bottom (fellOut runs) and the corners above the top.
template <class F>
void MapLimits(jObject& p, uint8_t& edgeClamped, F&& fellOut) {
    jMap* map = CurrentMap();
    if (!map) return;
    const RECT& b = map->GetBounds();
    const double W = b.right - b.left, H = b.bottom - b.top;
    if (p.GetX() < 25) {
        p.SetPos(25, p.GetY());
        edgeClamped = 1;
    }
    if (p.GetX() > W - 25) {
        p.SetPos(W - 25, p.GetY());
        edgeClamped = 1;
    }
    if (p.GetY() > H - 10) fellOut();
    if (p.GetY() < 0) {
        if (p.GetX() < 41) p.SetPos(41, p.GetY());
        if (p.GetX() > W - 41) p.SetPos(W - 41, p.GetY());
    }
}

// Seats the player on the pet's saddle once it has come down to it (mountWait bobs the seat);
// true when seated, with the pet's facing in *facing. remote: another player's seat, which
// differs for three groups of pets.
bool SeatOnPet(jObject& player, jObject_PET* pet, int mountWait, bool musa, bool remote, int* facing);

}  // namespace playermove
