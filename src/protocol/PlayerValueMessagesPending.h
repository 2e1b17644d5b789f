#pragma once
// Least forms of what the player value messages read of subsystems not built yet; each is
// marked with the folder that builds it, under the name it will have there.
#include <cstdint>
#include <string>
#include <vector>


class jObject_Player;
class CGUIListBox;

// TODO(stage): the stage's announced bonus theme, the current event kind and the last
// experience gain the stage keeps.
extern int g_nStageAnnouncedThemePending;
extern int g_nEventKindPending;
extern int64_t g_i64LastExpGainPending;
// TODO(core): the premium switch.
extern uint8_t g_bPremiumPending;
// TODO(game): the player state's quest marks refresh, its item wear check and the last
// collected item; each call counted.
void RefreshQuestMarksPending();
void CheckItemWearPending();
extern int g_nQuestMarkRefreshesPending, g_nItemWearChecksPending;
extern int32_t g_nLastCollectedItemPending;
// TODO(objects): a remote player's firework timer.
void SetFireworkTimerPending(jObject_Player* player, int value);
int GetFireworkTimerPending(const jObject_Player* player);

