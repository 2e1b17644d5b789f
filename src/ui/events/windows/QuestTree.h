#pragma once
// The fixed category nodes of the two quest trees (16007 of the quest window, 15352 of the
// second quest window): four top nodes, twenty level-range nodes under the third, three more
// top nodes. Their node ids are kept per tree and category for the windows' handlers.

class CGUIListBoxTree;

constexpr int kQuestTreeTopNodes = 7, kQuestTreeLevelNodes = 20;

// Tree 16007 of window 16000 and tree 15352 of window 15335.
void BuildQuestTreeNodes(int category);
void BuildQuestTreeNodes2(int category);
// The same nodes into a tree; `list` 0 keeps the ids of the first tree, 1 of the second.
void AddQuestTreeNodes(CGUIListBoxTree& tree, int list, int category);

// The node id of top node `index` (0-6, in adding order) or level node `index` (0-19, the
// ranges 1-10 upwards) of a tree's category; -1 when none was added.
int QuestTreeTopNode(int list, int category, int index);
int QuestTreeLevelNode(int list, int category, int index);
