// The monsters' missiles: they fly in action 0, spending a budget of pixels, and burst in action
// 1. One row per kind that differs from the plain missile (its own flight, the aimed point, what
// happens at budget 0, how it turns, its burst); kind 6528 fans out seven more missiles.
#include <cstddef>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/MonsterEffectFlag.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffectShortKinds.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// The flight a kind takes whatever its target kind, or ByTarget for the flight of its target kind.
enum class Own : uint8_t { ByTarget, Back11, Ahead13, Ahead10, ToPoint, Lift, Hold3512, Spiral, Sink };
// The flight of target kind 0.
enum class Straight : uint8_t { Ahead, Wander, Low };
// The point of the aimed flight.
enum class AimMissiles : uint8_t { Above35, Exact, MonsterHeight };
enum class AtZero : uint8_t { Burst, Free, Free6422 };
enum class Turn : uint8_t { None, Zero, Spin, SpinWithMonster };
enum class Burst : uint8_t { Plain, AngleZero, Fly32Free, Fly20 };

struct MissileRow {
    int32_t first, last;
    Own own;
    Straight straight;
    AimMissiles aim;
    bool aimTurn;      // the angle follows the aim angle in the aimed flight
    bool faceMonster;  // the aimed flight takes its monster's facing
    AtZero atZero;
    Turn turn;
    Burst burst;
    int16_t liftX, liftY;  // where Lift moves it on its first frame
};

constexpr MissileRow kPlain = {0, 0, Own::ByTarget, Straight::Ahead, AimMissiles::Above35, true, false,
                               AtZero::Burst, Turn::None, Burst::Plain, 0, 0};

constexpr MissileRow RowMissiles(int32_t first, int32_t last) {
    MissileRow r = kPlain;
    r.first = first, r.last = last;
    return r;
}
constexpr MissileRow WithOwn(MissileRow r, Own o) { return r.own = o, r; }
constexpr MissileRow WithStraight(MissileRow r, Straight s) { return r.straight = s, r; }
constexpr MissileRow WithAim(MissileRow r, AimMissiles a, bool turn) { return r.aim = a, r.aimTurn = turn, r; }
constexpr MissileRow NoAimTurn(MissileRow r) { return r.aimTurn = false, r; }
constexpr MissileRow FacingMonster(MissileRow r) { return r.faceMonster = true, r.aimTurn = false, r; }
constexpr MissileRow WithZero(MissileRow r, AtZero z) { return r.atZero = z, r; }
constexpr MissileRow WithTurn(MissileRow r, Turn t) { return r.turn = t, r; }
constexpr MissileRow WithBurst(MissileRow r, Burst b) { return r.burst = b, r; }
constexpr MissileRow Lifted(MissileRow r, int16_t dx, int16_t dy) {
    return r.own = Own::Lift, r.liftX = dx, r.liftY = dy, r.burst = Burst::Fly32Free, r;
}

constexpr MissileRow kRowsMissiles[] = {
    WithOwn(RowMissiles(3088, 3088), Own::Back11),
    WithOwn(RowMissiles(6452, 6452), Own::Ahead13),
    WithOwn(RowMissiles(3418, 3418), Own::Ahead10),
    WithOwn(RowMissiles(3140, 3140), Own::ToPoint),
    Lifted(RowMissiles(3509, 3509), -150, -100),
    Lifted(RowMissiles(3513, 3513), -250, -250),
    WithBurst(WithOwn(RowMissiles(3512, 3512), Own::Hold3512), Burst::Fly20),
    WithOwn(RowMissiles(3488, 3488), Own::Spiral),
    WithOwn(RowMissiles(3880, 3880), Own::Sink),
    WithStraight(RowMissiles(3484, 3484), Straight::Wander),
    WithStraight(RowMissiles(6513, 6520), Straight::Low),
    WithTurn(WithZero(RowMissiles(3060, 3060), AtZero::Free), Turn::Zero),
    WithTurn(WithZero(RowMissiles(3080, 3080), AtZero::Free), Turn::Zero),
    WithTurn(WithZero(RowMissiles(3990, 3990), AtZero::Free), Turn::Zero),
    WithTurn(WithZero(RowMissiles(6416, 6416), AtZero::Free), Turn::Zero),
    WithTurn(WithZero(RowMissiles(6420, 6420), AtZero::Free), Turn::Zero),
    WithTurn(RowMissiles(3130, 3130), Turn::Zero),
    WithZero(RowMissiles(3781, 3781), AtZero::Free),
    WithZero(RowMissiles(6411, 6411), AtZero::Free),
    WithTurn(WithZero(NoAimTurn(RowMissiles(6401, 6401)), AtZero::Free), Turn::Spin),
    WithZero(RowMissiles(6422, 6422), AtZero::Free6422),
    WithTurn(NoAimTurn(RowMissiles(6426, 6426)), Turn::SpinWithMonster),
    WithAim(RowMissiles(3840, 3840), AimMissiles::Exact, true),
    WithBurst(WithAim(RowMissiles(6489, 6489), AimMissiles::Exact, true), Burst::AngleZero),
    WithBurst(RowMissiles(3462, 3462), Burst::AngleZero),
    WithAim(RowMissiles(3874, 3874), AimMissiles::MonsterHeight, false),
    FacingMonster(RowMissiles(3875, 3875)),
    FacingMonster(RowMissiles(6490, 6490)),
    WithZero(RowMissiles(6528, 6531), AtZero::Free),
};

