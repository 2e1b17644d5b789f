// The quest tree list: nodes and keys, the shown rows, the tabs that choose the category,
// opening headers by press, the click band, the wheel and what a press on the quest list
// window's tree records.
#include <string>
#include <vector>

#include "core/ItemRef.h"
#include "core/AccountGrade.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIStatic.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "stage/MyStage.h"
#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "support/QuestTreeFixture.h"
#include "ui/GuiEventWindows.h"

namespace {

// The wheel delta travels as a signed 16-bit number in the high word of the first message
// parameter. Going through uint16_t turns -120 into 0xFF88, so the value is 0xFF880000; widening
// -120 directly would also set the bits above that word where uintptr_t has 64 bits.
constexpr uintptr_t kWheelDown = static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16;
constexpr uintptr_t kWheelUp = static_cast<uintptr_t>(120) << 16;

// Reads the built rows, not the nodes, so a change to a node shows up here only after the rows are
// rebuilt. Headers appear as 0, because Header adds them with quest id 0.
std::vector<int> RowQuests(CGUIListBoxTree* t) {
    std::vector<int> out;
    for (int i = 0; i < t->GetRowCount(); ++i) out.push_back(t->GetItem(i)->nQuestId);
    return out;
}

class ListBoxTreeTest : public fixture::QuestTreeHarness {
protected:
    // The screen y inside the click band of shown row `visual` of tree 15352 (rows of 22 from
    // the text top 71, the band one pixel below it).
    static int RowY(int visual) { return 72 + 22 * visual + 5; }
    // A header with quests of the given ids under it; levels come from the script.
    int Header(CGUIListBoxTree* t, int category, const char16_t* text, const std::vector<int>& quests,
               int parent = -1) {
        // The key returned here ties the quests to their header, so the header has to be added
        // first. With parent left at -1 the header becomes a top node.
        const int key = t->AddItem(category, parent, 0, text);
        for (int q : quests) t->AddItem(category, key, q, u"");
        return key;
    }
};

// Keys run on across categories: category 0 takes 1, then category 1 takes 2 and 3. A refused item
// returns -1.
TEST_F(ListBoxTreeTest, AddItemGivesKeysAndRefusesWhatItCannotHold) {
    CGUIListBoxTree t(nullptr);
    EXPECT_EQ(t.AddItem(0, -1, 0, u"first"), 1);
    // Categories run from 0 to 3, so 4 is the first number past the end.
    EXPECT_EQ(t.AddItem(4, -1, 0, u"no category"), -1);
    EXPECT_EQ(t.AddItem(1, -1, 0, nullptr), -1);
    EXPECT_EQ(t.m_nNextKey, 2) << "refused items take no key";
    EXPECT_EQ(t.AddItem(1, 77, 0, u"parent unknown"), 2);
    EXPECT_EQ(t.m_aCategory[1].size(), 1u) << "an unknown parent makes a top node";
    // AddItemEx accepts the null text that AddItem refused above and stores an empty string. Its
    // parent is key 2, the top node just made, which puts the new node at depth 1.
    EXPECT_EQ(t.AddItemEx(1, 2, 5, nullptr), 3);
    QuestTreeNode* empty = t.FindNodeByKey(1, 3);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->strText[0], u'\0');
    EXPECT_EQ(empty->nDepth, 1);
    t.RemoveAllItems();
    for (const auto& c : t.m_aCategory) EXPECT_TRUE(c.empty());
    // Emptying the tree sets the key counter to 0, while the newly constructed tree started at 1.
    // Tests further down that look up key 0 in a window's tree rely on the first node there
    // getting 0.
    EXPECT_EQ(t.AddItem(2, -1, 0, u"after"), 0);
}

TEST_F(ListBoxTreeTest, NodeTextKeepsAtMost255Units) {
    CGUIListBoxTree t(nullptr);
    // Index 254 is the last unit that fits, so the marker E must survive as the final character
    // while the 45 units after it are dropped. Reading the text back as a string also needs the
    // terminator right behind it.
    std::u16string text(300, u'q');
    text[254] = u'E';
    const int key = t.AddItem(0, -1, 0, text.c_str());
    const QuestTreeNode* n = t.FindNodeByKey(0, key);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(std::u16string(n->strText).size(), 255u);
    EXPECT_EQ(n->strText[254], u'E');
}

