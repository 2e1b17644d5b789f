#pragma once
// One quest into a category of either quest tree, and the quest window's in-progress and done
// tabs (16002, 16003), which add the quests of their state that the category lacks.
#include <cstdint>
#include <vector>

class CGUIListBoxTree;

// The level band (0-19) of a need level: level / 10, one less on a multiple of 10; -1 for a
// level outside 1-200, which has no band.
int QuestLevelBand(int level);
// The group node of a kind (1-5) in a category of the quest group nodes of a tree (`list` 0
// the quest window's, 1 the journal's); -1 for another kind.
int32_t QuestKindGroup(int list, int category, int kind);
// The journal's node of a quest-table group value in a category: 101 and 102 the header
// group, 1-23 the region groups; -1 for any other value or a group not built.
int32_t JournalTableGroup(int category, int group);

// A script-list quest into the quest window's tree: under the all group, then under its level
// band or kind group. Quests 1600-1799, 1474 and 1538 never enter.
void InsertQuestWindowNode(CGUIListBoxTree* tree, int category, int questId);
// A quest-table quest into the journal's tree under its table group.
void InsertTableQuestNode(CGUIListBoxTree* tree, int category, int questId);

// InsertQuest of the quest window's tree for each quest in turn (those it holds are skipped).
void AddQuestsToQuestWindow(CGUIListBoxTree& tree, int category, const std::vector<int32_t>& questIds);

// Radio 16002 (state 1, category 1, with the give-up button) and 16003 (state 2, category 2).
void ShowQuestWindowProgressTab();
void ShowQuestWindowDoneTab();
