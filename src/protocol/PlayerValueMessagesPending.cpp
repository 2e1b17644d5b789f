// Least forms of the neighbours of the player value messages (see the header's markers).
#include "protocol/PlayerValueMessagesPending.h"

#include <map>

int g_nStageAnnouncedThemePending = -1;
int g_nEventKindPending = 0;
int64_t g_i64LastExpGainPending = 0;
uint8_t g_bPremiumPending = 0;
int g_nQuestMarkRefreshesPending = 0, g_nItemWearChecksPending = 0;
int32_t g_nLastCollectedItemPending = 0;

namespace {
// The map is built on the first call, so it is ready even if another file's start-up code asks for
// it. The player pointers serve as keys and are not followed here.
std::map<const jObject_Player*, int>& FireworkTimers() {
    static std::map<const jObject_Player*, int> timers;
    return timers;
}
}  // namespace

void RefreshQuestMarksPending() { ++g_nQuestMarkRefreshesPending; }
void CheckItemWearPending() { ++g_nItemWearChecksPending; }

void SetFireworkTimerPending(jObject_Player* player, int value) {
    if (player) FireworkTimers()[player] = value;
}

// Uses find, not operator[], so asking about an unknown player gives 0 and adds no entry.
int GetFireworkTimerPending(const jObject_Player* player) {
    auto it = FireworkTimers().find(player);
    return it == FireworkTimers().end() ? 0 : it->second;
}
