// TODO(ui): replaced by the quest handlers' node tables.
#include "ui/QuestTreeNodesPending.h"

#include "core/TextUtil.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"

namespace {
constexpr int kTreeCategories = 3, kTreeRoots = 7;
// Holds the keys that AddItem returned for each category's top entries, -1 until that category is
// built.
int g_anQuestTreeRoots[kTreeCategories][kTreeRoots] = {{-1, -1, -1, -1, -1, -1, -1},
                                                      {-1, -1, -1, -1, -1, -1, -1},
                                                      {-1, -1, -1, -1, -1, -1, -1}};
}  // namespace

// Adds the entries in display order without clearing the tree. Building a category again
// overwrites its stored keys, so lookups then give the newest entries.
void BuildQuestTreeNodes(CGUIListBoxTree& tree, int category) {
    if (category < 0 || category >= kTreeCategories) return;
    int* roots = g_anQuestTreeRoots[category];
    int n = 0;
    for (int text : {1015120, 1015121, 1015122, 1015123}) roots[n++] = tree.AddItem(category, -1, 0, GetStringText(text));
    // The level ranges 1-10 .. 191-200 under the third root.
    const int levels = roots[2];
    // The ranges are added between the fourth and fifth roots, but as children of the third; k = 4
    // gives 41-50.
    for (int k = 0; k < 20; ++k) {
        const int range[2] = {1 + 10 * k, 10 + 10 * k};
        char16_t text[128];
        FormatWithInts(text, 128, GetStringText(1015570), range, 2);
        tree.AddItem(category, levels, 0, text);
    }
    for (int text : {1015124, 1015125, 1015126}) roots[n++] = tree.AddItem(category, -1, 0, GetStringText(text));
}

// Returns -1 both for a position out of range and for a category not built yet.
int QuestTreeRootKey(int category, int index) {
    if (category < 0 || category >= kTreeCategories || index < 0 || index >= kTreeRoots) return -1;
    return g_anQuestTreeRoots[category][index];
}
