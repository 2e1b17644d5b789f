// The items' movement on the tile map: the ground and air steps with their layer changes,
// landing, the floating 99xxxxx items with their wobble and trail, and the map's margins.
#include <cmath>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/ItemSteps.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct RangeItemMove {
    int32_t lo, hi;
};
// Both ends are inclusive, so 7200000 is matched by its range while 1100000 is not, the first
// range starting at 1100001.
constexpr RangeItemMove kOrdinary[] = {
    {1100001, 1199998},   {1200001, 1299998},   {6800001, 6999998},   {7200000, 7299999},   {7410000, 7419999},
    {7510001, 7519998},   {7520000, 7529999},   {7530001, 7530999},   {7810001, 7909998},   {7910000, 7929999},
    {7930001, 7939998},   {7940001, 7949998},   {7991011, 7992255},   {8000001, 8009999},   {8010001, 8099998},
    {8100000, 8109999},   {8110001, 8209998},   {8210001, 8309998},   {8310001, 8409998},   {8510001, 8609998},
    {8710001, 8799998},   {8800001, 8909998},   {8910001, 8999998},   {9210001, 9299998},   {9300001, 9399998},
    {9410001, 9509998},   {9510001, 9609998},   {17940000, 17959999}, {17991011, 17992255}, {18010000, 18089998},
    {18110001, 18209998}};

bool IsOrdinary(int32_t k) {
    for (const RangeItemMove& r : kOrdinary)
        if (InRange(k, r.lo, r.hi)) return true;
    return false;
}

// Null while no project is loaded; the steps below test for it before they use the map.
jMap* MapItemMove() { return g_pProject ? g_pProject->GetMap() : nullptr; }

double RX(const jObject& o) { return o.GetX(); }
double RY(const jObject& o) { return o.GetY(); }

void TrailItemMove(jObject& o, int kind) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kind, o.GetSprite(), o.m_pMotion, 0, static_cast<float>(RX(o)),
                                  static_cast<float>(RY(o)), 1, 0.0f, o.m_byLayer, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1,
                                  false);
}

// Adds four sparkles per call, each at a random point from 20 left to 19 right of the item and
// from 36 above to 3 below it.
void Shine(jObject& o) {
    if (!g_pParticleManager) return;
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(RX(o)) - 20.0f + static_cast<float>(plat::Rand() % 40);
        const float y = static_cast<float>(RY(o)) - 36.0f + static_cast<float>(plat::Rand() % 40);
        g_pParticleManager->AddEffect(1042, GetEffectSprite(127), GetEffectMotion(127), 0, x, y, 1, -2.0f, 0, false, 0,
                                      0.0f, 1.0f, 0.0f, 0.4f, 1, true);
    }
}

}  // namespace

