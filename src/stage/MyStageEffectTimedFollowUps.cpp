// Effects that play once and make one follow-up at a set moment of their action: 1767 makes
// 1768 on frame 5, 1757 makes 1756 on frame 2, 1755 makes 1757 as its last frame runs out and
// ends with it. The follow-up carries the caster's damage of that moment.
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

enum class FromX : uint8_t { Effect, Caster };

struct TimedRow {
    int32_t kind, followUp;
    int frame, delay;  // frame -1: the moment the last frame has run out
    FromX from;
    int16_t dxLocal, dxRemote, dy;
    int8_t hits;
};

constexpr TimedRow kRowsTimedFollowUps[] = {
    {1767, 1768, 5, 4, FromX::Effect, 40, 20, 0, 2},
    {1757, 1756, 2, 1, FromX::Caster, 40, 40, -20, 1},
    {1755, 1757, -1, 0, FromX::Effect, 200, 200, -20, 1},
};

void MakeFollowUpTimedFollowUps(MyStage& stage, jObject_Effect& e, const TimedRow& r) {
    const FollowUp f = CreateOwnerFollowUp(stage, e, r.followUp, FollowUpDamage::CastersNow);
    if (!f.effect) return;
    const int8_t d = e.GetDirection();
    const double x = r.from == FromX::Caster ? f.caster->GetX() : e.GetX();
    f.effect->SetPos(x + static_cast<double>((f.local ? r.dxLocal : r.dxRemote) * d), e.GetY() + r.dy);
    f.effect->SetDirection(d);
    f.effect->m_byTargetKind = 0;
    f.effect->SetTargetId(-1);
    f.effect->m_byHitCount = r.hits;
    f.effect->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    f.effect->Timer() = e.Timer();
    f.effect->m_bFade = 0;
    f.effect->m_fFadeStep = 0.0f;
    f.effect->m_fSpeed = 0.0f;
    f.effect->SetScale(1.0f);
}

}  // namespace

void RunTimedFollowUp(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const TimedRow* row = nullptr;
    for (const TimedRow& r : kRowsTimedFollowUps)
        if (r.kind == e.m_nKind) row = &r;
    if (!row) return;
    effstep::StopLooping(e);
    if (row->frame < 0) {
        if (!e.IsLastFrame() || e.GetFrameDelay() > 0) return;
        MakeFollowUpTimedFollowUps(*step.stage, e, *row);
        effstep::Free(e);
        return;
    }
    if (e.GetFrame() == row->frame && e.GetFrameDelay() == row->delay) MakeFollowUpTimedFollowUps(*step.stage, e, *row);
    effstep::FreeAtLastFrame(e);
}
