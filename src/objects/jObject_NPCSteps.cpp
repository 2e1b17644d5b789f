// The roaming movement of NPCs and shop stalls on the tile map: the walk step along the
// surface, the air step, and the per-frame roaming decisions with gravity, landing and the map
// bounds.
#include "objects/jObject_NPC.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
// The pull of gravity per step, as a single-precision value.
constexpr float kNPCStepsGravity = 1.4f;
constexpr float kHopSpeed = -2.0f;
constexpr int kWall = 4;

// Kinds that may walk down a step of 3 pixels instead of 2.
constexpr int32_t kLongStepKinds[] = {4900001, 4900002, 4900003, 4900007, 4900008,
                                      4900015, 4902104, 4915010, 4915011};

jMap* CurrentMapNPCSteps() { return g_pProject ? g_pProject->GetMap() : nullptr; }

// Whether a step of width w in direction d leaves the 32-pixel column of x.
bool LeavesCellNPCSteps(double x, int d, float w) {
    const int column = static_cast<int>(x + 0.05) % 32;  // keeps the sign of x
    const int reached = static_cast<int>(static_cast<float>(column) + static_cast<float>(d) * w);
    return reached < 0 || reached > 31;
}

bool WallAhead(const jMap& map, int layer, double x, double y, int d, float width) {
    if (!LeavesCellNPCSteps(x, d, width)) return false;
    return map.GetTileAttr(layer, static_cast<int>(x + d * width), static_cast<int>(y) - 1) == kWall;
}

// The first i of 1, 2, ... (while i <= limit, or i < limit when strict) where column x + d * i
// has a wall in row `row`, or a cell in that row and a wall one cell lower; 0 for none.
int ScanForWall(const jMap& map, int layer, double x, int d, float limit, bool strict, int row, int lowerRow) {
    for (int i = 1; strict ? static_cast<float>(i) < limit : static_cast<float>(i) <= limit; ++i) {
        const int px = static_cast<int>(x + d * i);
        const int attr = map.GetTileAttr(layer, px, row);
        if (attr == kWall || (attr >= 0 && map.GetTileAttr(layer, px, lowerRow) == kWall)) return i;
    }
    return 0;
}

int MapWidth(const jMap& map) { return map.GetBounds().right - map.GetBounds().left; }
int MapHeight(const jMap& map) { return map.GetBounds().bottom - map.GetBounds().top; }
}  // namespace

void npcroam::WalkStep(jObject& o, int& hopping) {
    if (o.GetAction() != 0 && o.GetAction() != 2) return;
    double x = 0, y = 0;
    o.GetPosition(&x, &y);
    const jMap* map = CurrentMapNPCSteps();
    if (!map) return;
    const int d = o.GetDirection();
    const float s = o.m_fSpeed;
    const int layer = o.m_byLayer;
    const bool wall = WallAhead(*map, layer, x, y, d, s + 1.0f);
    if (!map->IsOnGround(layer, x, y + 1)) {
        if (o.m_nState >= 2 && o.m_bFlag4) {
            hopping = 1;  // the roaming step lets it fall
        } else if (o.m_bHasTarget) {
            o.SetDirection(o.m_fTargetX > o.GetX() ? 1 : -1);
        }
        return;
    }
    if (wall) return;
    MapStep step = map->GetGroundStep(layer, x, y + 1, s, static_cast<int8_t>(d));
    // A steep slope is taken slower; the walking speed itself stays.
    if (step.dy <= -2.0f || step.dy >= 2.0f)
        step = map->GetGroundStep(layer, x, y + 1, RoundTenth(s * 0.85f), static_cast<int8_t>(d));
    o.MoveBy(step.dx, step.dy);
    if (layer == 2 && map->IsOnGround(1, x + step.dx, y + step.dy + 1)) o.m_byLayer = 1;
}

void npcroam::AirStep(jObject& o) {
    const jMap* map = CurrentMapNPCSteps();
    if (!map || !o.m_bFlag5) return;
    double x = 0, y = 0;
    o.GetPosition(&x, &y);
    const float s = o.m_fSpeed;
    const int d = o.GetDirection();
    const float v = o.m_fMaxSpeed;
    const int L = o.m_byLayer;
    const bool ground = map->IsOnGround(L, x, y + 1) != 0;
    const int row1 = static_cast<int>(y + 1), row32 = static_cast<int>(y + 32);

    if (v < 0.0f) {  // rising
        if (s <= 0.0f) {
            o.MoveBy(0, v);
        } else if (!LeavesCellNPCSteps(x, d, s + 1.0f)) {
            o.MoveBy(d * s, v);
        } else {
            const int stop = ScanForWall(*map, L, x, d, s + 1.0f, false, row1, row32);
            o.MoveBy(stop ? d * (stop - 1) : d * s, v);
        }
        return;
    }
    if (ground) {
        o.ChangeAction(o.m_nState > 1 && s > 0.0f ? 2 : 0);
        return;
    }
    // Falling: the nearest landing point within this step's reach, the farthest column first.
    bool found = false;
    double ox = 0, oy = 0;
    const int n = static_cast<int>(s), m = static_cast<int>(v);
    for (int i = n; i >= 0 && !found; --i)
        for (int j = 0; j <= m; ++j) {
            const double px = x + d * i, py = y + j + 1;
            const int a1 = map->IsOnGround(1, px, py), a2 = map->IsOnGround(2, px, py);
            if (!a1 && !a2) continue;
            if (L == 1 && a2) o.m_byLayer = 2;
            else if (L == 2 && a1) o.m_byLayer = 1;
            ox = d * i;
            oy = j;
            found = true;
            break;
        }
    bool wall = false;
    if (LeavesCellNPCSteps(x, d, s + 1.0f) && s + 1.0f >= 1.0f) {
        if (const int stop = ScanForWall(*map, L, x, d, s + 1.0f, false, row1, row32)) {
            wall = true;
            if (!found) {
                ox = d * (stop - 1);
                oy = static_cast<int>(map->GetFallDistance(L, x + ox, y + 1, v));
            }
        }
    }
    if (found || wall) {
        o.MoveBy(ox, oy);
        return;
    }
    if (L == 2 && s + 1.0f > 1.0f &&
        ScanForWall(*map, 1, x, d, s + 1.0f, true, static_cast<int>(v + y), row32)) {
        o.m_byLayer = 1;
        o.MoveBy(0, map->GetFallDistance(1, x, y + 1, v));
        return;
    }
    o.MoveBy(d * s, map->GetFallDistance(L, x + d * s, y + 1, v));
}