// The three sources hold different levels for quest 42, so the result tells which one was read: in
// category 0, AddItem takes 17 from the quest list record and AddItemEx takes 33 from the data
// record; categories 1 and 2 take 55 from the script. Category 3, quest id 0 and a quest without a
// record give 0.
TEST_F(ListBoxTreeTest, NodeLevelComesFromTheCategorysSource) {
    SetQuestListRecord(42, 17, u"");
    SetDataRecord(42, 0, 33, 0, u"[t]");
    m_scripts.SetInt("getNeedLevel", 42, 55);
    struct Case {
        int category;
        bool ex;
        int questId;
        int level;
    } cases[] = {
        {0, false, 42, 17}, {0, true, 42, 33}, {1, false, 42, 55}, {2, true, 42, 55},
        {3, false, 42, 0},  {1, false, 0, 0},  {0, false, 5000, 0}, {0, true, 43, 0},
    };
    for (const Case& c : cases) {
        CGUIListBoxTree t(nullptr);
        const int key = c.ex ? t.AddItemEx(c.category, -1, c.questId, u"x") : t.AddItem(c.category, -1, c.questId, u"x");
        // Stops before the lookup below if the item was refused: FindNodeByKey gives null for key
        // -1, and the level is read straight from its result.
        ASSERT_GE(key, 0);
        EXPECT_EQ(t.FindNodeByKey(c.category, key)->nLevel, c.level)
            << "category " << c.category << " ex " << c.ex << " quest " << c.questId;
    }
}

// Nodes a to d form a chain at depths 0 to 3. Adding d under c still returns a key, but neither
// lookup reaches it, so a node added that deep cannot be fetched back by key or by quest id.
TEST_F(ListBoxTreeTest, FindSearchesThreeLevelsOnly) {
    CGUIListBoxTree t(nullptr);
    const int a = t.AddItem(1, -1, 0, u"a");
    const int b = t.AddItem(1, a, 0, u"b");
    const int c = t.AddItem(1, b, 7, u"c");
    const int d = t.AddItem(1, c, 8, u"d");
    EXPECT_EQ(t.FindNodeByKey(1, c)->nDepth, 2);
    EXPECT_EQ(t.FindNodeByQuest(1, 7)->nKey, c);
    EXPECT_EQ(t.FindNodeByKey(1, d), nullptr) << "a fourth level is not searched";
    EXPECT_EQ(t.FindNodeByQuest(1, 8), nullptr);
    EXPECT_EQ(t.FindNodeByKey(1, -1), nullptr);
    EXPECT_EQ(t.FindNodeByKey(4, a), nullptr);
    // A key is looked up inside the given category: a exists, but in category 1.
    EXPECT_EQ(t.FindNodeByKey(2, a), nullptr);
}

TEST_F(ListBoxTreeTest, CountQuestChildrenCountsQuestsOneLevelDown) {
    CGUIListBoxTree t(nullptr);
    const int quests = Header(&t, 1, u"q", {5, 6});
    const int negative = Header(&t, 1, u"n", {-1, -2});
    const int nested = t.AddItem(1, -1, 0, u"s");
    const int sub = t.AddItem(1, nested, 0, u"sub");
    t.AddItem(1, sub, 7, u"");
    t.AddItem(1, sub, -3, u"");
    t.AddItem(1, sub, 0, u"inner header");
    t.AddItem(1, nested, 9, u"");
    const int emptySub = t.AddItem(1, -1, 0, u"e");
    t.AddItem(1, emptySub, 0, u"nothing below");
    // Null yields -1, which keeps "no node" apart from a header that counts 0 quests.
    EXPECT_EQ(CGUIListBoxTree::CountQuestChildren(nullptr), -1);
    EXPECT_EQ(CGUIListBoxTree::CountQuestChildren(t.FindNodeByKey(1, quests)), 2);
    EXPECT_EQ(CGUIListBoxTree::CountQuestChildren(t.FindNodeByKey(1, negative)), 0);
    // Quest 9 directly below gives one, and sub gives the other two out of its three children.
    EXPECT_EQ(CGUIListBoxTree::CountQuestChildren(t.FindNodeByKey(1, nested)), 3);
    EXPECT_EQ(CGUIListBoxTree::CountQuestChildren(t.FindNodeByKey(1, emptySub)), 0);
}

