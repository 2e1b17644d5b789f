// The interpreter of the hand-over rows: the body steps, the moments, who casts the follow-up
// and the set-up steps the follow-up gets.
#include "stage/MyStageEffectHandOverSteps.h"

#include <cmath>
#include <limits>

#include "core/PlayerIndex.h"
#include "core/Vec3.h"
#include "data/M000011Tbl.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace handover {

// Runs an effect by table rows. RunChain takes the first row of the effect's kind and walks its
// body steps; at a spawn step SpawnAll asks Holds about every row of that kind, and Make picks the
// caster or casters for each row that holds. MakeFor then creates the follow-up, either through
// the stage or through the owner's own cast, and ApplySetUp fills it in step by step. The Context
// carries the owner's place between steps, so a row using PlaceFromOwner needs ReadOwnerPlace
// earlier in its body.
int TruncOrZero(double v) {
    // The range is tested on the double because casting a value an int cannot hold is undefined.
    // Both limits count as outside: 2147483646.9 gives 2147483646, while 2147483647.0 gives 0.
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
    return static_cast<int>(v);
}

namespace {

// A character that makes a follow-up: the local player or a remote one.
struct CasterHandOverSteps {
    // At most one of the two pointers is set, and the accessors look at the local player first.
    // Apart from Object and the tests, they dereference p when me is null, so an empty caster must
    // be turned away first, as MakeFor does.
    jObject_MyPlayer* me = nullptr;
    jObject_Player* p = nullptr;
    jObject* Object() const { return me ? static_cast<jObject*>(me) : p; }
    explicit operator bool() const { return me || p; }
    bool Local() const { return me != nullptr; }
    int AttackValue() const { return me ? me->GetAttackDamage() : p->m_nSkillAttackValue; }
    // Returns a reference into the player, so OwnerCast can write the charge through it and the
    // set-up steps read the new value afterwards.
    uint8_t& Charge() const { return me ? me->m_byChargeLevel : p->m_byChargeLevel; }
    int8_t TargetMode() const { return me ? me->m_chSkillTargetKind : p->m_chSkillTargetKind; }
    // An index outside 0 to 5 gives -1, the same value as no target.
    int16_t Target(int i) const {
        if (i < 0 || i >= 6) return -1;
        return me ? me->m_asSkillTargetId[i] : p->m_asSkillTargetId[i];
    }
    // For the local player this is the field ReportMonsterHit puts into its hit report, so
    // clearing it also changes later reports.
    void ClearPending() const { (me ? me->m_sSkillEffectKind : p->m_sSkillEffectKind) = 0; }
    // The kind, skill and level of the next cast: what the player's skill-effect spawner reads.
    void SetCast(int kind, int32_t skill, uint8_t level) const {
        if (me) {
            me->m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
            me->m_nSkillID = skill;
            me->m_chSkillLevel = static_cast<int8_t>(level);
        } else {
            p->m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
            p->m_nSkillID = skill;
            p->m_chSkillLevel = static_cast<int8_t>(level);
        }
    }
};

// The result tests false when there is no local player, or when an active one is asked for and it
// is not active.
CasterHandOverSteps Mine(MyStage& stage, bool mustBeActive) {
    CasterHandOverSteps c;
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    if (me && (me->m_bActive || !mustBeActive)) c.me = me;
    return c;
}
// An owner that is not found leaves the caster empty, and MakeFor then makes nothing.
CasterHandOverSteps RemoteOwner(const jObject_Effect& e) {
    CasterHandOverSteps c;
    c.p = jProject::FindPlayerOf(&e);
    return c;
}

// What one spawn knows: the effect, its place and facing as the spawn begins, and the owner's
// place when a body step read it.
struct Context {
    MyStage& stage;
    jObject_Effect& e;
    // Until ReadOwnerPlace has run these stay at (0, 0) facing right, and PlaceFromOwner would
    // count from there.
    double ox = 0.0, oy = 0.0;
    int8_t od = 1;
};

// Skill 0 stands for the effect's own skill. The set-up steps test this record before reading a
// value row, so a missing record leaves the follow-up's field as it was.
const SkillDataRec* RecordOf(const jObject_Effect& e, int32_t skill) {
    return g_M000011Tbl.Find(skill ? skill : e.m_nSkillId);
}
float RowOfHandOverSteps(const jObject_Effect& e, int32_t skill, int row) {
    return SkillRowValue(skill ? skill : e.m_nSkillId, row, e.m_bySkillLevel);
}

// The target of a follow-up from its caster's target mode and fourth target: mode 4 aims at the
// nearest of a monster's (10000 and above) or a player's id and keeps the target without one.
void TargetFromCaster(jObject_Effect& f, const CasterHandOverSteps& c) {
    // With mode 4, target 10023 becomes kind 4 with id 23, target 23 becomes kind 4 with id 23
    // too, and target -1 changes nothing. Any other mode is copied with its target as it stands,
    // even -1.
    const int8_t mode = c.TargetMode();
    const int16_t t = c.Target(3);
    if (mode != 4) {
        f.m_byTargetKind = static_cast<uint8_t>(mode);
        f.SetTargetId(t);
    } else if (t >= 10000) {
        f.m_byTargetKind = 4;
        f.SetTargetId(static_cast<int16_t>(t - 10000));
    } else if (t >= 0) {
        f.m_byTargetKind = 4;
        f.SetTargetId(t);
    }
}

// The follow-up flies to a point (charge - 1) × 100 + 250 pixels ahead (s = 1) or behind of the
// effect or the caster, along the base's height; the flight length is its timers and life.
void FlyToChargePoint(jObject_Effect& f, const Context& c, const CasterHandOverSteps& caster, int s, bool fromCaster) {
    jObject* base = fromCaster ? caster.Object() : &c.e;
    const int8_t d = base->GetDirection();
    // Charge 1 reaches 250 pixels, charge 3 reaches 450 and charge 0 reaches 150. The cast to int
    // keeps the subtraction signed.
    const int reach = (static_cast<int>(caster.Charge()) - 1) * 100 + 250;
    f.m_fTargetX = static_cast<float>(base->GetX() + static_cast<double>(s * d * reach));
    f.m_fTargetY = static_cast<float>(base->GetY());
    f.m_fStartX = static_cast<float>(f.GetX());
    f.m_fStartY = static_cast<float>(f.GetY());
    // The length is horizontal only and is measured from where the follow-up stands now: from x
    // 100 to 350.7 gives 250. Set-up steps that place it must therefore come before this one in
    // the row.
    f.m_nLife = f.Timer() = f.m_nParam2 = TruncOrZero(std::fabs(f.GetX() - f.m_fTargetX));
    Vec3 v{static_cast<float>(f.m_fTargetX - f.GetX()), static_cast<float>(f.m_fTargetY - f.GetY()), 0.0f};
    // A point on the follow-up itself gives no direction: straight along its facing.
    if (v.x == 0.0f && v.y == 0.0f)
        v = Vec3{static_cast<float>(f.GetDirection()), 0.0f, 0.0f};
    else
        Vec3Normalize(&v);
    f.SetMoveDirection(v.x, v.y, v.z);
}

// Steps run in row order and a later one overwrites or builds on an earlier one, so the order in
// the table matters. The caster must not be empty.
void ApplySetUp(const Context& c, const ChainRow& row, jObject_Effect& f, const CasterHandOverSteps& caster) {
    jObject_Effect& e = c.e;
    // Read once before the first step, so every step of the row starts from the same place and
    // facing of the effect.
    const double x = e.GetX(), y = e.GetY();
    const int8_t d = e.GetDirection();
    jObject& who = *caster.Object();
    for (const SetUp& s : row.setUp) {
        // End is 0, so the unfilled, zeroed tail of a row's array stops the loop; a row that uses
        // all its slots ends with the array.
        if (s.op == Op::End) break;
        if ((s.who == Who::Local && !caster.Local()) || (s.who == Who::Remote && caster.Local())) continue;
        switch (s.op) {
        case Op::End: break;
        case Op::CopySkill: f.SetSkill(e.m_nSkillId, e.m_bySkillLevel); break;
        case Op::CopyHitExtra: f.m_byHitExtra = e.m_byHitExtra; break;
        case Op::CopyHitExtraValue: f.m_fHitExtraValue = e.m_fHitExtraValue; break;
        case Op::CopyHits: f.m_byHitCount = e.m_byHitCount; break;
        case Op::CopyAttack: f.m_nAttack = e.m_nAttack; break;
        case Op::CopyTargetKind: f.m_byTargetKind = e.m_byTargetKind; break;
        case Op::CopyTargetId: f.SetTargetId(e.m_nTargetId); break;
        case Op::CopySpeed: f.m_fSpeed = e.m_fSpeed; break;
        case Op::Hits: f.m_byHitCount = static_cast<int8_t>(s.a); break;
        case Op::TargetKind: f.m_byTargetKind = static_cast<uint8_t>(s.a); break;
        case Op::TargetId: f.SetTargetId(static_cast<int16_t>(s.a)); break;
        case Op::Timer: f.Timer() = s.a; break;
        case Op::Speed: f.m_fSpeed = static_cast<float>(s.a); break;
        case Op::UnitScale: f.SetScale(1.0f); break;
        case Op::FadeOut: effstep::FadeOut(f, static_cast<float>(s.a)); break;
        case Op::NoLoop: f.SetLoop(false); break;
        case Op::NoFade: f.m_bFade = 0; break;
        case Op::NoFadeStep: f.m_fFadeStep = 0.0f; break;
        // An a of -1 turns the follow-up against the effect's facing, 1 keeps it.
        case Op::FaceSpawner: f.SetDirection(static_cast<int8_t>(s.a * d)); break;
        case Op::FaceCaster: f.SetDirection(who.GetDirection()); break;
        // With a = 40 and b = -10, an effect at (300, 200) facing left puts the follow-up at (260,
        // 190).
        case Op::PlaceFromEffect: f.SetPos(x + static_cast<double>(s.a * d), y + s.b); break;
        case Op::PlaceFromCaster:
            f.SetPos(who.GetX() + static_cast<double>(s.a * who.GetDirection()), who.GetY() + s.b);
            break;
        case Op::PlaceFromOwner: f.SetPos(c.ox + static_cast<double>(s.a * c.od), c.oy + s.b); break;
        case Op::TimerByCharge: f.Timer() = caster.Charge() * s.a; break;
        case Op::TargetOfCaster: TargetFromCaster(f, caster); break;
        case Op::RecordHitExtra:
            if (const SkillDataRec* r = RecordOf(e, s.a)) f.m_byHitExtra = r->byHitExtra;
            break;
        case Op::RecordHits:
            if (const SkillDataRec* r = RecordOf(e, s.a)) f.m_byHitCount = static_cast<int8_t>(r->byHitCount);
            break;
        case Op::RecordSpeed:
            if (RecordOf(e, s.a)) f.m_fSpeed = RowOfHandOverSteps(e, s.a, s.b);
            break;
        case Op::RecordHitValue:
            if (RecordOf(e, s.a)) f.m_fHitExtraValue = RowOfHandOverSteps(e, s.a, s.b);
            break;
        case Op::RecordTimer50:
            // The product is truncated, not the row value: 1.5 gives 75, where truncating first
            // would give 50.
            if (RecordOf(e, s.a)) f.Timer() = TruncOrZero(RowOfHandOverSteps(e, s.a, s.b) * 50.0);
            break;
        case Op::AimFromCaster:
            if (g_pProject)
                g_pProject->AimAtTarget(static_cast<float>(who.GetX()), static_cast<float>(who.GetY() + 50.0), 100.0f,
                                        35.0f, who.GetDirection(), &f, 500.0f);
            break;
        case Op::FlyToChargePoint: FlyToChargePoint(f, c, caster, s.a, s.b != 0); break;
        }
    }
}

// Only follow-ups made by Create take this value; the owner casts do not pass the row's attack on.
int AttackFor(const ChainRow& row, const jObject_Effect& e, const CasterHandOverSteps& c) {
    switch (row.attack) {
    case Attack::Caster: return c.AttackValue();
    case Attack::Zero: return 0;
    case Attack::Effect: return e.m_nAttack;
    }
    return 0;
}

jObject_Effect* Create(MyStage& stage, const CasterHandOverSteps& c, int kind, int attack) {
    return c.me ? stage.CreateMySkillEffect(c.me, kind, attack, 1, 0, 0)
                : stage.CreatePlayerSkillEffect(c.p, kind, attack, 1);
}

// The owner's own cast of the row's kind: the cast kind and skill go to the owner first, then
// its skill-effect spawner makes the follow-up with the target pair.
jObject_Effect* OwnerCast(const Context& c, const ChainRow& row, const CasterHandOverSteps& owner) {
    jObject_Effect& e = c.e;
    owner.SetCast(row.followUp, e.m_nSkillId, e.m_bySkillLevel);
    const bool atTarget = row.maker == Maker::TargetCast;
    // Must come before the remote cast below, which passes the effect's sub target on. A local
    // cast sends the sub target the effect already has.
    if (!atTarget && !owner.Local()) e.SetSubTarget(static_cast<int16_t>(row.followUp));
    // The charge changes only when the skill has a record. The value loses its fraction, so 3.9
    // stores 3, and only its low byte is kept.
    if (row.chargeSkill && g_M000011Tbl.Find(row.chargeSkill))
        owner.Charge() = static_cast<uint8_t>(TruncOrZero(SkillRowValue(row.chargeSkill, 2, e.m_bySkillLevel)));
    // Kind 0 with id -1 is the pair for no target, and a row with Pair::None casts with it.
    effstep::TargetPairValue pair{0, -1};
    if (row.pair == Pair::OfTarget) {
        pair = effstep::TargetPair(e.m_nTargetId);
    } else if (row.pair == Pair::OfCasterTarget) {
        const int8_t mode = owner.TargetMode();
        const int16_t t = owner.Target(0);
        // Only a mode 4 target that is not negative needs TargetPair to work out its kind; a
        // negative one keeps mode 4 and its id.
        if (mode != 4)
            pair = {mode, t};
        else
            pair = t < 0 ? effstep::TargetPairValue{4, t} : effstep::TargetPair(t);
    }
    jObject& o = *owner.Object();
    // A target cast starts 50 pixels ahead of the owner: at x 400.8 facing left it gives 400 - 50
    // = 350. The other cast starts at the effect itself.
    const int x = atTarget ? TruncOrZero(o.GetX()) + 50 * o.GetDirection() : TruncOrZero(e.GetX());
    const int y = TruncOrZero(atTarget ? o.GetY() : e.GetY());
    const auto id = static_cast<int16_t>(pair.id);
    if (owner.Local()) {
        // The cast from the effect goes through the world's local player; the one at the
        // target through the owner itself.
        jObject_MyPlayer* w = atTarget ? owner.me : (g_pProject ? g_pProject->GetMyPlayer() : nullptr);
        // Without a player to cast through there is no follow-up, and MakeFor skips the set-up
        // steps.
        if (!w) return nullptr;
        return atTarget ? w->SpawnSkillEffect(pair.kind, id, x, y, 0, 0, 0, 0)
                        : w->SpawnSkillEffect(pair.kind, id, x, y, 0, e.m_nSkillId, e.m_nSubTarget, e.m_nCastSerial);
    }
    return atTarget ? owner.p->CreateTargetEffect(static_cast<uint8_t>(pair.kind), id, x, y, 0, 0, 0)
                    : owner.p->CreateTargetEffect(static_cast<uint8_t>(pair.kind), id, x, y, 1, e.m_nSkillId,
                                                  e.m_nSubTarget);
}

void MakeFor(const Context& c, const ChainRow& row, const CasterHandOverSteps& caster) {
    if (!caster) return;
    jObject_Effect* f = row.maker == Maker::OwnerCast || row.maker == Maker::TargetCast
                            ? OwnerCast(c, row, caster)
                            : Create(c.stage, caster, row.followUp, AttackFor(row, c.e, caster));
    if (f) ApplySetUp(c, row, *f, caster);
    // Cleared even when no follow-up came out, but not for an empty caster, which returned above.
    if (row.clearsPending) caster.ClearPending();
}

void Make(const Context& c, const ChainRow& row) {
    jObject_Effect& e = c.e;
    const bool mine = e.m_nServerId == g_nMyPlayerIndex;
    switch (row.maker) {
    case Maker::EveryHolder:
        // A local effect never falls back to the remote players here: without an active local
        // player nothing is made.
        if (mine) {
            // The local player is not looked for among the remote players.
            MakeFor(c, row, Mine(c.stage, true));
            return;
        }
        if (!g_pProject) return;
        // There is no early exit, so each active remote player with the effect's owner id makes a
        // follow-up of its own.
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (!p || !p->m_bActive || p->m_nServerId != e.m_nServerId) continue;
            CasterHandOverSteps one;
            one.p = p;
            MakeFor(c, row, one);
        }
        return;
    case Maker::MineOrFound: MakeFor(c, row, mine ? Mine(c.stage, true) : RemoteOwner(e)); return;
    case Maker::OwnerOrFound:
    case Maker::OwnerCast:
    case Maker::TargetCast: {
        // Unlike MineOrFound, a local effect whose player is missing or inactive goes on to the
        // remote search.
        const CasterHandOverSteps me = mine ? Mine(c.stage, true) : CasterHandOverSteps{};
        MakeFor(c, row, me ? me : RemoteOwner(e));
        return;
    }
    }
}

