// TODO(game): replaced by the lookups, item and combat values and timed objects of the local
// player state.
#include "game/PlayerStateLaterPending.h"

#include "game/MyInfoState.h"

bool g_bWarpBlocked = false;

float g_afEventObjectAlpha[kEventObjectAlphas] = {};
float g_fWalkerObjectAlpha = 0.0f;

namespace {

// An opacity rises by 3 a step to 255 while its countdown runs and is 0 once it has run out.
void StepObjectAlpha(float& alpha, bool running) {
    if (!running) {
        alpha = 0.0f;
        return;
    }
    alpha = alpha + 3.0f > 255.0f ? 255.0f : alpha + 3.0f;
}

void CountDownPlayerStateLaterPending(jValue<int>& time) {
    if (time.Get() > 0) time.Set(time.Get() - 1);
}

}  // namespace

void PlayerStateLaterPending::UpdateTimedObjects() {
    for (int i = 0; i < kPlacedObjects; ++i) StepObjectAlpha(g_afEventObjectAlpha[i], m_anPlacedObjectTime[i].Get() > 0);
    for (int z = 0; z < 2; ++z)
        StepObjectAlpha(g_afEventObjectAlpha[kPlacedObjects + z],
                        m_anZoneObjectTime[z].Get() > 0 || m_anZoneObjectTime[z + 2].Get() > 0);
    StepObjectAlpha(g_fWalkerObjectAlpha, m_nWalkerObjectTime.Get() > 0);
    for (jValue<int>& t : m_anPlacedObjectTime) CountDownPlayerStateLaterPending(t);
    for (jValue<int>& t : m_anZoneObjectTime) CountDownPlayerStateLaterPending(t);
    CountDownPlayerStateLaterPending(m_nWalkerObjectTime);
}
