/*
 * Fills a quest tree with its fixed nodes for one category and remembers the node ids, so that
 * handlers can find a node by its index later. Both trees use the same filling routine and differ
 * only in the list index under which the ids are stored. Lookups check their ranges and answer -1
 * for an index outside them.
 */
#include "ui/events/windows/QuestTree.h"

#include <string>

#include "gui/CGUIDialog.h"
#include "media/device/SafeFormat.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/windows/WindowsKit.h"

namespace {

constexpr int kLists = 2, kCategories = CGUIListBoxTree::kCategories;
int g_anTopNodes[kLists][kCategories][kQuestTreeTopNodes];
int g_anLevelNodes[kLists][kCategories][kQuestTreeLevelNodes];

// Static integers start as 0, which could be taken for a real node id. This object's constructor
// sets each entry to -1 at program start, so lookups before a tree is built report no node.
struct NodeTablesStart {
    NodeTablesStart() {
        for (auto& list : g_anTopNodes)
            for (auto& row : list)
                for (int& id : row) id = -1;
        for (auto& list : g_anLevelNodes)
            for (auto& row : list)
                for (int& id : row) id = -1;
    }
} g_NodeTablesStart;

std::u16string QuestTreeTextOf(int id) {
    const char16_t* t = GetStringText(id);
    // A missing text becomes an empty string, so the node is still added and the later indexes
    // don't shift.
    return t ? std::u16string(t) : std::u16string();
}

bool QuestTreeInRange(int list, int category) { return list >= 0 && list < kLists && category >= 0 && category < kCategories; }

}  // namespace

void AddQuestTreeNodes(CGUIListBoxTree& tree, int list, int category) {
    if (!QuestTreeInRange(list, category)) return;
    int* top = g_anTopNodes[list][category];
    // The counter runs on across both loops of top nodes: the first fills 0 to 3, the last fills 4
    // to 6.
    int n = 0;
    for (int text : {1015120, 1015121, 1015122, 1015123}) top[n++] = tree.AddItem(category, -1, 0, QuestTreeTextOf(text).c_str());
    const std::u16string range = QuestTreeTextOf(1015570);
    for (int k = 0; k < kQuestTreeLevelNodes; ++k) {
        // Each range covers ten levels: k 0 gives 1 to 10, and k 19 gives 191 to 200.
        const int lo = 1 + 10 * k;
        const std::u16string text = FormatFilled(range, {int64_t{lo}, int64_t{lo + 9}});
        // The parent is the third top node, so the first loop has to run before this one.
        g_anLevelNodes[list][category][k] = tree.AddItem(category, top[2], 0, text.c_str());
    }
    for (int text : {1015124, 1015125, 1015126}) top[n++] = tree.AddItem(category, -1, 0, QuestTreeTextOf(text).c_str());
}

void BuildQuestTreeNodes(int category) {
    if (CGUIListBoxTree* tree = GameWindow(16000).GetListBoxTree(CGUIListBoxTree::kQuestWindowTree))
        AddQuestTreeNodes(*tree, 0, category);
}

void BuildQuestTreeNodes2(int category) {
    // If the window has no such tree, nothing is added and the stored ids stay as they are.
    if (CGUIListBoxTree* tree = GameWindow(15335).GetListBoxTree(CGUIListBoxTree::kQuestListTree))
        AddQuestTreeNodes(*tree, 1, category);
}

int QuestTreeTopNode(int list, int category, int index) {
    if (!QuestTreeInRange(list, category) || index < 0 || index >= kQuestTreeTopNodes) return -1;
    return g_anTopNodes[list][category][index];
}

int QuestTreeLevelNode(int list, int category, int index) {
    if (!QuestTreeInRange(list, category) || index < 0 || index >= kQuestTreeLevelNodes) return -1;
    return g_anLevelNodes[list][category][index];
}