// This is more than a test: Arrival moves the effect and Spent changes its action. Calling it
// again in the same update would move the effect twice or miss the moment.
bool Holds(jObject_Effect& e, const ChainRow& row) {
    switch (row.moment) {
    case Moment::Tick: return effstep::AtFrameTick(e, row.n, row.d);
    case Moment::LastFrame: return e.IsLastFrame();
    case Moment::LastFrameOut: return e.IsLastFrame() && e.GetFrameDelay() <= 0;
    case Moment::Marker: return effstep::AtFrameMarker(e, row.n);
    case Moment::Arrival:
        // The step comes first in the condition, so the effect keeps moving even when it has no
        // hits left.
        if (!e.StepToTarget() || e.m_byHitCount <= 0) return false;
        // With the hits at 0 the moment cannot hold again, so one arrival gives one follow-up. A
        // second Arrival row of the same kind would not hold after the first.
        e.m_byHitCount = 0;
        return true;
    case Moment::Spent:
        if (e.Timer() != 0) return false;
        if (e.GetAction() != 0) {
            // In any other action the follow-up has already been made or is not due, so the effect
            // only plays out and is freed.
            effstep::FreeAtLastFrame(e, 1);
            return false;
        }
        e.ChangeAction(1);
        // Zeroed after the action change, so the next update passes the timer test and reaches the
        // branch that plays the action out.
        e.Timer() = 0;
        // Art without a second action would stay in action 0 and cast on every update.
        if (e.GetAction() == 0) effstep::Free(e);
        return true;
    }
    return false;
}

