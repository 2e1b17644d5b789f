#pragma once
// The quest window's available-quest tab (16006), its level-quest tab (16044) with the detail
// texts and the complete button (16052), and the availability filter both quest windows use.
#include <cstdint>

class CGUIListBoxTree;
struct QuestListEntry;

// The level quest shown in the detail, its minimum level, and whether its kill goal has been
// reached (set by the quest progress text while it draws that quest).
extern int16_t g_nLevelQuestId;
extern int16_t g_nLevelQuestLevel;
extern uint8_t g_bLevelQuestGoalDone;
// The reward picked in the quest window (-1 none).
extern int32_t g_nQuestWindowRewardSel;
// The state of quest 1100 as the last available-quest fill saw it (the stage reads it).
extern int32_t g_nQuest1100State;

struct TextEntry;

// The offer conditions, at the same places in a script quest list entry and a quest table
// record.
struct QuestConditions {
    uint8_t byListed = 0, byMinLevel = 0, byMaxLevel = 0;
    int8_t cJob = -1, cFaction = -1, cFactionSwitch = 0, cTransform = -1, cSex = 0;
    int16_t sNumber = -1, sBefore = -1, sBeforeState = -1;

    static QuestConditions Of(const QuestListEntry& e);
    static QuestConditions Of(const TextEntry& e);
};

// Whether entry `index` of the script quest list (or record `index` of the quest table) may
// be offered to the player now.
bool PassesAvailabilityFilter(int index, const QuestConditions& e);
// Category 0 of a tree filled with the offered script quests (item id = entry index), under
// the given group builder's all group and level band or kind group; `list` 0 for the quest
// window's group nodes, 1 for the journal's.
void FillAvailableQuestsInto(CGUIListBoxTree& tree, int list);
void FillAvailableQuests();
void ShowAvailableQuests();

// The buttons of the level quest tab; true when a level quest is in progress or offered.
bool UpdateLevelQuestButtons();
void FillLevelQuestDetail();
void ShowLevelQuestTab();
void CompleteLevelQuest();
