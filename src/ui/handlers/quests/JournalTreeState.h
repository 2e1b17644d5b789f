#pragma once
// What the quest journal keeps per tab (in the order of its radios 15337, 15338, 15339, 15340)
// from the tree's clicks: the open group row, the selected row and one entry per row, which
// the in-progress and finished tabs lay back over their rows when they are refilled.
#include <cstdint>
#include <vector>

struct QuestTreeRowState {
    int32_t nIndex = 0;
    int32_t nQuestId = 0;  // 0: a group entry
    int32_t nDepth = 0;
    bool bSelected = false;  // the row's second state
    bool bOpen = false;
};
struct QuestListTabState {
    int32_t nOpenHeader = -1;
    int32_t nSelectedRow = -1;
    std::vector<QuestTreeRowState> rows;
};
extern QuestListTabState g_QuestListTabStates[4];