// Every row of the kind whose moment holds makes its follow-up; true when one held.
bool SpawnAll(Context& c, const ChainRow* rows, int count) {
    bool held = false;
    for (int i = 0; i < count; ++i) {
        // The kind is compared first because Holds may change the effect; rows of other kinds must
        // not reach it.
        if (rows[i].kind != c.e.m_nKind || !Holds(c.e, rows[i])) continue;
        // Set before the caster is looked for, so SpawnThenFree frees the effect even when nobody
        // could make the follow-up.
        held = true;
        Make(c, rows[i]);
    }
    return held;
}

}  // namespace

bool RunChain(EffectStep& step, const ChainRow* rows, int count) {
    jObject_Effect& e = *step.e;
    const ChainRow* row = nullptr;
    // Only the first row's body counts. Further rows of the kind add moments, makers and set-up
    // steps, and their bodies are not run.
    for (int i = 0; i < count && !row; ++i)
        if (rows[i].kind == e.m_nKind) row = &rows[i];
    if (!row) return false;
    Context c{*step.stage, e};
    for (const BodyStep& s : row->body) {
        switch (s.what) {
        case Do::End: return true;
        case Do::StopLooping: effstep::StopLooping(e); break;
        case Do::KeepLooping: effstep::KeepLooping(e); break;
        case Do::FreeWhenInvisible: effstep::FreeWhenInvisible(e); break;
        case Do::FadeOnLastFrame: effstep::FadeOnLastFrame(e, static_cast<float>(s.a)); break;
        case Do::FreeAtLastFrame: effstep::FreeAtLastFrame(e, s.a); break;
        case Do::FreeOnLastFrame: effstep::FreeOnLastFrame(e); break;
        case Do::ReadOwnerPlace: c.stage.GetOwnerPlace(&e, &c.ox, &c.oy, &c.od); break;
        case Do::FollowOwner: effstep::FollowOwner(c.stage, e, s.a, s.b); break;
        case Do::FollowOwnerOrFound:
            // When no owner is found the effect stays where it is.
            if (jObject* o = FindCharacterOwner(c.stage, e, OwnerRule::ActiveOrRemote))
                e.SetPos(o->GetX() + s.a, o->GetY() + s.b);
            break;
        case Do::Spawn: SpawnAll(c, rows, count); break;
        case Do::SpawnThenFree:
            if (SpawnAll(c, rows, count)) effstep::Free(e);
            break;
        case Do::StandAheadOfOwner: {
            double x = 0.0, y = 0.0;
            int8_t d = 0;
            c.stage.GetOwnerPlace(&e, &x, &y, &d);
            // The offset follows the effect's own facing, not the owner's: a = 30 with the owner
            // at x 500 and the effect facing left gives 470.
            e.SetPos(x + static_cast<double>(s.a * e.GetDirection()), y);
            break;
        }
        case Do::SpendFlight:
            if (e.Timer() != 0) {
                const Vec3 t = e.GetTarget();
                effstep::FlyToward(e, static_cast<double>(TruncOrZero(t.x)), static_cast<double>(TruncOrZero(t.y)), 32);
                // While the flight runs, the steps after it, Spawn included, wait for a later
                // update. On the update that brings the timer to 0 they run at once.
                if (e.Timer() != 0) return true;
            }
            break;
        }
    }
    return true;
}

}  // namespace handover