namespace itemsteps {

// Moves an item along the surface it stands on and does nothing when there is no ground one unit
// below it, which leaves the motion to AirStep. The wall probe looks one unit further than the
// speed, just above the item's base, for tile attribute 4.
void GroundStep(jObject& o) {
    jMap* map = MapItemMove();
    if (!map) return;
    const int d = o.m_nDirection;
    const float h = o.m_fSpeed;
    const int L = o.m_byLayer;
    const double x = RX(o), y = RY(o);
    const bool wall = map->GetTileAttr(L, static_cast<int>((h + 1) * d + x), static_cast<int>(y) - 1) == 4;
    if (!map->IsOnGround(L, x, y + 1)) return;
    if (wall) {
        const MapStep s = map->IsOnGround(L, x, y - h - 1) ? map->GetGroundStep(L, x, y + 1, -1.0f, o.m_nDirection)
                                                            : map->GetGroundStep(L, x, y + 1, 0.0f, o.m_nDirection);
        o.MoveBy(s.dx, s.dy);
        return;
    }
    MapStep s = map->GetGroundStep(L, x, y + 1, h, o.m_nDirection);
    // A step that would climb or drop 2 or more is asked for again at 85% of the speed, for
    // example 3.4 instead of 4, which shortens the move on steep ground.
    if (s.dy <= -2.0f || s.dy >= 2.0f) s = map->GetGroundStep(L, x, y + 1, h * 0.85f, o.m_nDirection);
    o.MoveBy(s.dx, s.dy);
    // Layer 1 wins where both layers have ground at the new position, so an item on layer 2 moves
    // over to it.
    if (L == 2 && map->IsOnGround(1, x + s.dx, y + s.dy + 1)) o.m_byLayer = 1;
}

// Moves an item in flight, and only while m_bFlag5 is set. A negative m_fMaxSpeed means rising;
// otherwise the item falls and may change to the other layer's surface on the way.
void AirStep(jObject& o) {
    jMap* map = MapItemMove();
    if (!o.m_bFlag5 || !map) return;
    const int d = o.m_nDirection;
    float h = o.m_fSpeed;
    const float v = o.m_fMaxSpeed;
    const double x = RX(o), y = RY(o);
    const int wx = static_cast<int>(d * (h + 1) + x), wy = static_cast<int>(y) - 1;
    // A wall ahead in either layer stops the flight sideways.
    if (map->GetTileAttr(1, wx, wy) == 4 || map->GetTileAttr(2, wx, wy) == 4) {
        // The item loses its sideways speed and does not move at all in this update, not even
        // downward.
        o.m_fSpeed = 0.0f;
        o.SetAngle(0.0f);
        return;
    }
    int L = o.m_byLayer;
    if (v < 0) {
        if (h > 0) {
            // While rising, the path is scanned outward at the new height and the item stops one
            // unit before the first ground. With direction 1, speed 4 and ground at i = 3 it moves
            // 2 sideways.
            for (int i = 0; i <= h; ++i)
                if (map->IsOnGround(L, x + d * i, y + v)) {
                    o.MoveBy(d * (i - 1), v);
                    return;
                }
            o.MoveBy(h * d, v);
        } else {
            o.MoveBy(0, v);
        }
        return;
    }
    if (map->IsOnGround(L, x, y + 1)) return;
    // Reports whether the other layer has ground at the point, but changes layer only if the point
    // above is free, that is, at a top surface and not inside solid ground. L is captured by
    // reference, so later probes use the new layer.
    const auto switchLayer = [&](double cx, double cy, double above, int& s, int o2) {
        const int other = L == 1 ? 2 : 1;
        if (!map->IsOnGround(other, cx, cy)) return false;
        if (!map->IsOnGround(other, cx, above)) L = other, o.m_byLayer = static_cast<uint8_t>(L);
        s = o2;
        return true;
    };
    if (h > 0) {
        const int n = static_cast<int>(h);
        const float W = v + n;
        int s = 0, k = n;
        bool found = false;
        // Columns are tried from the farthest back to the item's own. With speed 4 and v 6, W is
        // 10, so columns 4 to 0 are each searched from 1 to 11 units below the item.
        for (; k >= 0; --k) {
            const int off = d * k;
            for (int i = 0; i <= W; ++i)
                if (switchLayer(x + off, y + i + 1, y + i - 1, s, off)) break;
            if (map->IsOnGround(L, x + off + s, y + 1)) {
                found = true;
                break;
            }
        }
        // Ground directly beside the item rules out sideways movement, so it only drops. Otherwise
        // it stops one unit short of the column found, or travels the full speed when none was.
        const bool a = map->IsOnGround(L, x + d, y);
        if (found && !a)
            o.MoveBy(d * (k - 1), map->GetFallDistance(L, x + d * k - d, y + 1, h));
        else if (a)
            o.MoveBy(0, map->GetFallDistance(L, x, y + 1, v));
        else
            o.MoveBy(h * d, map->GetFallDistance(L, x + h * d, y + 1, v));
        return;
    }
    // Without sideways speed the other layer is searched straight down and its first ground takes
    // the item over, with no test for free space above as in switchLayer.
    const float V = v + h;
    for (int i = 0; i <= V; ++i) {
        const int other = L == 1 ? 2 : 1;
        if (map->IsOnGround(other, x, y + i + 1)) {
            L = other, o.m_byLayer = static_cast<uint8_t>(L);
            break;
        }
    }
    o.MoveBy(0, map->GetFallDistance(L, x, y + 1, V));
}

// Runs one flight step for an item in action 0: landing test, ground step, air step, then gravity.
// Landing changes to action 1, after which later calls return early and the item rests.
void Fly(jObject& o) {
    jMap* map = MapItemMove();
    if (map && o.m_bFlag4 && o.GetAction() == 0 && map->IsOnGround(o.m_byLayer, RX(o), RY(o) + 1)) o.ChangeAction(1);
    if (o.GetAction() != 0) return;
    GroundStep(o);
    // The position is kept from before AirStep, so the ground test below judges where the fall
    // began, though on the layer AirStep may have changed to.
    const double x = RX(o), y = RY(o);
    AirStep(o);
    if (!map || !o.m_bFlag4) return;
    if (map->IsOnGround(o.m_byLayer, x, y + 1)) {
        o.SetSpeed(0.0f);
        o.m_bFlag5 = false;
    } else {
        // Each update off the ground asks for 1.4 more downward speed, and setting m_bFlag5 is
        // what lets the next AirStep run.
        o.SetSpeed(o.m_fMaxSpeed + 1.4f);
        o.m_bFlag5 = true;
    }
}

// Sideways an item is held 15 units inside the map: on a map 1000 wide, x 995 becomes 985. Leaving
// through the top, or coming within 10 units of the bottom, deactivates it instead.
void KeepInMap(jObject& o) {
    jMap* map = MapItemMove();
    if (!map) return;
    const RECT& r = map->GetBounds();
    const int W = r.right - r.left, H = r.bottom - r.top;
    if (RX(o) < 15) o.SetPos(15, o.m_dY.Get());
    if (RX(o) > W - 15) o.SetPos(W - 15, o.m_dY.Get());
    if (RY(o) > H - 10 || RY(o) < 0) o.m_bActive = false;
}

}  // namespace itemsteps