// The quest list window 15335 wins when it is visible with a radio checked: 16002 with 15340 gives
// 3, not 1. Without a checked radio there the quest window 16000 decides, and a hidden window's
// radio does not count. GetQuestListWindowTab looks at 15335 alone, so it gives -1 where the other
// falls back.
TEST_F(ListBoxTreeTest, QuestListTabFollowsTheCheckedRadios) {
    struct Case {
        bool questVisible;
        int questRadio;
        bool listVisible;
        int listRadio;
        int tab;
        int windowTab;
    } cases[] = {
        {false, 0, false, 0, -1, -1},         {true, 16002, false, 0, 1, -1},
        {true, 16003, false, 0, 2, -1},       {true, 16006, false, 0, 0, -1},
        {true, 16044, false, 0, 3, -1},       {true, 0, false, 0, -1, -1},
        {true, 16002, true, 15340, 3, 3},     {true, 16002, true, 0, 1, -1},
        {false, 16002, true, 15337, 1, 1},    {true, 16003, false, 15337, 2, -1},
        {false, 0, true, 15338, 2, 2},        {false, 0, true, 15339, 0, 0},
    };
    MakeQuestWindow();
    MakeQuestListWindow();
    for (const Case& c : cases) {
        // The two dialogs live through the whole loop, so each case sets both visibilities and
        // both radios; otherwise the previous case's state would leak in.
        FindGameDialog(16000)->SetVisible(c.questVisible);
        FindGameDialog(15335)->SetVisible(c.listVisible);
        CheckTab(16000, c.questRadio);
        CheckTab(15335, c.listRadio);
        EXPECT_EQ(GetQuestListTab(), c.tab) << c.questRadio << " " << c.listRadio;
        EXPECT_EQ(GetQuestListWindowTab(), c.windowTab) << c.questRadio << " " << c.listRadio;
    }
}

// A header without countable quests gets no row at the top level, which is why "empty" and
// "negatives" never appear and the first row is "top". Opening is a flag on the node, and
// RefreshRows has to run before the rows follow it.
TEST_F(ListBoxTreeTest, RowsHideEmptyHeadersAndShowTwoOpenLevels) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15337);
    Header(t, 1, u"empty", {});
    Header(t, 1, u"negatives", {-4, -5});
    const int top = Header(t, 1, u"top", {11});
    const int sub = Header(t, 1, u"sub", {12, 13}, top);
    const int grand = Header(t, 1, u"grand", {}, sub);
    t->AddItem(1, grand, 14, u"");  // one level too deep to be shown
    t->RefreshRows();
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0}));
    t->FindNodeByKey(1, top)->bOpen = true;
    t->RefreshRows();
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0, 11, 0}));
    t->FindNodeByKey(1, sub)->bOpen = true;
    t->FindNodeByKey(1, grand)->bOpen = true;
    t->RefreshRows();
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0, 11, 0, 12, 13, 0})) << "the grand header shows, its quest never";
    // The flags of sub and grand stay set while top is closed, so one closed ancestor is enough to
    // hide everything below it.
    t->FindNodeByKey(1, top)->bOpen = false;
    t->RefreshRows();
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0})) << "grandchildren need both levels above open";
    EXPECT_EQ(t->m_ScrollBar.m_nEnd, 1);
    CheckTab(15335, 0);
    t->RefreshRows();
    EXPECT_EQ(t->GetRowCount(), 0) << "no tab checked, no rows";
}

