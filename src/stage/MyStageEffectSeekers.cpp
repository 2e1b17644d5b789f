// Effects that head for a stored point: the shard 1821 flies there and bursts in action 1;
// 1644 comes down on it at a slant and ends there with a particle burst; the shots 1239 and
// 1253 turn toward their point and spend the distance flown from their timer.
#include <algorithm>

#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"

namespace {

int TruncSeekers(float v) { return static_cast<int>(v); }

void StepShard(jObject_Effect& e) {
    effstep::KeepLooping(e);
    if (e.Timer() != 0) {
        const Vec3 t = e.GetTarget();
        if (e.MoveToward(TruncSeekers(t.x), TruncSeekers(t.y), 32) == 0.0f) e.Timer() = 0;
        if (e.Timer() != 0) return;
    }
    if (e.GetAction() == 0) {
        // Without an action 1 the shard restarts action 0 here every update and never ends.
        e.ChangeAction(1);
        e.m_fSpeed = 0.0f;
        return;
    }
    if (e.IsLastFrame() && e.GetFrameDelay() <= 1) effstep::Free(e);
}

void StepSlantShot(jObject_Effect& e) {
    effstep::KeepLooping(e);
    const Vec3 t = e.GetTarget();
    if (!e.MoveTowardScaled(TruncSeekers(t.x), TruncSeekers(t.y), 1.0f)) return;
    effstep::Free(e);
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(1015, GetEffectSprite(1648), GetEffectMotion(1648), 0, static_cast<float>(e.GetX()),
                                  static_cast<float>(e.GetY()), 1, 0.0f, e.GetMapLayer(), false, 0, 0.0f, 0.0f,
                                  e.GetAngle(), 0.7f, e.GetDirection(), false);
}

}  // namespace

void RunPointSeeker(EffectStep& step) {
    if (step.e->m_nKind == 1821)
        StepShard(*step.e);
    else
        StepSlantShot(*step.e);
}

void RunBudgetShot(EffectStep& step) {
    jObject_Effect& e = *step.e;
    effstep::KeepLooping(e);
    const Vec3 t = e.GetTarget();
    // Flown toward the whole point, aimed at the exact one.
    const float moved = e.MoveToward(TruncSeekers(t.x), TruncSeekers(t.y), 32);
    e.SetAngle(e.GetAngleTo(t.x, t.y) - 90.0f);
    e.Timer() = TruncSeekers(static_cast<float>(e.Timer()) - moved);
    if (e.Timer() <= 0) effstep::Free(e);
}
