// Effects that play their motion and fade away: the special-skill screen effects 400 and 401
// and the skill effect 1804; and the two-action effects 1632 and 1636, which wait in action 0
// before they play action 1.
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"

namespace {

constexpr float kFadeTimedFades = -20.0f;

// A copy of a set waits its start counter out, plays action 1 once, loops action 2 while its
// timer runs, then fades at the end of that loop's last frame.
void StepScreenCopy(jObject_Effect& e) {
    if (e.m_nLife > 0) {
        --e.m_nLife;
        return;
    }
    switch (e.GetAction()) {
    case 0:
        effstep::StopLooping(e);
        e.ChangeAction(1);
        break;
    case 1:
        if (!e.IsLastFrame() || e.GetFrameDelay() > 0) break;
        effstep::KeepLooping(e);
        e.ChangeAction(2);
        break;
    case 2:
        if (e.Timer() > 0) --e.Timer();
        // A looping action is restarted before its last frame's delay reaches 0.
        if (e.Timer() == 0 && e.IsLastFrame() && e.GetFrameDelay() <= 1) effstep::FadeOut(e, kFadeTimedFades);
        break;
    default: break;
    }
}

void Step1632(jObject_Effect& e) {
    switch (e.GetAction()) {
    case 0:
        if (e.m_nLife > 0)
            --e.m_nLife;
        else
            e.ChangeAction(1);
        break;
    case 1: effstep::FadeAtLastFrame(e, kFadeTimedFades); break;
    default: break;
    }
}

void Step1636(jObject_Effect& e) {
    effstep::StopLooping(e);
    if (e.m_nLife > 0) {
        --e.m_nLife;
        return;
    }
    if (e.Timer() > 0) return;
    e.Timer() = 0;
    if (e.GetAction() != 0)
        effstep::FreeOnLastFrame(e);
    else
        e.ChangeAction(1);
}

}  // namespace

void RunSpecialFade(EffectStep& step) {
    jObject_Effect& e = *step.e;
    if (e.m_nKind == 401) {
        StepScreenCopy(e);
        return;
    }
    effstep::StopLooping(e);
    effstep::FadeAtLastFrame(e, kFadeTimedFades);
}

void RunDelayedTwoAction(EffectStep& step) {
    if (step.e->m_nKind == 1632)
        Step1632(*step.e);
    else
        Step1636(*step.e);
}
