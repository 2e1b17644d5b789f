// The two chains held ahead of a player (the local one or another in sight): each effect goes
// back in front of its player every update, hands over to the next kind of its chain on the
// frame-1 tick and ends with its animation. And the two kinds that give their caster's body its
// full opacity back as they end. One row per chain kind; the body reads it.
#include "stage/MyStageEffectAnchoredChains.h"

#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

template <typename Pool>
auto NextActiveWithId(Pool& pool, int id, int* slot) -> decltype(pool.Get(0)) {
    for (; *slot < Pool::kSize; ++*slot) {
        auto* o = pool.Get(*slot);
        if (o && o->m_bActive && o->m_nServerId == id) {
            ++*slot;
            return o;
        }
    }
    return nullptr;
}

}  // namespace

jObject_Player* NextPlayerWithId(int id, int* slot) {
    return g_pProject ? NextActiveWithId(g_pProject->m_Players, id, slot) : nullptr;
}
jObject_Monster* NextMonsterWithId(int id, int* slot) {
    return g_pProject ? NextActiveWithId(g_pProject->m_Monsters, id, slot) : nullptr;
}

namespace {

using namespace effstep;

// What the local branch asks of the target id: the local player's id, or none at all.
enum class Cond : uint8_t { TargetIsMe, NoTarget };
// When the remote branch is taken instead: for the target kinds outside the local ones, or
// under a local target kind whose condition fails.
enum class Remote : uint8_t { OtherTargetKinds, ConditionFails };
// What a local follow-up is handed besides the skill: the target and the extra hit, or nothing.
enum class HandOn : uint8_t { SkillAndTarget, SkillOnly };

struct AnchorRow {
    int16_t kind;
    uint8_t localKinds;  // bit k set: target kind k takes the local branch
    Cond cond;
    Remote remote;
    int16_t dx, dy;  // ahead of the player along its facing, and down
    int16_t next;    // the kind handed over to at the frame-1 tick; 0 for none
    HandOn handOn;
    bool onMeFirst;  // placed before the local player first, whatever the target kind
};

constexpr uint8_t kKinds024 = 1 << 0 | 1 << 2 | 1 << 4;
constexpr uint8_t kKinds02 = 1 << 0 | 1 << 2;

constexpr AnchorRow kAnchors[] = {
    {1713, kKinds024, Cond::TargetIsMe, Remote::OtherTargetKinds, 150, -60, 1714, HandOn::SkillAndTarget, false},
    {1714, kKinds024, Cond::NoTarget, Remote::OtherTargetKinds, 190, 0, 0, HandOn::SkillAndTarget, false},
    {1715, kKinds02, Cond::TargetIsMe, Remote::ConditionFails, 100, 5, 1716, HandOn::SkillOnly, false},
    {1716, kKinds02, Cond::NoTarget, Remote::ConditionFails, 135, -195, 1717, HandOn::SkillOnly, false},
    {1717, kKinds02, Cond::NoTarget, Remote::ConditionFails, 170, 5, 1718, HandOn::SkillOnly, false},
    {1718, kKinds02, Cond::NoTarget, Remote::ConditionFails, 205, -195, 1719, HandOn::SkillOnly, true},
    {1719, kKinds02, Cond::NoTarget, Remote::ConditionFails, 220, 5, 0, HandOn::SkillOnly, false},
};

const AnchorRow* AnchorOf(int32_t kind) {
    for (const AnchorRow& r : kAnchors)
        if (r.kind == kind) return &r;
    return nullptr;
}

enum class Branch : uint8_t { None, Local, Remote };

Branch BranchOf(const AnchorRow& row, const jObject_Effect& e) {
    const uint8_t tk = e.m_byTargetKind;
    const bool localKind = tk < 8 && ((row.localKinds >> tk) & 1);
    if (!localKind) return row.remote == Remote::OtherTargetKinds ? Branch::Remote : Branch::None;
    const bool holds = row.cond == Cond::TargetIsMe ? e.m_nTargetId == g_nMyPlayerIndex : e.m_nTargetId == -1;
    if (holds) return Branch::Local;
    return row.remote == Remote::ConditionFails ? Branch::Remote : Branch::None;
}

// The local player when the stage has one that is active.
jObject_MyPlayer* ActiveMe(MyStage& stage) {
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    return me && me->m_bActive ? me : nullptr;
}

void LocalBranch(MyStage& stage, jObject_Effect& e, const AnchorRow& row) {
    jObject_MyPlayer* me = ActiveMe(stage);
    if (!me) return;
    AnchorAhead(e, *me, row.dx, row.dy);
    if (!row.next || !AtFrameTick(e, 1, 1)) return;
    jObject_Effect* n = stage.CreateMySkillEffect(me, row.next, me->GetAttackDamage(), 1, 0, 0);
    if (!n) return;
    n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    if (row.handOn == HandOn::SkillAndTarget) {
        n->SetTargetId(e.m_nTargetId);
        n->m_byTargetKind = e.m_byTargetKind;
        n->m_byHitExtra = 1;
    }
    n->m_byHitCount = 1;
}

// Every player carrying the target id, not only the first: each places the effect and, on the
// tick, makes a follow-up in its own name.
void RemoteBranch(MyStage& stage, jObject_Effect& e, const AnchorRow& row) {
    const bool tick = row.next && AtFrameTick(e, 1, 1);
    int slot = 0;
    while (jObject_Player* p = NextPlayerWithId(e.m_nTargetId, &slot)) {
        AnchorAhead(e, *p, row.dx, row.dy);
        if (!tick) continue;
        jObject_Effect* n = stage.CreatePlayerSkillEffect(p, row.next, p->m_nSkillAttackValue, 1);
        if (!n) continue;
        n->SetSkill(p->m_nCastSkillId, p->m_byCastSkillLevel);
        n->SetTargetId(e.m_nTargetId);
        n->m_byTargetKind = e.m_byTargetKind;
        n->m_byHitCount = 1;
    }
}

// Kinds 1720 and 1721: at the last frame the effect ends and its owner is fully shown again.
void RestoreOwnerOpacity(MyStage& stage, jObject_Effect& e) {
    if (!e.IsLastFrame()) return;
    FadeOut(e, -20.0f);
    Free(e);
    if (e.m_nServerId == g_nMyPlayerIndex) {
        if (stage.m_pMyPlayer) stage.m_pMyPlayer->m_fAlpha = 255.0f;
        return;
    }
    int slot = 0;
    while (jObject_Player* p = NextPlayerWithId(e.m_nServerId, &slot)) p->m_fAlpha = 255.0f;
}

}  // namespace

void RunPlayerChain(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const AnchorRow* row = AnchorOf(e.m_nKind);
    if (!row) {
        RestoreOwnerOpacity(stage, e);
        return;
    }
    if (row->onMeFirst)
        if (jObject_MyPlayer* me = ActiveMe(stage)) AnchorAhead(e, *me, row->dx, row->dy);
    switch (BranchOf(*row, e)) {
    case Branch::Local: LocalBranch(stage, e, *row); break;
    case Branch::Remote: RemoteBranch(stage, e, *row); break;
    case Branch::None: break;
    }
    FadeAndFreeOnLastFrame(e, -20.0f);
}
