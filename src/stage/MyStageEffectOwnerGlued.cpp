// Effects glued to their caster while their action plays: 1560 sits on its owner and starts
// one 1561 on the last tick of its first frame; 1952 stands 30 ahead on the side its owner
// faces. Kind 1656 sits on its owner too and makes one 1657 on the last tick of frame 4.
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

void Start1561(MyStage& stage, jObject_Effect& e, double x, double y, int8_t d) {
    jObject_Effect* n = CreateOwnerFollowUp(stage, e, 1561, FollowUpDamage::None).effect;
    if (!n) return;
    n->m_nAttack = e.m_nAttack;
    n->m_byTargetKind = 0;
    n->SetTargetId(-1);
    n->m_byHitCount = e.m_byHitCount;
    n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    n->SetPos(x, y);
    n->SetDirection(d);
    n->m_byHitExtra = e.m_byHitExtra;
    n->m_fHitExtraValue = e.m_fHitExtraValue;
    n->SetLoop(false);
    n->Timer() = e.Timer();
    n->m_nParam2 = e.Timer();
}

void Make1657(MyStage& stage, jObject_Effect& e, double x, double y, int8_t d) {
    jObject_Effect* n = CreateOwnerFollowUp(stage, e, 1657, FollowUpDamage::None).effect;
    if (!n) return;
    n->m_nAttack = e.m_nAttack;
    n->m_byHitCount = e.m_byHitCount;
    n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    n->SetPos(x, y);
    n->SetDirection(d);
    n->SetLoop(false);
}

}  // namespace

void RunOwnerGlued(EffectStep& step) {
    jObject_Effect& e = *step.e;
    double x = 0.0, y = 0.0;
    int8_t d = 0;
    if (e.m_nKind == 1952) {
        effstep::StopLooping(e);
        step.stage->GetOwnerPlace(&e, &x, &y, &d);
        e.SetPos(x + 30.0 * d, y);
        effstep::FreeAtLastFrame(e);
        return;
    }
    step.stage->GetOwnerPlace(&e, &x, &y, &d);
    if (e.GetFrame() == 0 && e.GetFrameDelay() == 1) Start1561(*step.stage, e, x, y, d);
    e.SetPos(x, y);
    effstep::FreeOnLastFrame(e);
}

void RunOwnerBoundFollowUp(EffectStep& step) {
    jObject_Effect& e = *step.e;
    double x = 0.0, y = 0.0;
    int8_t ownerFacing = 0;
    step.stage->GetOwnerPlace(&e, &x, &y, &ownerFacing);
    // The follow-up faces the way this effect faces, not its owner.
    const int8_t d = e.GetDirection();
    if (e.GetFrame() == 4 && e.GetFrameDelay() == 1) Make1657(*step.stage, e, x, y, d);
    e.SetPos(x, y);
    effstep::FreeOnLastFrame(e);
}