void npcroam::RoamStep(jObject& o, int roamRange, int& hopping) {
    jMap* map = CurrentMapNPCSteps();
    // A: which way to face.
    if (map && o.m_bFlag4 && o.m_nState > 1 && o.m_fParam2 > 0.0f) {
        double hx = 0, hy = 0;
        o.GetHome(&hx, &hy);
        if (roamRange < o.GetX() - hx) {
            o.SetDirection(-1);
        } else if (roamRange < hx - o.GetX()) {
            o.SetDirection(1);
        } else {
            double x = 0, y = 0;
            o.GetPosition(&x, &y);
            const int d = o.GetDirection();
            const int layer = o.m_byLayer;
            const bool ground = map->IsOnGround(layer, x, y + 1) != 0;
            const MapStep probe = map->GetGroundStep(layer, x, y + 1, 5.0f, static_cast<int8_t>(d));
            float drop = 2.0f;
            for (int32_t k : kLongStepKinds)
                if (o.m_nKind == k) drop = 3.0f;
            const bool wall = WallAhead(*map, layer, x, y, d, o.m_fSpeed + 1.0f);
            if (o.GetX() < 15) {
                o.SetDirection(1);
            } else if (o.GetX() > MapWidth(*map) - 15) {
                o.SetDirection(-1);
            } else if (wall || (probe.dy > drop && ground && hopping == 0) || map->IsOnGround(layer, x + d, y - 5) ||
                       (hopping == 0 && HasAction(o, 0) && plat::Rand() % 1000 == 0)) {
                o.SetDirection(static_cast<int8_t>(-d));
            }
        }
    }
    // B: the air step, from the position before it.
    double x = 0, y = 0;
    o.GetPosition(&x, &y);
    AirStep(o);
    // C: gravity and landing; in action 3 gravity pulls even on the ground.
    if (map && o.m_bFlag4) {
        if (!map->IsOnGround(o.m_byLayer, x, y + 1) || o.GetAction() == 3) {
            o.SetSpeed(o.m_fMaxSpeed + kNPCStepsGravity);
            o.m_bFlag5 = true;
        } else {
            if (o.m_bFlag5) o.ChangeAction(o.m_nState <= 1 ? 0 : (o.m_fSpeed > 0.0f ? 2 : 0));
            o.SetSpeed(0.0f);
            o.m_bFlag5 = false;
            hopping = 0;
        }
    }
    // D: walking decisions.
    if (o.m_nState > 1) {
        if (!HasAction(o, 0)) {
            o.m_fSpeed = o.m_fParam2;
            o.SetAction(2);
        } else {
            const bool frameEnds = o.IsLastFrame() && o.GetFrameDelay() <= 1;
            if (o.m_fSpeed > 0.0f) {
                if (frameEnds && ((o.m_nKind == 4900001 && plat::Rand() % 3 == 0) || plat::Rand() % 100 == 0)) {
                    o.m_fSpeed = 0.0f;
                    o.ChangeAction(0);
                }
            } else if (frameEnds && ((o.m_nKind == 4900001 && plat::Rand() % 20 == 0) || plat::Rand() % 100 == 0)) {
                o.m_fSpeed = o.m_fParam2;
                o.ChangeAction(2);
            }
            if (o.m_nState >= 3 && hopping == 0 && (o.GetAction() == 0 || o.GetAction() == 2) &&
                plat::Rand() % 300 == 0) {
                o.SetSpeed(kHopSpeed);
                hopping = 1;
            }
        }
    }
    // E: back inside the map; out of the bottom comes back at the top.
    if (map) {
        const int W = MapWidth(*map), H = MapHeight(*map);
        if (o.GetX() < 15) o.SetPos(15, o.GetY());
        if (o.GetX() > W - 15) o.SetPos(W - 15, o.GetY());
        if (o.GetY() > H - 10) o.SetPos(o.GetX(), 0);
        if (o.GetY() < 0 && o.GetX() < 31) o.SetPos(31, o.GetY());
        if (o.GetY() < 0 && o.GetX() > W - 31) o.SetPos(W - 31, o.GetY());
    }
}
