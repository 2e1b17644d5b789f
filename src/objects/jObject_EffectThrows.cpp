// Thrown objects that fly in an arc along their stored direction, land on their end point
// and play their landing action.
#include "core/CLog.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"

namespace {

using namespace effstep;

constexpr float kThrowHeight = 30.0f;
// Jump updates without any horizontal progress after which the jump is taken as one that can
// never land (a minute, as for effects that never change at all).
constexpr int kNoProgressLimit = 2400;

// 1266 and 1268 are drawn larger once landed and wait for the landing's last delay.
bool GrowsOnLanding(int32_t kind) { return kind == 1266 || kind == 1268; }

}  // namespace

bool flight::JumpArcUntilStalled(EffectStep& step, float h) {
    jObject_Effect& e = *step.e;
    const int32_t before = e.Timer();
    if (JumpArc(e, step.x0, h)) return true;
    if (e.Timer() != before) {
        e.m_nSameTimerSteps = 0;
    } else if (++e.m_nSameTimerSteps > kNoProgressLimit) {
        g_Log.Write("ProcessEffect: freed jump kind %d, no progress for %d updates", e.m_nKind, kNoProgressLimit);
        Free(e);
    }
    return false;
}

void RunArcingThrow(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const bool grows = GrowsOnLanding(e.m_nKind);
    switch (e.GetAction()) {
    case 0:
        KeepLooping(e);
        if (flight::JumpArcUntilStalled(step, kThrowHeight)) {
            e.ChangeAction(1);
            if (grows) e.SetScale(4.5f);
        }
        break;
    case 1:
        if (grows) StopLooping(e);
        if (e.IsLastFrame() && (!grows || e.GetFrameDelay() <= 0)) {
            e.m_fSpeed = 0.0f;
            Free(e);
        }
        break;
    default: break;
    }
}