const MissileRow& RowOfMissiles(int32_t kind) {
    for (const MissileRow& r : kRowsMissiles)
        if (kind >= r.first && kind <= r.last) return r;
    return kPlain;
}

// The seven missiles of kind 6528's fan: offsets against its facing d and the facing they take.
struct FanMissile {
    int32_t kind;
    int16_t dx, dy;  // position (x + dx × d, y + dy)
    int8_t facing;   // times d
};
constexpr FanMissile kFan[] = {
    {6529, -10, 100, 1},  {6530, -10, 200, 1},  {6531, -10, 300, 1},  {6532, -250, 0, -1},
    {6533, -250, 100, -1}, {6534, -250, 200, -1}, {6535, -250, 300, -1},
};
constexpr int kFanTimer = 1988;

int TruncMissiles(double v) { return static_cast<int>(v); }

bool HasBurst(jObject_Effect& e) {
    jMotion* m = e.m_pMotion;
    return m && m->m_nActionCount >= 2 && m->GetFrameCount(1) > 0;
}

// A motion without action 1 cannot start a burst (the action would stay the flight's): such a
// missile goes at once, as a burst without frames does.
void BeginBurst(jObject_Effect& e) {
    if (!e.m_pMotion || e.m_pMotion->m_nActionCount < 2)
        Free(e);
    else
        e.ChangeAction(1);
}

// The budget after a step of that length; 0 once it is spent or the step moved nothing (or at
// most minStep).
void Spend(jObject_Effect& e, float moved, float minStep = 0.0f) {
    e.Timer() = TruncMissiles(static_cast<float>(e.Timer()) - moved);
    if (e.Timer() < 0 || moved <= minStep) e.Timer() = 0;
}

// A slot of the monster that cast it. A slot out of use may still carry the id of a monster
// gone or of a spawn that failed, so only slots in use count.
bool IsCaster(const jObject_Monster* m, const jObject_Effect& e) {
    return m && m->m_bActive && m->m_nServerId == e.m_nServerId;
}

// The facing of the monster that cast it: the last slot with its id, 1 with none.
int8_t CasterFacing(const jObject_Effect& e) {
    int8_t s = 1;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (IsCaster(m, e)) s = m->GetDirection();
    }
    return s;
}

bool TargetPresent(MyStage& stage, const jObject_Effect& e) {
    if (e.m_nTargetId == g_nMyPlayerIndex) return stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e.m_nTargetId) return true;
    }
    return false;
}

void AimedFlight(MyStage& stage, jObject_Effect& e, const MissileRow& row) {
    if (!TargetPresent(stage, e)) {
        e.Timer() = 0;
        return;
    }
    if (row.aimTurn) e.SetAngle(e.m_fAimAngle - 90.0f);
    switch (row.aim) {
    case AimMissiles::Exact: FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32); break;
    case AimMissiles::Above35: FlyToward(e, e.m_fTargetX, e.m_fTargetY - 35.0f, 32); break;
    case AimMissiles::MonsterHeight: {
        // Without a monster of its id the step has no length: the flight ends.
        float moved = 0.0f;
        bool found = false;
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            if (!IsCaster(m, e)) continue;
            moved = e.MoveToward(e.m_fTargetX, m->GetY(), 32);
            found = true;
        }
        if (!found) g_Log.Write("ProcessEffect: kind 3874 without a monster of id %d; its flight ends", e.m_nServerId);
        Spend(e, moved);
        if (e.Timer() == 0) {
            e.m_bShow = false;
            Free(e);
        }
        break;
    }
    }
    if (row.faceMonster) e.SetDirection(CasterFacing(e));
}

void FlyByTarget(MyStage& stage, jObject_Effect& e, const MissileRow& row) {
    const double x = e.GetX(), y = e.GetY();
    const int d = e.GetDirection();
    if (e.m_byTargetKind == 1) {
        AimedFlight(stage, e, row);
        return;
    }
    if (e.m_byTargetKind != 0) return;
    switch (row.straight) {
    case Straight::Ahead: FlyToward(e, x + 200.0 * d, y, 32); break;
    case Straight::Wander: {
        static constexpr int kPoints[6][2] = {{100, 100}, {200, 200}, {400, 400}, {800, 800}, {700, 700}, {500, 500}};
        const int* p = kPoints[plat::Rand() % 6];
        FlyToward(e, p[0], p[1], 32);
        // Its end first asks for action 2; the burst below replaces it in the same update.
        if (e.Timer() == 0) e.ChangeAction(2);
        break;
    }
    case Straight::Low: Spend(e, e.MoveToward(x + 200.0 * d, y - e.GetZ(), 32), 0.5f); break;
    }
}