using namespace itemsteps;

void jObject_Item::GroundStep() { itemsteps::GroundStep(*this); }
void jObject_Item::AirStep() { itemsteps::AirStep(*this); }
void jObject_Instantly_Item::GroundStep() { itemsteps::GroundStep(*this); }
void jObject_Instantly_Item::AirStep() { itemsteps::AirStep(*this); }

// Chooses the movement by kind. A kind outside these ranges is not moved, yet it still passes the
// margin check at the end.
void jObject_Item::StepMovement() {
    if (!g_pProject) return;
    const int32_t k = m_nKind;
    if (IsOrdinary(k)) {
        StepAction(true);
        Fly(*this);
    } else if (InRange(k, 9800001, 9809998)) {
        StepAction(false);
        Fly(*this);
    } else if (InRange(k, 9900001, 9909998)) {
        StepFloat();
    }
    // The first three kinds sparkle on any map, the other four only on theme 23, stage 17.
    if (k == 8890066 || k == 8890087 || k == 8890105 ||
        ((k == 8990067 || k == 8990078 || k == 8990079 || k == 8990081) && g_nTheme == 23 && g_nStage == 17))
        Shine(*this);
    KeepInMap(*this);
}

void jObject_Instantly_Item::StepMovement() {
    if (!g_pProject) return;
    if (InRange(m_nKind, 8899000, 8899099)) {
        StepAction();
        Fly(*this);
    }
    KeepInMap(*this);
}

// Action 0 hovers and sways, action 1 stands still, and action 2 flies to whoever takes the item,
// or to a stored point.
void jObject_Item::StepFloat() {
    if (!IsLoop()) SetLoop(true);
    switch (GetAction()) {
    case 0:
        if (m_nParam1 % 10 == 0) {
            // m_fAccel serves as the direction of the sway here: 0 counts up, 1 counts down. The
            // wobble reaches 11 before it turns, then runs down to -11 and turns again, changing
            // by 1 whenever m_nParam1 is a multiple of 10.
            if (m_fWobble > 10) m_fAccel = 1.0f;
            if (m_fWobble < -10) m_fAccel = 0.0f;
            if (m_fAccel == 0.0f)
                m_fWobble += 1;
            else if (m_fAccel == 1.0f)
                m_fWobble -= 1;
        }
        CurveToward(RX(*this) + m_fWobble, RY(*this) - 3);
        break;
    case 1: m_fSpeed = 0.0f; break;
    case 2: {
        SetAngle(static_cast<float>(m_nParam1));
        jObject* target = nullptr;
        double tx = 0, ty = 0;
        // The pet's owner comes first, then the player, then the linked monster. A missing pet
        // removes the item at once, while a missing player or monster falls through to the stored
        // target point below.
        if (m_nPetOwnerId >= 0) {
            target = g_pProject->FindPet(m_nPetOwnerId, false);
            if (!target) {
                m_bActive = false;
                break;
            }
        } else if (m_nOwnerId >= 0) {
            if (m_nOwnerId == g_nMyPlayerIndex) {
                if (g_pMyPlayer && g_pMyPlayer->m_bActive && g_pMyPlayer->m_bShow) target = g_pMyPlayer;
            } else {
                for (int i = 0; i < jProject::kPlayers && !target; ++i) {
                    jObject_Player* p = g_pProject->GetPlayer(i);
                    if (p && p->m_bActive && p->m_bShow && p->m_nServerId == m_nOwnerId) target = p;
                }
            }
        } else if (m_nLinkId >= 0) {
            for (int i = 0; i < jProject::kMonsters && !target; ++i) {
                jObject_Monster* m = g_pProject->GetMonster(i);
                if (m && m->m_bActive && m->m_bShow && m->m_nServerId == m_nLinkId) target = m;
            }
        }
        bool arrived = false;
        if (target) {
            tx = target->GetX(), ty = target->GetY();
            // A living target is followed afresh each update, at a point 30 above its position.
            arrived = CurveTowardTight(tx, ty - 30);
        } else if (m_bHasTarget) {
            arrived = CurveTowardTight(m_fTargetX, m_fTargetY);
        } else {
            break;
        }
        // Reaching the target ends the item; until then it gains 0.1 speed per update, so 50
        // updates add 5.
        if (arrived)
            m_bActive = false;
        else
            m_fSpeed += 0.1f;
        break;
    }
    default: break;
    }
    // The trail is added in each of the actions, and also in the update that deactivates the item.
    TrailItemMove(*this, m_nKind == 9900007 ? 1060 : 1001);
}
