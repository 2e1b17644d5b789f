#pragma once
// The reward records the quest windows read: the reward display table of the quest in the NPC
// dialog and the quest list (g_QuestReward with the quest id and two selection values), and the
// reward record of the quest the quest item carries. Reset sets every int of a record to -1.
#include <cstdint>

struct QuestRewardEntry;

// g_QuestReward itself is the quest trees' (ui/CGUIListBoxTree.h).
extern int32_t g_nRewardQuestId;
extern int32_t g_anRewardSelection[2];
void ResetQuestReward();

// Asks the quest's reward skill (and its item count when there is none, or always when asked):
// a skill goes to the first of the four entries, else up to four reward items with their counts. The item
// count the script gave, 0 when it was not asked.
int FillQuestRewards(QuestRewardEntry* entries, int questId, bool askKindsAlways);

extern QuestRewardEntry g_QuestItemReward[4];
extern int32_t g_nQuestItemRewardQuestId;
extern int32_t g_nQuestItemRewardChoice;
extern int32_t g_nQuestItemRewardSelection2;
void ResetQuestItemReward();
