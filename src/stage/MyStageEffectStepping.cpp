// The explosion that steps forward in five stages: on the frame-1 tick each stage places the
// next kind 50 pixels further along its facing, and ends with its animation. A stage acts only
// on the updates on which its gate finds what its target kind names; the gate also says through
// whom the next stage is made. The gates and the stages are rows read by one body.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "stage/MyStageEffectAnchoredChains.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

// What one search of a gate looks for. TargetIsMe succeeds without a search when the target is
// the local player and then ends the gate; the others run the stage step for their first match
// and let the gate go on. The owner found by OwnerPlayer makes the next stage; every other
// search makes it through the local player.
enum class FindStepping : uint8_t { TargetIsMe, TargetPlayer, TargetMonster, OwnerPlayer };
enum class OwnerStepping : uint8_t { Any, Me, Other };

struct Search {
    FindStepping find;
    bool armsHit;  // the last stage sets its own hit count back to 1
};

struct GateRow {
    uint8_t targetKind;
    OwnerStepping owner;
    uint8_t count;
    Search searches[3];
};

constexpr GateRow kGates[] = {
    {0, OwnerStepping::Any, 2, {{FindStepping::TargetIsMe, true}, {FindStepping::TargetPlayer, false}}},
    {1, OwnerStepping::Any, 1, {{FindStepping::TargetPlayer, false}}},
    {2, OwnerStepping::Any, 1, {{FindStepping::TargetMonster, true}}},
    {4, OwnerStepping::Me, 3,
     {{FindStepping::TargetIsMe, true}, {FindStepping::TargetPlayer, true}, {FindStepping::TargetMonster, true}}},
    {4, OwnerStepping::Other, 2, {{FindStepping::OwnerPlayer, true}, {FindStepping::TargetMonster, true}}},
};

struct StageRow {
    int16_t kind;
    int16_t next;  // 0: the last stage
};

constexpr StageRow kStages[] = {{1727, 1728}, {1728, 1729}, {1729, 1730}, {1730, 1731}, {1731, 0}};
constexpr double kStageAhead = 50.0;

const GateRow* GateOf(const jObject_Effect& e) {
    const bool mine = e.m_nServerId == g_nMyPlayerIndex;
    for (const GateRow& g : kGates) {
        if (g.targetKind != e.m_byTargetKind) continue;
        if (g.owner == OwnerStepping::Any || (g.owner == OwnerStepping::Me) == mine) return &g;
    }
    return nullptr;
}

const StageRow* StageOf(int32_t kind) {
    for (const StageRow& s : kStages)
        if (s.kind == kind) return &s;
    return nullptr;
}

// One stage step: the next stage on the tick, through the remote caster when there is one and
// through the local player otherwise; then the last stage's hit count and the end.
void StageStep(MyStage& stage, jObject_Effect& e, const StageRow& row, jObject_Player* remote, bool armsHit) {
    if (row.next && AtFrameTick(e, 1, 1)) {
        jObject_Effect* n = nullptr;
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (remote)
            n = stage.CreatePlayerSkillEffect(remote, row.next, remote->m_nSkillAttackValue, 1);
        else if (me && me->m_bActive)
            n = stage.CreateMySkillEffect(me, row.next, me->GetAttackDamage(), 1, 0, 0);
        if (n) {
            n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
            n->SetPos(e.GetX() + e.GetDirection() * kStageAhead, e.GetY());
            n->m_byTargetKind = e.m_byTargetKind;
            n->SetTargetId(e.m_nTargetId);
            n->m_byHitCount = 1;
        }
    }
    if (!row.next && armsHit) e.m_byHitCount = 1;
    FreeAtLastFrame(e, 0);
}

}  // namespace

// A stage whose gate never succeeds neither advances nor ends here; the stall limit of the
// effect step gives its slot back.
void RunSteppingChain(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const StageRow* row = StageOf(e.m_nKind);
    const GateRow* gate = GateOf(e);
    if (!row || !gate) return;
    for (int i = 0; i < gate->count; ++i) {
        const Search& s = gate->searches[i];
        int slot = 0;
        switch (s.find) {
        case FindStepping::TargetIsMe:
            if (e.m_nTargetId != g_nMyPlayerIndex) break;
            StageStep(stage, e, *row, nullptr, s.armsHit);
            return;
        case FindStepping::TargetPlayer:
            if (NextPlayerWithId(e.m_nTargetId, &slot)) StageStep(stage, e, *row, nullptr, s.armsHit);
            break;
        case FindStepping::TargetMonster:
            if (NextMonsterWithId(e.m_nTargetId, &slot)) StageStep(stage, e, *row, nullptr, s.armsHit);
            break;
        case FindStepping::OwnerPlayer:
            if (jObject_Player* p = NextPlayerWithId(e.m_nServerId, &slot))
                StageStep(stage, e, *row, p, s.armsHit);
            break;
        }
    }
}
