#pragma once
// TODO(ui): the quest handlers' own tree nodes; here the fixed nodes of a category.
class CGUIListBoxTree;

// Adds the fixed nodes of one category to a quest tree: four root nodes, twenty level-range
// children of the third, three more root nodes (27 in all), and keeps their keys.
void BuildQuestTreeNodes(CGUIListBoxTree& tree, int category);
// The key of fixed node `index` (0-6 the roots, in adding order) of a category; -1 when none.
int QuestTreeRootKey(int category, int index);
