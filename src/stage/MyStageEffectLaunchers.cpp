// Launchers that sit on their caster and release shots at set frames of their action; they end
// as their last frame comes up. The shots take the launcher's timer as the distance to fly.
// Also the follow-up creation that the launchers, the glued and the timed effects share.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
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

namespace {

// Where a shot of the launcher kind appears on a frame, as (dx along the launcher's facing, dy)
// from the owner place; false on a frame that releases none.
bool ShotOffset(int32_t launcher, int frame, double* dx, double* dy) {
    if (launcher == 1571) {
        static constexpr int16_t kOffsets[3][2] = {{-70, 20}, {-10, -10}, {50, -40}};
        if (frame < 1 || frame > 3) return false;
        *dx = kOffsets[frame - 1][0];
        *dy = kOffsets[frame - 1][1];
        return true;
    }
    if (frame == 0) {
        *dx = *dy = 0.0;
        return true;
    }
    if (frame != 2) return false;
    *dx = launcher == 1554 ? 100.0 : 50.0;
    *dy = 0.0;
    return true;
}

void ReleaseLaunchers(MyStage& stage, jObject_Effect& e, double x, double y, int8_t facing) {
    const bool volley = e.m_nKind != 1571;
    const int shotKind = volley ? e.m_nKind + 1 : 1572;
    double dx = 0.0, dy = 0.0;
    if (!ShotOffset(e.m_nKind, e.GetFrame(), &dx, &dy)) return;
    jObject_Effect* shot = CreateOwnerFollowUp(stage, e, shotKind, FollowUpDamage::None).effect;
    if (!shot) return;
    shot->m_nAttack = e.m_nAttack;
    // Only the two-shot launchers hand their shadow's ownership on.
    if (volley) shot->m_byOwnerKind = e.m_byOwnerKind;
    shot->m_byTargetKind = 0;
    shot->SetTargetId(-1);
    shot->m_byHitCount = e.m_byHitCount;
    shot->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    const int8_t d = e.GetDirection();
    shot->SetPos(x + dx * d, y + dy);
    shot->SetDirection(facing);
    shot->SetLoop(false);
    shot->Timer() = e.Timer();
    shot->m_nParam2 = e.Timer();
}

}  // namespace

void RunVolleyLauncher(EffectStep& step) {
    jObject_Effect& e = *step.e;
    double x = 0.0, y = 0.0;
    int8_t facing = 0;
    step.stage->GetOwnerPlace(&e, &x, &y, &facing);
    if (e.GetFrameDelay() == 1) ReleaseLaunchers(*step.stage, e, x, y, facing);
    e.SetPos(x, y);
    effstep::FreeOnLastFrame(e);
}