// Nodes and rows are separate stores: RemoveAllItems empties the nodes and leaves the one built
// row readable, and ClearRows then drops the rows together with the selection.
TEST_F(ListBoxTreeTest, ClearRowsKeepsNodesAndRemoveAllKeepsRows) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15337);
    Header(t, 1, u"h", {1, 2});
    t->RefreshRows();
    t->m_nSelected = 0;
    t->RemoveAllItems();
    EXPECT_EQ(t->GetRowCount(), 1);
    EXPECT_EQ(t->GetItem(1), nullptr);
    EXPECT_EQ(t->GetItem(-1), nullptr);
    t->ClearRows();
    EXPECT_EQ(t->GetRowCount(), 0);
    EXPECT_EQ(t->m_nSelected, -1);
    EXPECT_EQ(t->GetSelectedIndex(-1), -1);
    t->m_nSelected = 4;
    // The stored index comes back as it is, although no rows exist, so a caller has to check it
    // against the row count. An argument below -1 gives -1 whatever is selected.
    EXPECT_EQ(t->GetSelectedIndex(0), 4);
    EXPECT_EQ(t->GetSelectedIndex(-2), -1);
}

TEST_F(ListBoxTreeTest, PressOnAHeaderOpensItByLevelAndScrollsItToTheTop) {
    CGUIListBoxTree* t = MakeQuestWindow();
    CheckTab(16000, 16002);
    // The higher the id, the lower the level, so an order by level cannot be mistaken for the
    // order of adding: ascending levels list the quests as 3, 2, 1.
    for (int q : {1, 2, 3}) m_scripts.SetInt("getNeedLevel", q, 10 * (4 - q));  // 30, 20, 10
    const int h = Header(t, 1, u"levels", {1, 2, 3});
    std::vector<int> filler;
    for (int q = 100; q < 110; ++q) filler.push_back(q);
    // Ten quests in the second header make the list long enough that its row 4 can become the
    // first one shown.
    Header(t, 1, u"after", filler);
    t->RefreshRows();
    ASSERT_EQ(t->GetRowCount(), 2);
    // Tree 16007 at (414, 70): text top 71, rows of 22 with the band one pixel down.
    EXPECT_TRUE(t->HandleMouse(513, 430, 77, 0, 0));
    EXPECT_TRUE(t->FindNodeByKey(1, h)->bOpen);
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0, 3, 2, 1, 0}));
    for (const auto& c : t->FindNodeByKey(1, h)->vChildren) EXPECT_TRUE(c->bShownOpen);
    EXPECT_EQ(t->m_nSelected, 0);
    // On an open header either button closes it, so the right press has to come twice: once to
    // close, once to open again with the other order.
    EXPECT_TRUE(t->HandleMouse(516, 430, 77, 0, 0));
    EXPECT_FALSE(t->FindNodeByKey(1, h)->bOpen);
    EXPECT_TRUE(t->HandleMouse(516, 430, 77, 0, 0));
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0, 1, 2, 3, 0})) << "a right press lists descending";
    // Open the second header from further down: it becomes the first shown row.
    EXPECT_TRUE(t->HandleMouse(513, 430, 77 + 4 * 22, 0, 0));
    // The first header's 4 rows, the second header and its 10 quests make 15.
    ASSERT_EQ(t->GetRowCount(), 15);
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 4);
    EXPECT_EQ(t->m_nSelected, 4);
}

// In this window a right press also lists by ascending level, unlike in the quest window's tree.
// The state array is indexed by tab minus one, so tab 2 of radio 15338 writes entry 1, and closing
// the header puts -1 there.
TEST_F(ListBoxTreeTest, QuestListTreeRebuildListsEveryTopHeadersQuestsAscending) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15338);
    for (int q : {1, 2, 3}) m_scripts.SetInt("getNeedLevel", q, 10 * (4 - q));
    const int h = Header(t, 2, u"levels", {1, 2, 3});
    t->RefreshRowsOpen();
    EXPECT_TRUE(t->HandleMouse(516, 40, RowY(0), 0, 0));
    EXPECT_TRUE(t->FindNodeByKey(2, h)->bOpen);
    EXPECT_EQ(RowQuests(t), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(g_QuestListTabStates[1].nOpenHeader, 0);
    t->HandleMouse(513, 40, RowY(0), 0, 0);
    EXPECT_EQ(g_QuestListTabStates[1].nOpenHeader, -1);
}

