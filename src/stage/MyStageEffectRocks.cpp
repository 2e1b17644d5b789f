// Monster attacks that move over the map's tile layers by themselves: a rock that falls and
// turns into a rolling boulder, a thrown boulder that lands and rolls, objects that drop onto
// the ground and burst, and attacks that sweep across the whole map and back.
#include "core/CLog.h"
#include "media/sound/EffectSound.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "objects/MonsterEffectFlag.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectMonster.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

int TruncRocks(double v) { return static_cast<int>(v); }

jMap* CurrentMap() { return g_pProject ? g_pProject->GetMap() : nullptr; }

enum class FamilyRocks : uint8_t { Rock, Thrown, Boulder, Drop, Sweep };

struct RockRow {
    int32_t kind;
    FamilyRocks family;
    bool sound;        // a drop plays the burst sound when it ends
    int16_t passTo;    // a drop passes ground cells while its y is at most this (-1: never)
    int16_t beyond;    // how far past the map's width a sweep runs
    bool spin;         // a sweep turns 10 degrees a step
    bool clears6422;   // a sweep that ends clears the flag of the map-wide attack
};

constexpr RockRow kRowsRocks[] = {
    {3058, FamilyRocks::Rock, false, -1, 0, false, false},
    {3250, FamilyRocks::Thrown, false, -1, 0, false, false},
    {3258, FamilyRocks::Boulder, false, -1, 0, false, false},
    {6450, FamilyRocks::Drop, true, -1, 0, false, false},
    {6451, FamilyRocks::Drop, false, -1, 0, false, false},
    {6499, FamilyRocks::Drop, true, 765, 0, false, false},
    {3493, FamilyRocks::Sweep, false, -1, 400, false, false},
    {3494, FamilyRocks::Sweep, false, -1, 400, true, true},
    {3495, FamilyRocks::Sweep, false, -1, 400, false, false},
    {3496, FamilyRocks::Sweep, false, -1, 400, true, true},
    {3498, FamilyRocks::Sweep, false, -1, 410, true, false},
};

const RockRow* RowOfRocks(int32_t kind) {
    for (const RockRow& r : kRowsRocks)
        if (r.kind == kind) return &r;
    return nullptr;
}

// The landing cell of a fall: (layer, fall distance), or layer 0 in the air, -1 at a wall.
struct Landing {
    int layer;
    int fall;
};

// One step of a fall from (x, y): lands on ground, fades at a wall, or moves on.
Landing FallStep(jObject_Effect& e, int x, int y) {
    const int g = GroundLayerAt(x, TruncRocks(y + e.m_fMaxSpeed));
    if (g == 1 || g == 2) {
        jMap* map = CurrentMap();
        return {g, map ? TruncRocks(map->GetFallDistance(g, x, y, 31.0f)) : 0};
    }
    if (g == -1)
        FadeOut(e, -20.0f);
    else
        e.MoveBy(e.m_fSpeed * e.GetDirection(), e.m_fMaxSpeed);
    return {g, 0};
}

// The fall speeds up while the throw still carries the rock sideways.
void SpendThrow(jObject_Effect& e) {
    e.m_fSpeed -= 0.1f;
    e.SetSpeed(e.m_fMaxSpeed + 0.5f);
}

// The half-width of the frame's image, 0 without one.
int HalfWidth(jObject_Effect& e) {
    const jSpriteFrame* f = e.GetFrameSprite();
    return f && f->m_pImage ? f->m_pImage->m_nWidth / 2 : 0;
}

// One step of a boulder rolling on its layer; true when its front is blocked.
bool RollStep(jObject_Effect& e, const jMap& map) {
    const int L = e.GetMapLayer();
    const float v = e.m_fSpeed;
    const int d = e.GetDirection();
    const int x = TruncRocks(e.GetX());
    int y = TruncRocks(e.GetY());
    if (map.IsOnGround(L, x, y) == 1) {
        e.SetPos(x, y - 1);
        y = TruncRocks(e.GetY());
    }
    const int h = HalfWidth(e);
    // The remainder keeps the sign of a negative x, as the column arithmetic always has.
    const int c = TruncRocks(x + 0.05) % 32;
    const int front = TruncRocks(c + d * (v + 1.0f) + static_cast<float>(d * h));
    bool blocked = false;
    if (front >= 32 || front < 0) {
        const int fx = TruncRocks(x + d * v + static_cast<float>(d * h));
        const int a = map.GetTileAttr(L, fx, y - 1);
        blocked = a == 4 || (a == -1 && map.GetTileAttr(L, fx, y - 33) == -1 && map.GetTileAttr(L, fx, y + 31) == -1);
    }
    if (blocked) return true;
    const MapStep s = map.GetGroundStep(L, x, y + 1, v, static_cast<int8_t>(d));
    const double nx = x + s.dx;
    if (map.IsOnGround(L, nx, y + 1 + s.dy) > 0) {
        if (s.dx != 0.0f || s.dy != 0.0f) e.MoveBy(s.dx, s.dy);
        return false;
    }
    const float f = map.GetFallDistance(L, nx, y, v + 1.0f);
    if (v < f)
        e.MoveBy(s.dx, v);
    else if (s.dx != 0.0f || f != 0.0f)
        e.MoveBy(s.dx, f);
    return false;
}

// A boulder rolls only on one of the map's two layers; any other layer is a value it cannot
// have been given by its creator, so it is dropped.
bool OnRollingLayer(jObject_Effect& e) {
    const int L = e.GetMapLayer();
    if (L == 1 || L == 2) return true;
    g_Log.Write("ProcessEffect: boulder kind %d on layer %d refused, effect dropped", e.m_nKind, L);
    Free(e);
    return false;
}

