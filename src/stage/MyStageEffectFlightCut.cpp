// Shots that fly along their facing until the distance in their timer is spent, and effects
// that end as their last frame comes up (before it is ever drawn). Also the follow-up creation
// that the shot launchers and the timed effects share.
#include "core/PlayerIndex.h"
#include "objects/PooledObjectsPending.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/StagePending.h"
#include "world/jProject.h"

FollowUp CreateOwnerFollowUp(MyStage& stage, jObject_Effect& e, int kind, FollowUpDamage damage) {
    const bool now = damage == FollowUpDamage::CastersNow;
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    if (e.m_nServerId == g_nMyPlayerIndex && me && me->m_bActive)
        return {stage.CreateMySkillEffect(me, kind, now ? me->GetAttackDamage() : 0, 1, 0, 0), me, true};
    // The local player is not in the world's player pool: an owner with its id is not found here.
    jObject_Player* p = jProject::FindPlayerOf(&e);
    if (!p) return {nullptr, nullptr, false};
    return {stage.CreatePlayerSkillEffect(p, kind, now ? p->m_nSkillAttackValue : 0, 1), p, false};
}

void RunFlightOrCut(EffectStep& step) {
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 1555:
    case 1557:
    case 1565:
    case 1572:
    case 1784:
        // The point stays 200 ahead, so the move never snaps onto it; a negative timer neither
        // flies nor ends.
        if (e.Timer() > 0) effstep::FlyToward(e, e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
        if (e.Timer() == 0) effstep::FreeOnLastFrame(e);
        break;
    default: effstep::FreeOnLastFrame(e); break;
    }
}