// Rows repeat every 22 pixels but the band is 18 high: y 72 to 89 hits row 0, 90 to 93 is a gap
// and 94 starts row 1. Across, x 330 is the last column that selects. A press in the gap is still
// taken and selects nothing, while one below the last row, at y 160, is not taken.
TEST_F(ListBoxTreeTest, OnlyTheBandOfARowTakesThePress) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    t->m_nSBWidth = 0;  // the selection area reaches past the band's right end
    t->UpdateRects();
    CheckTab(15335, 15338);
    for (int q = 1; q <= 4; ++q) t->AddItem(2, -1, q, u"");
    t->RefreshRowsOpen();
    ASSERT_EQ(t->GetRowCount(), 4);
    struct Case {
        int x, y;
        bool result;
        int selected;
    } cases[] = {
        {40, 72, true, 0},  {40, 89, true, 0},      {40, 90, true, -1}, {40, 93, true, -1},
        {40, 94, true, 1},  {22 + 308, 100, true, 1}, {22 + 309, 100, true, -1},
        {40, 71, true, -1}, {40, 72 + 22 * 4, false, -1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a press which selects nothing cannot pass on the index
        // left by the one before.
        t->m_nSelected = -1;
        EXPECT_EQ(t->HandleMouse(513, c.x, c.y, 0, 0), c.result) << c.x << "," << c.y;
        EXPECT_EQ(t->m_nSelected, c.selected) << c.x << "," << c.y;
    }
}

TEST_F(ListBoxTreeTest, APressDropsTheHeldItemAndResetsTheShownQuest) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15338);
    Header(t, 2, u"h", {1});
    t->RefreshRowsOpen();
    // Each field differs from its emptied value, so every reset checked below is the work of the
    // press.
    g_HeldItem = {1234, 2, 7};
    g_nShownQuestIndex = 9;
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(0), 0, 0));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
    EXPECT_EQ(g_HeldItem.nSlot, 0xFF);
    EXPECT_EQ(g_nShownQuestIndex, -1);
    CGUIDialog* d = FindGameDialog(15335);
    // These are the slot positions with the three-slot panel closed; opening the panel moves the
    // same slots elsewhere.
    EXPECT_EQ(d->GetSlot(15354)->m_x, 481);
    EXPECT_EQ(d->GetSlot(15355)->m_x, 523);
    EXPECT_EQ(d->GetSlot(15355)->m_y, 350);
}

// One notch moves three lines of 17 rows, so 51. The second notch would reach 102, but with 100
// rows and 15 to a page the last start is 85, and the notch back from there gives 34.
TEST_F(ListBoxTreeTest, WheelMovesSeventeenRowsPerLine) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15338);
    std::vector<int> quests;
    for (int q = 1; q <= 99; ++q) quests.push_back(q);
    Header(t, 2, u"h", quests);
    t->FindNodeByKey(2, 0)->bOpen = true;
    t->RefreshRowsOpen();
    ASSERT_EQ(t->GetRowCount(), 100);
    EXPECT_TRUE(t->HandleMouse(522, 40, 100, kWheelDown, 0));
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 51);
    EXPECT_TRUE(t->HandleMouse(522, 40, 100, kWheelDown, 0));
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 85) << "clamped to the last page";
    EXPECT_TRUE(t->HandleMouse(522, 40, 100, kWheelUp, 0));
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 34);
    EXPECT_FALSE(t->HandleMouse(515, 40, RowY(0), 0, 0)) << "double clicks are not handled";
}

