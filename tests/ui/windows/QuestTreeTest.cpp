// The quest trees' category nodes: seven top nodes in their order, twenty level ranges under
// the third, the node ids kept per tree and category.
#include "ui/events/windows/QuestTree.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/CGUIDialog.h"
#include "support/GuiHarness.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxTree.h"

namespace {

// The builders take a category and no tree, so a test must first put a dialog and its list box
// tree in place under the ids the game uses.
class QuestTree : public fixture::GuiHarness {
protected:
    // Reports a failure with EXPECT, since ASSERT cannot be used in a function that returns a
    // value; the tree is then still null and the caller has to check it.
    CGUIListBoxTree* TreeOf(int dialogId, int treeId) {
        CGUIDialog* d = MakeDialog(dialogId, 10, 10, 300, 400);
        CGUIListBoxTree* tree = nullptr;
        EXPECT_TRUE(d->AddListBoxTree(treeId, 10, 40, 250, 20, 10, &tree));
        return tree;
    }
    static std::u16string TextOf(const QuestTreeNode& n) { return n.strText; }

    // The last text is a format: a range node fills in its lower and upper level.
    fixture::ScopedTextTables m_texts{{{1015120, "A"},
                                       {1015121, "B"},
                                       {1015122, "By level"},
                                       {1015123, "C"},
                                       {1015124, "D"},
                                       {1015125, "E"},
                                       {1015126, "F"},
                                       {1015570, "Lv %d-%d"}},
                                      {}};
};

TEST_F(QuestTree, TheCategoryNodesOfTheQuestWindowsTree) {
    ASSERT_TRUE(m_texts.Loaded());
    CGUIListBoxTree* tree = TreeOf(16000, 16007);
    ASSERT_NE(tree, nullptr);
    BuildQuestTreeNodes(2);
    const auto& top = tree->m_aCategory[2];
    // Fatal on a mismatch, because the loop below indexes seven nodes.
    ASSERT_EQ(top.size(), 7u);
    const char16_t* texts[7] = {u"A", u"B", u"By level", u"C", u"D", u"E", u"F"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TextOf(*top[i]), texts[i]) << i;
        EXPECT_EQ(top[i]->nQuestId, 0);
        // The lookup takes tree, category and position, and must give back the key the node itself
        // holds.
        EXPECT_EQ(QuestTreeTopNode(0, 2, i), top[i]->nKey) << i;
    }
    const auto& levels = top[2]->vChildren;
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(TextOf(*levels[0]), u"Lv 1-10");
    EXPECT_EQ(TextOf(*levels[1]), u"Lv 11-20");
    // Range i runs from 10 * i + 1 to 10 * i + 10, so i = 19 gives 191 to 200.
    EXPECT_EQ(TextOf(*levels[19]), u"Lv 191-200");
    EXPECT_EQ(QuestTreeLevelNode(0, 2, 19), levels[19]->nKey);
    for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_TRUE(top[i]->vChildren.empty()) << i;
    EXPECT_TRUE(tree->m_aCategory[0].empty()) << "only the category asked";
}

TEST_F(QuestTree, TheSecondTreeKeepsItsOwnNodeIds) {
    ASSERT_TRUE(m_texts.Loaded());
    CGUIListBoxTree* first = TreeOf(16000, 16007);
    CGUIListBoxTree* second = TreeOf(15335, 15352);
    BuildQuestTreeNodes(1);
    BuildQuestTreeNodes2(1);
    ASSERT_EQ(second->m_aCategory[1].size(), 7u);
    EXPECT_EQ(QuestTreeTopNode(1, 1, 6), second->m_aCategory[1][6]->nKey);
    // Looked up after the second build, so this also shows that building one tree leaves the ids
    // of the other alone.
    EXPECT_EQ(QuestTreeTopNode(0, 1, 6), first->m_aCategory[1][6]->nKey);
    // Lookups out of range give -1: the categories end at 3, the top nodes at 6 and the trees at
    // 1.
    EXPECT_EQ(QuestTreeTopNode(1, 4, 0), -1) << "no fifth category";
    EXPECT_EQ(QuestTreeTopNode(1, 1, 7), -1);
    EXPECT_EQ(QuestTreeLevelNode(2, 1, 0), -1);
    BuildQuestTreeNodes2(-1);  // nothing
    EXPECT_TRUE(second->m_aCategory[0].empty());
}

}  // namespace