void Fly(MyStage& stage, jObject_Effect& e, const MissileRow& row) {
    const double x = e.GetX(), y = e.GetY();
    const int d = e.GetDirection();
    switch (row.own) {
    case Own::ByTarget: FlyByTarget(stage, e, row); break;
    case Own::Back11: e.SetPos(x - 11.0 * d, y); break;
    case Own::Ahead13: e.SetPos(x + 13.0 * d, y); break;
    case Own::Ahead10: e.SetPos(x + 10.0 * d, y); break;
    case Own::ToPoint: FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32); break;
    case Own::Lift:
        if (e.IsFirstFrame() && e.GetFrameDelay() == 5) {
            e.SetPos(x + row.liftX, y + row.liftY);
            e.SetDirection(-1);
        }
        if (e.IsLastFrame()) {
            BeginBurst(e);
            e.Timer() = 800;
        }
        break;
    case Own::Hold3512:
        if (e.IsLastFrame()) {
            BeginBurst(e);
            e.Timer() = 200;
        }
        break;
    case Own::Spiral:
        FlyToward(e, x + 200.0 * d, y, 32);
        e.SetAngle(e.GetAngle() + (d == 1 ? 6.0f : -6.0f));
        if (e.Timer() == 0) Free(e);
        break;
    case Own::Sink:
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            if (!IsCaster(m, e)) continue;
            e.MoveToward(e.GetX() + 30.0 * d, e.GetY() + 30.0, 32);
            const int layer = GroundLayerAt(e.GetX(), e.GetY());
            if (layer == 1 || layer == 2) BeginBurst(e);
        }
        break;
    }
}

void Fan(MyStage& stage, jObject_Effect& e) {
    const double x = e.GetX(), y = e.GetY();
    const int d = e.GetDirection();
    int made = 0;
    for (const FanMissile& f : kFan) {
        jObject_Effect* n = stage.CreateMonsterEffect(e.m_nServerId, f.kind, e.m_nAttack);
        if (!n) continue;
        ++made;
        n->SetPos(x + static_cast<double>(f.dx) * d, y + f.dy);
        n->SetDirection(static_cast<int8_t>(f.facing * d));
        n->m_byTargetKind = 0;
        n->m_nTargetId = -1;
        n->SetAngle(0.0f);
        n->m_fSpeed = 12.0f;
        n->Timer() = 2000;
    }
    if (made < static_cast<int>(sizeof kFan / sizeof kFan[0]))
        g_Log.Write("ProcessEffect: kind 6528 of monster %d made %d of its 7 fan missiles", e.m_nServerId, made);
}

void Flight(MyStage& stage, jObject_Effect& e, const MissileRow& row) {
    KeepLooping(e);
    Fly(stage, e, row);
    if (e.m_nKind == 6528 && e.GetFrame() == 0 && e.Timer() == kFanTimer) Fan(stage, e);
    if (e.Timer() == 0) {
        if (row.atZero == AtZero::Burst) {
            BeginBurst(e);
        } else {
            Free(e);
            if (row.atZero == AtZero::Free6422) g_bEffect6422Active = 0;
        }
    }
    switch (row.turn) {
    case Turn::Zero: e.SetAngle(0.0f); break;
    case Turn::Spin: e.SetAngle(e.GetAngle() + 15.0f); break;
    // Facing left it turns the other way, by 15 a step as well.
    case Turn::SpinWithMonster: e.SetAngle(e.GetAngle() + 15.0f * CasterFacing(e)); break;
    case Turn::None: break;
    }
}

void BurstStep(jObject_Effect& e, const MissileRow& row) {
    StopLooping(e);
    if (row.burst == Burst::AngleZero) e.SetAngle(0.0f);
    if (row.burst != Burst::Fly32Free) {
        if (!HasBurst(e)) Free(e);
        FreeAtLastFrame(e, 0);
        FreeWhenInvisible(e);
    }
    if (row.burst == Burst::Fly32Free || row.burst == Burst::Fly20) {
        e.m_fSpeed = row.burst == Burst::Fly20 ? 20.0f : 32.0f;
        const float moved = e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
        e.Timer() = TruncMissiles(static_cast<float>(e.Timer()) - moved);
        if (e.Timer() < 0) {
            e.Timer() = 0;
            if (row.burst == Burst::Fly32Free) Free(e);
        }
    }
}

}  // namespace

void RunMonsterMissile(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const MissileRow& row = RowOfMissiles(e.m_nKind);
    switch (e.GetAction()) {
    case 0: Flight(*step.stage, e, row); break;
    case 1: BurstStep(e, row); break;
    default: break;
    }
}