// The roll and its end: blocked or out of steps, it fades in place. A count below 0 cannot
// run out by counting down, so it ends like 0.
bool RollOrFade(jObject_Effect& e, const jMap& map) {
    if (!OnRollingLayer(e)) return false;
    if (RollStep(e, map)) e.Timer() = 0;
    if (e.Timer() <= 0) {
        FadeOut(e, -20.0f);
        return true;
    }
    --e.Timer();
    return false;
}

void RunRock(MyStage& stage, jObject_Effect& e) {
    if (e.m_fSpeed > 0.0f) SpendThrow(e);
    KeepLooping(e);
    if (!e.m_bShow) Free(e);
    const int x = TruncRocks(e.GetX()), y = TruncRocks(e.GetY());
    const Landing l = FallStep(e, x, y);
    if (l.layer != 1 && l.layer != 2) return;
    // What the boulder takes from the rock is read first: the new effect may take its slot.
    const int32_t owner = e.m_nServerId, attack = e.m_nAttack;
    const int16_t target = e.m_nTargetId;
    const uint8_t bonus = e.m_byAttackBonus;
    Free(e);
    jObject_Effect* b = stage.CreateMonsterEffect(owner, 3258, attack);
    if (!b) return;
    b->SetMapLayer(static_cast<uint8_t>(l.layer));
    b->m_byTargetKind = 1;
    b->SetTargetId(target);
    b->SetLoop(true);
    b->m_byAttackBonus = bonus;
    b->SetPos(x, y + l.fall);
    b->m_fSpeed = 2.0f;
    b->Timer() = 100;
}

void RunBoulder(jObject_Effect& e) {
    KeepLooping(e);
    if (!e.m_bShow) Free(e);
    if (jMap* map = CurrentMap()) RollOrFade(e, *map);
}

void RunThrown(jObject_Effect& e) {
    if (e.m_fSpeed > 0.0f && e.Timer() > 100) SpendThrow(e);
    KeepLooping(e);
    if (!e.m_bShow) Free(e);
    if (e.Timer() > 100) {
        const int x = TruncRocks(e.GetX()), y = TruncRocks(e.GetY());
        const Landing l = FallStep(e, x, y);
        if (l.layer != 1 && l.layer != 2) return;
        e.SetMapLayer(static_cast<uint8_t>(l.layer));
        e.SetPos(x, y + l.fall);
        e.m_fSpeed = 4.0f;
        e.SetSpeed(0.0f);
        e.Timer() = 50;
    } else if (e.Timer() <= 50) {
        jMap* map = CurrentMap();
        if (!map) {
            e.MoveBy(e.GetDirection() * e.m_fSpeed, 0.0);
            return;
        }
        if (RollOrFade(e, *map)) e.SetLoop(false);
    }
}

// The listener of a world sound: the local player, or the source itself without one.
void PlayAtEffect(jObject_Effect& e, int slot, const char16_t* path) {
    const float sx = static_cast<float>(e.GetX()), sy = static_cast<float>(e.GetY());
    const float lx = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetX()) : sx;
    const float ly = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetY()) : sy;
    PlayEffectSoundAt(slot, path, lx, ly, sx, sy, 0);
}

void RunDrop(jObject_Effect& e, const RockRow& r) {
    e.m_fSpeed = 0.0f;
    const int action = e.GetAction();
    if (action == 0) {
        e.SetSpeed(e.m_fMaxSpeed + 0.5f);
        const int x = TruncRocks(e.GetX()), y = TruncRocks(e.GetY());
        int g = GroundLayerAt(x, TruncRocks(y + e.m_fMaxSpeed));
        if (y <= r.passTo) g = 0;
        if (g == 1 || g == 2)
            e.ChangeAction(1);
        else
            e.MoveBy(0.0, e.m_fMaxSpeed);
    } else if (action == 1) {
        if (!e.IsLastFrame()) return;
        Free(e);
        if (r.sound) PlayAtEffect(e, 1051, u"sound/Cha_Effect/hwanmaattack2.wav");
    }
}

void RunSweep(jObject_Effect& e, const RockRow& r) {
    // The sweep's course is the map's width; without a map it stays where it is.
    jMap* map = CurrentMap();
    if (!map) return;
    const RECT& b = map->GetBounds();
    const int R = (b.right - b.left) + r.beyond;
    const int x = TruncRocks(e.GetX()), y = TruncRocks(e.GetY());
    if (x < R && e.GetDirection() == 1) {
        e.SetPos(x + 40, y);
        if (e.GetX() > R) e.SetDirection(-1);
        if (r.spin) e.SetAngle(e.GetAngle() + 10.0f);
    }
    if (e.GetDirection() != -1) return;
    e.SetPos(TruncRocks(e.GetX()) - 40, 551.0);
    if (r.spin) e.SetAngle(e.GetAngle() - 10.0f);
    if (e.GetX() < -400.0) {
        FreeOnLastFrame(e);
        if (r.clears6422) g_bEffect6422Active = 0;
    }
}

}  // namespace

void RunFallingObject(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const RockRow* r = RowOfRocks(e.m_nKind);
    if (!r) return;
    switch (r->family) {
    case FamilyRocks::Rock: RunRock(*step.stage, e); break;
    case FamilyRocks::Thrown: RunThrown(e); break;
    case FamilyRocks::Boulder: RunBoulder(e); break;
    case FamilyRocks::Drop: RunDrop(e, *r); break;
    case FamilyRocks::Sweep: RunSweep(e, *r); break;
    }
}
