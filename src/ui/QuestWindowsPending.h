#pragma once
// TODO(ui): what the quest windows' code keeps: the read flags, the adding code of the two
// windows and the quest list window's per-tab row states.
#include <cstdint>
#include <map>
#include <vector>

// Read flags of the quest window's first category and the count of quests not read yet.
extern std::map<int32_t, uint8_t> g_QuestReadFlags;
extern int32_t g_nUnreadQuestCount;

class CGUIListBoxTree;
// The windows' adding code for a quest that has no node yet (quest window, quest list window).
void InsertQuestWindowNode(CGUIListBoxTree* tree, int category, int questId);
void InsertTableQuestNode(CGUIListBoxTree* tree, int category, int questId);

// What the quest list window keeps per tab (in the order of its radios 15337, 15338, 15339,
// 15340) from the tree's clicks: the open header row, the selected row and one state per row.
struct QuestTreeRowState {
    int32_t nIndex = 0;
    int32_t nQuestId = 0;
    int32_t nDepth = 0;
    bool bSelected = false;
    bool bOpen = false;
};
struct QuestListTabState {
    int32_t nOpenHeader = -1;
    int32_t nSelectedRow = -1;
    std::vector<QuestTreeRowState> rows;
};
extern QuestListTabState g_QuestListTabStates[4];