// The press on row 0 of tab 1 is taken for the panel instead of the tree: it flips the flag and
// the button's visibility, fills the rewards and moves the slots, without opening or selecting the
// row.
TEST_F(ListBoxTreeTest, FirstRowOfTheFirstTabTogglesTheThreeSlotPanel) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CGUIDialog* d = FindGameDialog(15335);
    CGUIButton* b = nullptr;
    ASSERT_TRUE(d->AddButton(24231, 10, 10, nullptr, 0, true, &b));
    b->SetVisible(false);
    CheckTab(15335, 15337);
    Header(t, 1, u"panel", {});
    t->AddItem(1, 0, 0, u"x");  // a sub-header keeps the top row shown without quests
    t->AddItem(1, 1, 5, u"");
    Header(t, 1, u"h", {6});
    t->RefreshRowsOpen();
    // Keys count from 0 here, so the panel header is 0 and its sub-header 1. With both top headers
    // closed, row 1 is the header "h".
    ASSERT_EQ(t->GetRowCount(), 2);
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(0), 0, 0));
    EXPECT_TRUE(g_bThreeSlotPanelOpen);
    EXPECT_TRUE(b->GetVisible());
    EXPECT_FALSE(t->FindNodeByKey(1, 0)->bOpen) << "the panel row does not open";
    EXPECT_EQ(t->m_nSelected, -1);
    EXPECT_EQ(g_QuestReward[0].nId, 8891006);
    EXPECT_EQ(g_QuestReward[1].nId, 8990157);
    EXPECT_EQ(d->GetSlot(15354)->m_x, 424);
    EXPECT_EQ(d->GetSlot(15355)->m_x, 534);
    EXPECT_EQ(d->GetSlot(15355)->m_y, 306);
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(0), 0, 0));
    EXPECT_FALSE(g_bThreeSlotPanelOpen);
    EXPECT_FALSE(b->GetVisible());
    // The flag is set by hand, since the press before closed the panel, to show that pressing
    // another row closes it too.
    g_bThreeSlotPanelOpen = true;
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(1), 0, 0));
    EXPECT_FALSE(g_bThreeSlotPanelOpen) << "another row of the tab closes it";
    EXPECT_EQ(t->m_nSelected, 1);
}

TEST_F(ListBoxTreeTest, APressRecordsTheTabsRowsAndEmptiesTheDetailTexts) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15338);
    Header(t, 2, u"h", {7, 8});
    t->RefreshRowsOpen();
    Static(15335, 15341)->SetText(u"detail");
    Static(15335, 15342)->SetText(u"title");
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(0), 0, 0));
    EXPECT_EQ(Static(15335, 15341)->GetText()[0], 0);
    EXPECT_EQ(Static(15335, 15342)->GetText()[0], 0);
    // The first press opened the header, so the rows are now header, 7 and 8, and this one lands
    // on quest 8. The recorded rows carry both the open flag and the selection of that moment.
    EXPECT_TRUE(t->HandleMouse(513, 40, RowY(2), 0, 0));
    const QuestListTabState& s = g_QuestListTabStates[1];
    EXPECT_EQ(s.nOpenHeader, 0);
    EXPECT_EQ(s.nSelectedRow, 2);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.rows[0].nQuestId, 0);
    EXPECT_TRUE(s.rows[0].bOpen);
    EXPECT_FALSE(s.rows[0].bSelected);
    EXPECT_EQ(s.rows[2].nQuestId, 8);
    EXPECT_EQ(s.rows[2].nDepth, 1);
    EXPECT_TRUE(s.rows[2].bSelected);
}

