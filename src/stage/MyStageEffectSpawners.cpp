// Skill effects whose animation, at one moment, makes the next effect of the skill through the
// effect's owner and puts it in place: combos stepping forward (1535 -> 1536 -> 1537 -> 1538,
// 1888 -> 1889 -> 1890, 1933 -> ... -> 1938), a charge releasing its shot (1884 -> 1885) and
// casts ending in a second effect (1531, 1926, and 2726, which casts the kind stored in it).
// Every spawner makes its own kind + 1; the rows below say when and how it is set up.
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffectSpawners.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/MapMath.h"
#include "world/jProject.h"

namespace {

using namespace effstep;
using mapmath::Trunc;

// How the spawner ends: a fade of -30 as its last frame shows, tested before the spawn; freed
// as its last frame shows after the spawn (looping kept on first); freed with the spawn.
enum class Ending : uint8_t { FadeFirst, FreeOnLast, LoopThenFreeOnLast, FreeWithSpawn };
// What the owner is told before the cast: nothing, the follow-up kind and the skill, or the
// skill alone.
enum class CasterSetUp : uint8_t { None, KindAndSkill, SkillOnly };
// Where the follow-up goes: where it was made (on the owner), on the spawner, or ahead of the
// spawner by the record's reach plus `ahead` along its facing, `up` above it.
enum class PlaceSpawners : uint8_t { AsMade, OnSpawner, Ahead };
enum class Target : uint8_t { None, KindOnly, KindAndId };
// The follow-up's extra-hit pair: left, copied from the spawner, from the record (the extra-hit
// byte and value row `valueRow`), or from the record at the level the local player learned.
enum class HitExtra : uint8_t { None, Copy, Record, Learned };

struct SpawnRow {
    int32_t first, last;  // the spawning kinds
    int8_t frame, delay;  // the trigger; frame -1: the last frame shows
    Ending ending;
    CasterSetUp caster;
    int32_t skill;  // the record's skill; 0: the spawner's own
    PlaceSpawners place;
    int16_t ahead, up;
    int8_t reachRow;  // the row whose value (truncated) adds to the x; -1 none
    Target target;
    HitExtra hitExtra;
    int8_t valueRow;
    int8_t hits;        // the follow-up's hit count; -1 the record's hit-count byte
    int8_t speedRow;    // the launch speed from this row of the record; -1 none
    float speed;        // the speed without that row or record; below 0 left as made
    int8_t timerRow;    // the timer as this row x 50; -1 none
    uint8_t flags;
    float fade;  // a fade given to the follow-up; 0 none
};
// The follow-up takes the spawner's facing; it starts its action 1; another player's spawner
// keeps the follow-up kind in m_nSubTarget.
enum : uint8_t { kTurn = 1, kAction1 = 2, kRemoteKeepsKind = 4 };

constexpr SpawnRow kRowsSpawners[] = {
    {1531, 1531, -1, 0, Ending::FreeWithSpawn, CasterSetUp::None, 32411, PlaceSpawners::Ahead, 100, 0, -1,
     Target::KindAndId, HitExtra::Learned, 3, -1, -1, -1.0f, -1, kAction1, 0.0f},
    {1535, 1537, 2, 1, Ending::FadeFirst, CasterSetUp::None, 31511, PlaceSpawners::OnSpawner, 0, 0, -1, Target::KindOnly,
     HitExtra::Copy, -1, -1, -1, -1.0f, -1, 0, 0.0f},
    {1539, 1541, 2, 1, Ending::FadeFirst, CasterSetUp::None, 31511, PlaceSpawners::OnSpawner, 0, 0, -1, Target::KindOnly,
     HitExtra::Copy, -1, -1, -1, -1.0f, -1, 0, 0.0f},
    {1884, 1884, 7, 2, Ending::LoopThenFreeOnLast, CasterSetUp::KindAndSkill, 0, PlaceSpawners::Ahead, 250, -80, -1,
     Target::KindAndId, HitExtra::Record, 4, -1, 3, -1.0f, 2, kTurn | kRemoteKeepsKind, 0.0f},
    {1888, 1888, 2, 3, Ending::FreeOnLast, CasterSetUp::KindAndSkill, 61103, PlaceSpawners::Ahead, 50, 0, 2, Target::None,
     HitExtra::Record, 4, 2, 3, 0.0f, -1, kTurn, -1.0f},
    {1889, 1889, 2, 3, Ending::FreeOnLast, CasterSetUp::KindAndSkill, 61103, PlaceSpawners::Ahead, 100, 0, 2, Target::None,
     HitExtra::Record, 4, 2, 3, 0.0f, -1, kTurn, -1.0f},
    {1892, 1892, 2, 3, Ending::FreeOnLast, CasterSetUp::KindAndSkill, 61303, PlaceSpawners::Ahead, 170, 0, 2, Target::None,
     HitExtra::Record, 3, 2, -1, 10.0f, -1, kTurn, 0.0f},
    {1893, 1893, 2, 3, Ending::FreeOnLast, CasterSetUp::KindAndSkill, 61303, PlaceSpawners::Ahead, 200, 0, 2, Target::None,
     HitExtra::Record, 3, 2, -1, 10.0f, -1, kTurn, 0.0f},
    {1898, 1899, 4, 2, Ending::FreeOnLast, CasterSetUp::KindAndSkill, 62103, PlaceSpawners::Ahead, 160, 0, 2, Target::None,
     HitExtra::Record, 3, 2, -1, -1.0f, -1, kTurn, 0.0f},
    {1926, 1926, 4, 2, Ending::FreeOnLast, CasterSetUp::SkillOnly, 33110, PlaceSpawners::AsMade, 0, 0, -1, Target::None,
     HitExtra::Record, 2, 3, -1, -1.0f, -1, kTurn, 0.0f},
    {1933, 1937, 2, 3, Ending::FreeOnLast, CasterSetUp::None, 53105, PlaceSpawners::Ahead, 100, 0, 3, Target::None,
     HitExtra::Record, 2, 1, -1, -1.0f, -1, kTurn, 0.0f},
};

const SpawnRow* RowOfSpawners(int32_t kind) {
    for (const SpawnRow& r : kRowsSpawners)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// Value row k of the skill at the effect's level, through the bounded accessor: 0 for a level
// outside 1-40 (the level comes from the network) or a row the record lacks.
float RowSpawners(const jObject_Effect& e, int skill, int k) { return SkillRowValue(skill, k, e.m_bySkillLevel); }

// The owner's cast kind and cast skill, which its later casts take.
template <class Player>
void TellCaster(Player& p, CasterSetUp setUp, int kind, const jObject_Effect& e) {
    if (setUp == CasterSetUp::KindAndSkill) p.m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
    p.m_nCastSkillId = e.m_nSkillId;
    p.m_byCastSkillLevel = e.m_bySkillLevel;
}

void SetUpCaster(MyStage& stage, jObject_Effect& e, const SpawnRow& r, int kind) {
    if (r.caster == CasterSetUp::None) return;
    jObject* owner = FindCharacterOwner(stage, e, OwnerRule::ActiveOrRemote);
    if (!owner) return;
    if (owner == stage.m_pMyPlayer) {
        TellCaster(*stage.m_pMyPlayer, r.caster, kind, e);
        return;
    }
    TellCaster(*static_cast<jObject_Player*>(owner), r.caster, kind, e);
    // Another player's charge keeps the kind it released.
    if (r.flags & kRemoteKeepsKind) e.SetSubTarget(static_cast<int16_t>(kind));
}

// The learned level of the skill when the owner is the local player; -1 otherwise.
int LearnedLevel(const FollowUp& f, int skill) {
    const _SKILL_INFO* learned = f.local ? g_MyInfoState.FindSkill(skill) : nullptr;
    return learned ? learned->cLevel : -1;
}

void SetUp(jObject_Effect& e, const SpawnRow& r, const FollowUp& made) {
    jObject_Effect& f = *made.effect;
    const int skill = r.skill ? r.skill : e.m_nSkillId;
    const SkillDataRec* rec = g_M000011Tbl.Find(skill);
    const int8_t d = e.GetDirection();
    const double x = e.GetX(), y = e.GetY();
    switch (r.hitExtra) {
    case HitExtra::None: break;
    case HitExtra::Copy:
        f.m_byHitExtra = e.m_byHitExtra;
        f.m_fHitExtraValue = e.m_fHitExtraValue;
        break;
    case HitExtra::Record:
        if (!rec) break;
        f.m_byHitExtra = rec->byHitExtra;
        f.m_fHitExtraValue = RowSpawners(e, skill, r.valueRow);
        break;
    case HitExtra::Learned:
        if (const int level = LearnedLevel(made, skill); level >= 0 && rec) {
            f.m_byHitExtra = rec->byHitExtra;
            f.m_fHitExtraValue = SkillRowValue(skill, r.valueRow, level);
        }
        break;
    }
    if (r.speedRow >= 0 && rec)
        f.m_fSpeed = RowSpawners(e, skill, r.speedRow);
    else if (r.speed >= 0.0f)
        f.m_fSpeed = r.speed;
    if (r.flags & kTurn) f.SetDirection(d);
    const int reach = r.reachRow >= 0 && rec ? Trunc(RowSpawners(e, skill, r.reachRow)) : 0;
    if (r.place == PlaceSpawners::OnSpawner) f.SetPos(x, y);
    if (r.place == PlaceSpawners::Ahead) f.SetPos(x + reach + r.ahead * d, y + r.up);
    if (r.target != Target::None) f.m_byTargetKind = e.m_byTargetKind;
    if (r.target == Target::KindAndId) f.SetTargetId(e.m_nTargetId);
    f.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    if (r.flags & kAction1) f.ChangeAction(1);
    if (r.hits >= 0)
        f.m_byHitCount = r.hits;
    else if (rec)
        f.m_byHitCount = static_cast<int8_t>(rec->byHitCount);
    if (r.timerRow >= 0 && rec) f.Timer() = Trunc(RowSpawners(e, skill, r.timerRow) * 50.0f);
    if (r.fade != 0.0f) FadeOut(f, r.fade);
}

bool Triggered(jObject_Effect& e, const SpawnRow& r) {
    return r.frame < 0 ? e.IsLastFrame() : AtFrameTick(e, r.frame, r.delay);
}

void RunSpawner(MyStage& stage, jObject_Effect& e, const SpawnRow& r) {
    if (r.ending == Ending::FadeFirst) FadeOnLastFrame(e, -30.0f);
    if (r.ending == Ending::LoopThenFreeOnLast) KeepLooping(e);
    if (Triggered(e, r)) {
        const int kind = e.m_nKind + 1;
        SetUpCaster(stage, e, r, kind);
        const FollowUp f = CreateOwnerFollowUp(stage, e, kind, FollowUpDamage::CastersNow);
        if (f.effect) SetUp(e, r, f);
        if (r.ending == Ending::FreeWithSpawn) Free(e);
    }
    if (r.ending == Ending::FreeOnLast || r.ending == Ending::LoopThenFreeOnLast) FreeOnLastFrame(e);
}

// Kind 2726 casts the kind it holds in m_nSubTarget at its target pair, as its owner's cast of
// that kind, and hands its own fields on.
void Cast2726(MyStage& stage, jObject_Effect& e) {
    const TargetPairValue t = TargetPair(e.m_nTargetId);
    const int x = Trunc(e.GetX()), y = Trunc(e.GetY());
    jObject_Effect* n = nullptr;
    if (e.m_nServerId == g_nMyPlayerIndex) {
        // The world's local player, only while it is in the world.
        jObject_MyPlayer* me = g_pProject->GetMyPlayer();
        if (me && me->m_bActive)
            n = me->SpawnSkillEffect(t.kind, static_cast<int16_t>(t.id), x, y, 1, e.m_nSkillId, e.m_nSubTarget,
                                     e.m_nCastSerial);
    } else if (jObject_Player* p = jProject::FindPlayerOf(&e)) {
        n = p->CreateTargetEffect(static_cast<uint8_t>(t.kind), static_cast<int16_t>(t.id), x, y, 1, e.m_nSkillId,
                                  e.m_nSubTarget);
    }
    if (n) HandOnToCast(e, *n);
}

}  // namespace

void RunLaunchFollowUps(EffectStep& step) {
    jObject_Effect& e = *step.e;
    if (const SpawnRow* r = RowOfSpawners(e.m_nKind)) {
        RunSpawner(*step.stage, e, *r);
        return;
    }
    if (e.m_nKind == 1894) {
        // The last of the 1892 chain launches nothing; it keeps its skill's hit count.
        if (const SkillDataRec* rec = g_M000011Tbl.Find(61303))
            e.m_byHitCount = static_cast<int8_t>(rec->byHitCount);
        FreeOnLastFrame(e);
        return;
    }
    // 1561, 1585, 1595, 1814, 1816, 2714 and 2726 play once; 2726 casts on its way.
    StopLooping(e);
    if (e.m_nKind == 2726 && AtFrameTick(e, 1, 1)) Cast2726(*step.stage, e);
    FreeAtLastFrame(e);
}
