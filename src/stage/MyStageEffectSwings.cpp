// The graded attack swings: they stand ahead of their owner by their speed along their own
// facing, fade in while their action plays and out on its last frame, and end at alpha 0.
#include <algorithm>

#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

void RunAttackSwing(EffectStep& step) {
    jObject_Effect& e = *step.e;
    double x = 0.0, y = 0.0;
    int8_t ownerFacing = 0;
    step.stage->GetOwnerPlace(&e, &x, &y, &ownerFacing);
    e.SetPos(x, y);
    e.MoveBy(static_cast<double>(e.GetDirection() * e.m_fSpeed), 0.0);
    if (!e.IsLastFrame()) {
        e.m_fAlpha = std::max(e.GetAlpha() + 40.0f, 0.0f);
        return;
    }
    e.m_fAlpha = std::max(e.GetAlpha() - 14.0f, 0.0f);
    if (e.GetAlpha() <= 0.0f) effstep::Free(e);
}