// The description holds several bracketed names, and the guide takes the last one, "Well". The row
// has to be a quest, hence row 1 below the header opened by hand.
TEST_F(ListBoxTreeTest, GameMastersRightPressAimsTheRouteGuide) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15338);
    SetQuestListRecord(7, 1, u"Go to [Port]]Town] and ask [Old Man] by the [Well]");
    Header(t, 2, u"h", {7});
    t->FindNodeByKey(2, 0)->bOpen = true;
    t->RefreshRowsOpen();
    // The current map alone in the graph, without exits: a search there finds no route.
    MyStage& st = g_MyStage;
    st.m_vecAreaLink.assign(1, _AREA_LINK{});
    st.m_vecAreaLink[0].nTheme = g_nTheme, st.m_vecAreaLink[0].nStage = g_nStage;
    for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg2.m_abUsed[i] = 0;
    const auto lines = [] {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg2.m_abUsed[i] ? 1 : 0;
        return n;
    };
    // The grade is a global that other tests see, so it is kept here and put back at the end.
    const int grade = g_nAccountGrade;
    g_nAccountGrade = 0;
    t->HandleMouse(516, 40, RowY(1), 0, 0);
    EXPECT_FALSE(st.m_bRouteGuide) << "players do not steer the guide";
    g_nAccountGrade = 1;
    t->HandleMouse(516, 40, RowY(1), 0, 0);
    EXPECT_TRUE(st.m_bRouteGuide);
    EXPECT_EQ(std::u16string(st.m_szRouteNpc), u"Well");
    EXPECT_EQ(st.m_byRouteValue, 0);
    EXPECT_EQ(lines(), 1) << "the search ran once";
    // A left press on the same quest switches the guide off again, even for a game master.
    t->HandleMouse(513, 40, RowY(1), 0, 0);
    EXPECT_FALSE(st.m_bRouteGuide);
    g_nAccountGrade = grade;
    st.ResetRoute();
    st.m_vecAreaLink.clear();
}

// The rows are left empty afterwards, so they have to be rebuilt before the tree shows anything
// again.
TEST_F(ListBoxTreeTest, ResetAndEnsureQuestNodeClearsTheRowsFirst) {
    CGUIListBoxTree* t = MakeQuestListWindow();
    CheckTab(15335, 15337);
    Header(t, 1, u"h", {3});
    t->RefreshRows();
    ASSERT_EQ(t->GetRowCount(), 1);
    t->m_nSelected = 0;
    t->ResetAndEnsureQuestNode(1, 3);
    EXPECT_EQ(t->GetRowCount(), 0);
    EXPECT_EQ(t->m_nSelected, -1);
    EXPECT_NE(t->FindNodeByQuest(1, 3), nullptr) << "the nodes stay";
}

TEST_F(ListBoxTreeTest, TheCurrentRowKeepsAValueAndTheBarScrollsToIt) {
    CGUIListBoxTree* t = MakeQuestWindow();
    CheckTab(16000, 16002);
    std::vector<int> quests;
    for (int q = 1; q <= 20; ++q) quests.push_back(q);
    Header(t, 1, u"many", quests);
    t->RefreshRows();
    ASSERT_TRUE(t->HandleMouse(513, 430, 77, 0, 0));  // opens the header: 21 rows
    ASSERT_EQ(t->GetRowCount(), 21);
    // With 21 rows and at most 14 to a page the last start is 7 or more, so scrolling to row 6
    // below is not clamped.
    ASSERT_LT(t->m_ScrollBar.GetPageSize(), 15);
    struct Case {
        int selected, index;
    } cases[] = {{6, 6}, {-1, -1}, {21, -1}, {20, 20}};
    // Index 21 is one past the last row and is treated like -1: nothing is written and -1 comes
    // back. For row 6 the value is 76, and the other rows must keep 0.
    for (const Case& c : cases) {
        for (int i = 0; i < t->GetRowCount(); ++i) t->GetItem(i)->nData = 0;
        t->m_nSelected = c.selected;
        EXPECT_EQ(t->SetCurrentData(70 + c.selected), c.index) << c.selected;
        for (int i = 0; i < t->GetRowCount(); ++i)
            EXPECT_EQ(t->GetItem(i)->nData, i == c.index ? 70 + c.selected : 0) << c.selected << " row " << i;
    }
    t->m_nSelected = 6;
    t->SyncScroll();
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 6);
    t->m_nSelected = -1;
    t->SyncScroll();
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 6) << "no current row leaves the bar";
    t->m_nSelected = 20;
    t->SyncScroll();
    EXPECT_EQ(t->m_ScrollBar.GetTrackPos(), 21 - t->m_ScrollBar.GetPageSize()) << "the last row shows at the bottom";
}

}  // namespace
