// The timed objects of the local player state: their countdowns and opacities, and the
// warp-blocked flag.
#include "game/MyInfoState.h"

bool g_bWarpBlocked = false;

float g_afEventObjectAlpha[kEventObjectAlphas] = {};
float g_fWalkerObjectAlpha = 0.0f;

namespace {

// An opacity rises by 3 a step to 255 while its countdown runs and is 0 once it has run out.
void StepMyInfoStateObjectAlpha(float& alpha, bool running) {
    if (!running) {
        alpha = 0.0f;
        return;
    }
    alpha = alpha + 3.0f > 255.0f ? 255.0f : alpha + 3.0f;
}

void CountDownMyInfoStateTimedObjects(jValue<int>& time) {
    if (time.Get() > 0) time.Set(time.Get() - 1);
}

}  // namespace

void MyInfoState::UpdateTimedObjects() {
    for (int i = 0; i < kPlacedObjects; ++i) StepMyInfoStateObjectAlpha(g_afEventObjectAlpha[i], m_anPlacedObjectTime[i].Get() > 0);
    for (int z = 0; z < 2; ++z)
        StepMyInfoStateObjectAlpha(g_afEventObjectAlpha[kPlacedObjects + z],
                        m_anZoneObjectTime[z].Get() > 0 || m_anZoneObjectTime[z + 2].Get() > 0);
    StepMyInfoStateObjectAlpha(g_fWalkerObjectAlpha, m_nWalkerObjectTime.Get() > 0);
    for (jValue<int>& t : m_anPlacedObjectTime) CountDownMyInfoStateTimedObjects(t);
    for (jValue<int>& t : m_anZoneObjectTime) CountDownMyInfoStateTimedObjects(t);
    CountDownMyInfoStateTimedObjects(m_nWalkerObjectTime);
}
