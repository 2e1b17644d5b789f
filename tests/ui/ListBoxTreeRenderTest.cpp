// Drawing of the quest trees, read back from the device: the "[level] name" rows and the rows
// that take no place, the cut with "...", the header icons and counts, the blinking done mark,
// the message of an empty list, and what the highlighted row fills in: the detail texts, the
// links of bracketed names, the shown quest and the reward panel.
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "support/MyInfoStateReset.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"
#include "support/LetterQuestTable.h"
#include "support/QuestTreeFixture.h"
#include "ui/GuiEventWindows.h"
#include "ui/QuestList.h"
#include "ui/QuestRecords.h"

namespace {

// The quest's state entry, or null when the state map has none.
const QUESTDATA* StateOf(int questId) {
    // Looking up with find leaves the map as it is; operator[] would add the entry, and the checks
    // that a quest has no state would then always fail.
    const auto it = g_MyInfoState.m_QuestData.find(questId);
    return it == g_MyInfoState.m_QuestData.end() ? nullptr : &it->second;
}

// The drawing tests expect plain rows in kWhite, the highlighted row in kYellow and rows outside
// the player's level in kGrey; kReward is looked for only in the area of the reward panel.
constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0xB4B4B4, kReward = 0xFFF1E3;
// Tree 15352: row text at x 22 + 36, rows of 22 from y 71, text 2 below the row top, 12 tall.
constexpr int kListTextX = 58;
// Counts the places drawn on screen, not the tree's items: a quest that is not drawn uses no
// place. Place 1 starts at y 93, so its text covers 95 to 107.
int RowTop(int visual) { return 71 + 22 * visual; }

// Each test fills the tree, draws a frame and then looks for colours in it. The device, the quest
// state and the quest window values are globals, so a test that changes one the harness does not
// reset has to put it back itself.
class ListBoxTreeRenderTest : public fixture::QuestTreeHarness {
protected:
    void SetUp() override {
        QuestTreeHarness::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        m_tree = MakeQuestListWindow();
    }
    // The loaded flag is global and would otherwise stay set for whatever test runs next.
    void TearDown() override {
        g_MyInfoState.m_bLoaded = false;
        QuestTreeHarness::TearDown();
    }
    // Top-level quests of a category, shown in the list window's tab.
    void Quests(int category, const std::vector<int>& ids) {
        // Parent -1 makes a top-level item. The text stays empty because a quest row takes its
        // words from the script or the records; only headers, which carry quest 0, bring their
        // own.
        for (int q : ids) m_tree->AddItem(category, -1, q, u"");
        m_tree->RefreshRowsOpen();
    }
    // Looks only at the 12 pixel text band of one place and gives -1 when the colour is absent.
    // The default right end of 400 stops short of the quest window's tree, whose text starts at
    // 419, and a narrower range picks out one part of a row, such as a count.
    int LastIn(int visual, uint32_t rgb, int x0 = 0, int x1 = 400) const {
        return LastColumn(x0, x1, RowTop(visual) + 2, RowTop(visual) + 14, rgb);
    }
    int FirstIn(int visual, uint32_t rgb, int x0 = 0, int x1 = 400) const {
        return FirstColumn(x0, x1, RowTop(visual) + 2, RowTop(visual) + 14, rgb);
    }
    // Column 0 is a valid hit, so only a negative result means the colour is absent.
    bool Has(int x0, int x1, int y0, int y1, uint32_t rgb) const { return FirstColumn(x0, x1, y0, y1, rgb) >= 0; }
    // The last lit column of a text of `width` pixels drawn from x (glyphs leave their last
    // column empty).
    static int LastOf(int x, int width) { return x + width - 2; }

    // Made anew for each test by SetUp; nothing in this class deletes it.
    CGUIListBoxTree* m_tree = nullptr;
};

TEST_F(ListBoxTreeRenderTest, QuestRowsShowLevelAndNameAndRowsWithoutABracketTakeNoPlace) {
    // The checked tab has to match the category being filled. In the list window 15337 goes with
    // category 1, 15338 with 2, 15339 with 0 and 15340 with 3; in the quest window 16002 goes with
    // 1 and 16006 with 0.
    CheckTab(15335, 15338);
    m_scripts.AddQuest(1, u"[Wolf] hunt", 5);
    m_scripts.AddQuest(2, u"no bracket", 7);
    m_scripts.AddQuest(3, u"[Bee]", 12);
    Quests(2, {1, 2, 3});
    RenderFrame();
    // "[5] Wolf hunt": eleven glyphs of 6 and two blanks of 3.
    EXPECT_EQ(FirstIn(0, kWhite), kListTextX);
    // 66 + 6 = 72 pixels from x 58 end at column 58 + 72 - 2 = 128. The brackets round "Wolf" are
    // not drawn; those round the level are.
    EXPECT_EQ(LastIn(0, kWhite), LastOf(kListTextX, 11 * 6 + 2 * 3));
    // "[12] Bee" moves up into the place quest 2 did not take.
    EXPECT_EQ(LastIn(1, kWhite), LastOf(kListTextX, 7 * 6 + 3));
    EXPECT_EQ(LastIn(2, kWhite), -1);
    // The highlight counts the tree's rows, including those that are not drawn: quest 3 is row 2
    // although it stands in place 1.
    m_tree->m_nSelected = 2;
    RenderFrame();
    EXPECT_EQ(LastIn(1, kYellow), LastOf(kListTextX, 7 * 6 + 3));
    EXPECT_EQ(LastIn(1, kWhite), -1);
}

TEST_F(ListBoxTreeRenderTest, NegativeQuestsAndOtherTreesDrawNoRows) {
    CheckTab(15335, 15338);
    m_scripts.AddQuest(4, u"[A] b", 1);
    // Added ahead of quest 4 on purpose: if it took a place, quest 4 would move down to place 1
    // and the check on place 0 would fail.
    m_tree->AddItem(2, -1, -4, u"");
    Quests(2, {4});
    RenderFrame();
    EXPECT_EQ(FirstIn(0, kWhite), kListTextX) << "the negative quest takes no row";
    // The rows are drawn by control id, so the same filled tree under an id that is not a quest
    // tree's shows nothing.
    m_tree->m_nID = 15400;
    RenderFrame();
    EXPECT_EQ(FirstIn(0, kWhite), -1);
}

TEST_F(ListBoxTreeRenderTest, LongNamesAreCutWithThreeDots) {
    CheckTab(15335, 15338);
    struct Case {
        std::u16string name;
        int width;  // of what is drawn
    } cases[] = {
        // 228 pixels stay whole (the test font cannot make 229 or 230).
        {u"[" + std::u16string(33, u'a') + u"] a", 21 + 33 * 6 + 3 + 6},
        // 231 pixels: the character that passes 210 and what follows become "...".
        {u"[" + std::u16string(35, u'a') + u"]", 21 + 31 * 6 + 3 * 6},
        {u"[" + std::u16string(60, u'a') + u"]", 21 + 31 * 6 + 3 * 6},
    };
    int q = 1;
    // The level "[5] " takes 3 * 6 + 3 = 21 pixels. With 31 letters the text is 21 + 186 = 207
    // wide and the 32nd would make it 213, past 210, so 31 stay and three dots of 18 bring it to
    // 225. The name of 60 letters ends at the same column, since the cut does not depend on how
    // much is dropped.
    for (const Case& c : cases) {
        // Emptying the tree puts every case in place 0, where the check looks.
        m_tree->RemoveAllItems();
        m_scripts.AddQuest(q, c.name, 5);
        Quests(2, {q});
        RenderFrame();
        EXPECT_EQ(LastIn(0, kWhite), LastOf(kListTextX, c.width)) << c.name.size();
        ++q;
    }
}

TEST_F(ListBoxTreeRenderTest, QuestWindowTreeCutsAtItsOwnWidth) {
    CGUIListBoxTree* t = MakeQuestWindow();
    t->UpdateRects();
    CheckTab(16000, 16002);
    struct Case {
        int letters;
        int width;
    } cases[] = {
        {27, 21 + 27 * 6},  // 183: below the control width - 30
        {28, 21 + 25 * 6 + 18},  // 189: cut where the kept part reaches width - 40
    };
    int q = 1;
    for (const Case& c : cases) {
        t->RemoveAllItems();
        m_scripts.AddQuest(q, u"[" + std::u16string(static_cast<size_t>(c.letters), u'a') + u"]", 5);
        t->AddItem(1, -1, q, u"");
        // This tree is rebuilt with RefreshRows, where the list window's tests use
        // RefreshRowsOpen. Quest text here starts at 419, without the 36 pixel indent of the other
        // tree.
        t->RefreshRows();
        RenderFrame();
        EXPECT_EQ(LastColumn(419, 700, 73, 85, kWhite), LastOf(419, c.width)) << c.letters;
        ++q;
    }
}

TEST_F(ListBoxTreeRenderTest, HeadersShowIconTextAndQuestCount) {
    // Each frame has a solid colour of its own, so a single pixel tells which frame was drawn: 0
    // for a closed header, 1 for an open one, 2 and 3 for the three-slot panel's entry while the
    // panel is closed and open.
    ASSERT_TRUE(fixture::FillSolidSprite(g_QuestUISprites[6], 
        {{8, 8, 0x0000FF}, {8, 8, 0x00FF00}, {8, 8, 0xFF0000}, {8, 8, 0xFF00FF}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}));
    CheckTab(15335, 15338);
    // A header is an item with quest 0 and a text. The key AddItem returns is what its children
    // give as their parent and what FindNodeByKey takes later.
    const int h = m_tree->AddItem(2, -1, 0, u"Hunt");
    m_tree->AddItem(2, h, 1, u"");
    m_tree->AddItem(2, h, 2, u"");
    m_tree->RefreshRowsOpen();
    RenderFrame();
    // The icon's corner is 4 left of the tree and 4 above the text, at (18, 69); the sampled pixel
    // (19, 70) is one inside it, clear of the frame's edge and of the text at 42.
    EXPECT_EQ(fixture::QuestTreeHarness::Px(22 - 4 + 1, 71 + 2 - 4 + 1), fixture::Rgb565(0x0000FF));
    EXPECT_EQ(FirstIn(0, kWhite), 22 + 20);
    // "[2]" at left + 240.
    EXPECT_EQ(FirstIn(0, kWhite, 200), 22 + 240);
    EXPECT_EQ(LastIn(0, kWhite), LastOf(22 + 240, 18));
    // Setting the flag alone changes only the node; the rows are rebuilt afterwards so that the
    // drawing follows it.
    m_tree->FindNodeByKey(2, h)->bOpen = true;
    m_tree->RefreshRowsOpen();
    RenderFrame();
    EXPECT_EQ(fixture::QuestTreeHarness::Px(22 - 4 + 1, 71 + 2 - 4 + 1), fixture::Rgb565(0x00FF00));
    EXPECT_EQ(FirstIn(0, 0xB6F4FB), 22 + 20);
    // The first row of the first tab is the three-slot panel's entry: its own frames and
    // colours, no count.
    CheckTab(15335, 15337);
    const int p = m_tree->AddItem(1, -1, 0, u"Panel");
    // The quest hangs two levels down, under a header inside the panel's entry.
    const int sub = m_tree->AddItem(1, p, 0, u"s");
    m_tree->AddItem(1, sub, 3, u"");
    m_tree->RefreshRowsOpen();
    // The panel's own button shows only while the panel is open.
    CGUIDialog* window = FindGameDialog(15335);
    ASSERT_NE(window, nullptr);
    CGUIButton* panelButton = nullptr;
    ASSERT_TRUE(window->AddButton(24231, 600, 10, nullptr, 0, true, &panelButton));
    // Shown at first, so that finding it hidden after the frame proves the drawing itself did it.
    panelButton->SetVisible(true);
    RenderFrame();
    EXPECT_EQ(fixture::QuestTreeHarness::Px(19, 70), fixture::Rgb565(0xFF0000));
    EXPECT_EQ(FirstIn(0, 0xFF64FF), 22 + 20);
    EXPECT_EQ(FirstIn(0, 0xFF64FF, 200), -1);
    EXPECT_FALSE(panelButton->m_bVisible);
    g_bThreeSlotPanelOpen = true;
    RenderFrame();
    EXPECT_EQ(fixture::QuestTreeHarness::Px(19, 70), fixture::Rgb565(0xFF00FF));
    EXPECT_EQ(FirstIn(0, 0x00FF96), 22 + 20);
    EXPECT_TRUE(panelButton->m_bVisible);
    // The sprites are global, so the coloured frames are dropped before another test draws with
    // them.
    g_QuestUISprites[6].Clear();
}

TEST_F(ListBoxTreeRenderTest, QuestWindowHeaderCountSitsAtLeftPlus120) {
    // The quest window's headers take their frames from GUI sprite 534 and not from
    // g_QuestUISprites, which the list window uses.
    FillGUISprite(534, {{8, 8, 0x0000FF}, {8, 8, 0x00FF00}});
    CGUIListBoxTree* t = MakeQuestWindow();
    t->UpdateRects();
    CheckTab(16000, 16002);
    const int h = t->AddItem(1, -1, 0, u"Hunt");
    for (int q = 1; q <= 3; ++q) t->AddItem(1, h, q, u"");
    t->RefreshRows();
    RenderFrame();
    EXPECT_EQ(FirstColumn(419, 700, 73, 85, kWhite), 419 + 20);
    // The scan starts at 519 because "Hunt" ends near 461, which leaves only the count "[3]" to be
    // found.
    EXPECT_EQ(FirstColumn(419 + 100, 700, 73, 85, kWhite), 419 + 120);
    EXPECT_EQ(Px(419 - 4 + 1, 71 + 2 - 4 + 1), fixture::Rgb565(0x0000FF));
}

TEST_F(ListBoxTreeRenderTest, DoneMarkBlinksEveryHalfSecondInTheFirstTabOnly) {
    ASSERT_TRUE(fixture::FillSolidSprite(g_QuestUISprites[3], {{8, 8, 0xFF0000}, {8, 8, 0x00FF00}}));
    m_scripts.AddQuest(1, u"[Kill] rats", 1);
    m_scripts.SetInt("getkillMonsterID", 1, 77);
    m_scripts.SetInt("getkillMonsterCount", 1, 2);
    // Two kills of monster 77 against a goal of two: the quest counts as done, which is what
    // brings up the mark.
    GetQuestEntry(1).killMonster[77] = 2;
    CheckTab(15335, 15337);
    m_tree->AddItem(1, -1, 1, u"");
    m_tree->RefreshRowsOpen();
    // The point (44, 79) lies inside the mark and left of the row text at 58, so no glyph can
    // colour it.
    const int cx = 22 + 22, cy = RowTop(0) + 8;
    // The blink moves on while a frame is drawn, so the clock has to be advanced before the call
    // and each call may toggle the mark once.
    auto mark0 = [&] {
        RenderFrame();
        return Px(cx, cy);
    };
    const uint16_t red = fixture::Rgb565(0xFF0000), green = fixture::Rgb565(0x00FF00);
    const uint16_t first = mark0();
    // Which of the two frames comes first is not fixed, so the test accepts either and then
    // follows the changes from there.
    ASSERT_TRUE(first == red || first == green);
    const uint16_t other = first == red ? green : red;
    plat::clock::AdvanceVirtual(400);
    EXPECT_EQ(mark0(), first);
    // 400 + 101 = 501 ms passes the limit. That toggle starts the count again, so another 500 ms
    // changes nothing and the one after it does.
    plat::clock::AdvanceVirtual(101);
    EXPECT_EQ(mark0(), other) << "more than 500 ms since the last toggle";
    plat::clock::AdvanceVirtual(500);
    EXPECT_EQ(mark0(), other) << "exactly 500 ms is not more";
    plat::clock::AdvanceVirtual(1);
    EXPECT_EQ(mark0(), first);
    // One kill short of the goal takes the mark away altogether, so neither frame's colour may be
    // there.
    GetQuestEntry(1).killMonster[77] = 1;
    const uint16_t unmet = mark0();
    EXPECT_NE(unmet, red);
    EXPECT_NE(unmet, green);
    // The goal is met again before the tab changes, so that the tab is the only reason left for
    // the mark to be missing.
    GetQuestEntry(1).killMonster[77] = 2;
    CheckTab(15335, 15338);
    m_tree->RemoveAllItems();
    m_tree->AddItem(2, -1, 1, u"");
    m_tree->RefreshRowsOpen();
    const uint16_t secondTab = mark0();
    EXPECT_NE(secondTab, red);
    EXPECT_NE(secondTab, green);
    g_QuestUISprites[3].Clear();
}

TEST_F(ListBoxTreeRenderTest, DrawingAKillQuestKeepsItsCounterAndItemGoalsCountThePage) {
    // Both frames are red, so the result does not hang on the blink phase.
    ASSERT_TRUE(fixture::FillSolidSprite(g_QuestUISprites[3], {{8, 8, 0xFF0000}, {8, 8, 0xFF0000}}));
    m_scripts.AddQuest(1, u"[Kill] rats", 1);
    m_scripts.SetInt("getkillMonsterID", 1, 77);
    m_scripts.AddQuest(2, u"[Herbs]", 1);
    m_scripts.SetInt("getGoalItemKind", 2, 1);
    // The goal items are numbered from 1, so a kind count of 1 asks for item 1 only.
    m_scripts.SetInt("getGoalItem", 2, 8000100, 1);
    CheckTab(15335, 15337);
    Quests(1, {1, 2});
    // Checked before the first frame, so that the entry found afterwards can only come from the
    // drawing.
    ASSERT_EQ(StateOf(1), nullptr);
    // Two stacks on the same page, in slots 3 and 70, add up to 2 + 1 = 3: a need of 3 is met and
    // a need of 4 is not.
    g_MyInfoState.m_aInven[0][3].nItemID = 8000100;
    g_MyInfoState.m_aInven[0][3].sCount = 2;
    g_MyInfoState.m_aInven[0][70].nItemID = 8000100;
    g_MyInfoState.m_aInven[0][70].sCount = 1;
    const uint16_t red = fixture::Rgb565(0xFF0000);
    for (int need : {3, 4}) {
        m_scripts.SetInt("getGoalItemCount", 2, need, 1);
        RenderFrame();
        EXPECT_EQ(Px(44, RowTop(1) + 8) == red, need == 3) << need;
    }
    ASSERT_NE(StateOf(1), nullptr);
    // Counts keys, not kills: reading the counter while drawing leaves monster 77 in the map,
    // though nothing was killed. Code that takes an entry in the state map for an accepted quest
    // has to allow for this.
    EXPECT_EQ(StateOf(1)->killMonster.count(77), 1u);
    EXPECT_EQ(StateOf(2), nullptr) << "no kill goal, no entry";
    // Empties the two global inventory slots again, which would count towards item goals in later
    // tests.
    fixture::ResetMyInfoState();
    g_QuestUISprites[3].Clear();
}

TEST_F(ListBoxTreeRenderTest, QuestsFarBelowThePlayerAreGrey) {
    g_MyInfoState.m_byLevel = 20;
    CheckTab(15335, 15339);
    // With the player at level 20, a quest of level 16 is four below and grey, while level 17 is
    // three below and still white. These two records sit on either side of the limit.
    SetDataRecord(1, 0, 16, 0, u"[Low]");
    SetDataRecord(2, 1, 17, 0, u"[Near]");
    Quests(0, {1, 2});
    RenderFrame();
    EXPECT_GE(FirstIn(0, kGrey), 0);
    EXPECT_EQ(FirstIn(1, kGrey), -1);
    EXPECT_GE(FirstIn(1, kWhite), 0);
}

TEST_F(ListBoxTreeRenderTest, EmptyTreeShowsTheListWindowsTabMessage) {
    struct Case {
        int tab;
        bool message;
    } cases[] = {{15337, true}, {15338, true}, {15339, false}, {15340, false}};
    CGUIListBoxTree* questTree = MakeQuestWindow();
    questTree->UpdateRects();
    for (const Case& c : cases) {
        // Only the list window's tab is changed, yet the quest window's tree is expected to follow
        // it too: both trees take the message, or its absence, from that one tab.
        CheckTab(15335, c.tab);
        RenderFrame();
        EXPECT_EQ(Has(22 + 159, 22 + 159 + 60, 71 + 164, 71 + 176, kWhite), c.message) << c.tab;
        EXPECT_EQ(Has(419 + 159, 419 + 159 + 60, 71 + 164, 71 + 176, kWhite), c.message) << "quest window " << c.tab;
    }
}

TEST_F(ListBoxTreeRenderTest, HighlightedDataQuestFillsDetailLinksAndTitle) {
    CheckTab(15335, 15339);
    SetDataRecord(4, 3, 1, 0, u"[Lake] trip", u"Meet at [Lake] then go");
    // The first frame that shows quest 4 sets its read flag and takes the count from 5 to 4; the
    // second frame finds the flag set and leaves the count alone.
    g_nUnreadQuestCount = 5;
    Quests(0, {4});
    m_tree->m_nSelected = 0;
    RenderFrame();
    EXPECT_EQ(std::u16string(Static(15335, 15341)->GetText()), u"Meet at [Lake] then go");
    EXPECT_EQ(std::u16string(Static(15335, 15342)->GetText()), u"[Lake] trip");
    EXPECT_EQ(g_nShownQuestIndex, 4);
    // The title holds a bracketed name as well, but just one link is expected: links come from the
    // detail text.
    ASSERT_EQ(g_QuestTextLinks.size(), 1u);
    EXPECT_EQ(std::u16string(g_QuestTextLinks[0].szName), u"Lake");
    // The static sits at (20, 410); "Meet at " is six glyphs and two blanks.
    EXPECT_EQ(g_QuestTextLinks[0].rc.left, 20 + 42);
    // The link's area covers the brackets, six glyphs or 36 pixels from 62 to 98, while the stored
    // name leaves them out.
    EXPECT_EQ(g_QuestTextLinks[0].rc.right, 20 + 42 + 36);
    EXPECT_EQ(g_QuestTextLinks[0].rc.top, 410);
    EXPECT_EQ(g_QuestTextLinks[0].rc.bottom, 423);
    EXPECT_EQ(g_QuestReadFlags[4], 1);
    RenderFrame();
    EXPECT_EQ(g_nUnreadQuestCount, 4) << "counted down on the first show only";
}

TEST_F(ListBoxTreeRenderTest, QuestWindowDataQuestShowsTheQuestListRecordsText) {
    CGUIListBoxTree* t = MakeQuestWindow();
    t->UpdateRects();
    CheckTab(16000, 16006);
    SetDataRecord(6, 5, 1, 0, u"[Six]");
    // The data record gives the name and the quest-list record the level and the detail text. The
    // data record was set without a detail text, so the words found in the static must come from
    // here.
    SetQuestListRecord(6, 9, u"the second text");
    t->AddItem(0, -1, 6, u"");
    t->AddItem(0, -1, 7, u"");  // past the data records: not drawn
    t->RefreshRows();
    t->m_nSelected = 0;
    RenderFrame();
    EXPECT_EQ(std::u16string(Static(16000, 16008)->GetText()), u"the second text");
    EXPECT_EQ(g_nShownQuestIndex, 6);
    // "[9] Six": the level is the quest-list record's.
    EXPECT_EQ(LastColumn(419, 700, 73, 85, kYellow), LastOf(419, 6 * 6 + 3));
    EXPECT_EQ(LastColumn(419, 700, 95, 107, kWhite), -1);
}

TEST_F(ListBoxTreeRenderTest, ScriptQuestDetailFollowsTheStepCounter) {
    m_scripts.AddQuest(9, u"[S]", 1);
    // The second argument is one less than the script's quest number: 8 ties record 2 to script
    // quest 9. When that quest is shown, g_nShownQuestIndex holds the record's index 2, not 9.
    SetDataRecord(2, 8, 1, 0, u"[S]", u"", {u"step0", u"step1", u"step2", u"step3"});
    struct Case {
        int tab;
        std::vector<std::u16string> info, contents;
        // When false, the quest gets no entry in the state map, which is different from an entry
        // with step 0.
        bool inMap;
        int step;
        std::u16string detail;
        // Index of the data record expected as shown, or -1 when the frame must not set one.
        int shown;
    } cases[] = {
        // Second tab: the script's own texts.
        {15338, {u"s0", u"s1", u"ANSWER_x"}, {}, true, 1, u"s1", 2},
        {15338, {u"s0", u"s1", u"ANSWER_x"}, {}, true, 3, u"s1", -1},
        {15338, {u"s0", u"s1", u"ANSWER_x"}, {}, true, -1, u"s1", -1},
        {15338, {u"s0", u"s1"}, {}, false, 0, u"", -1},
        {15338, {}, {u"c0", u"c1", u"ANSWER_c"}, false, 0, u"c1", -1},
        {15338, {}, {u"ANSWER_a", u"ANSWER_b"}, false, 0, u"ANSWER_a", -1},
        // First tab: the data record's step texts, the step counter kept in range.
        {15337, {u"i0", u"i1"}, {}, true, 1, u"step1", 2},
        {15337, {u"i0", u"i1"}, {}, true, 2, u"step2", 2},
        {15337, {u"i0", u"ANSWER_i"}, {}, true, 3, u"i0", -1},
        {15337, {u"i0", u"i1", u"i2", u"i3", u"i4", u"i5"}, {}, true, 5, u"step3", 2},
        {15337, {u"i0", u"i1"}, {}, true, -1, u"step3", 2},
    };
    // In the second tab the text is the last one not starting with ANSWER_, or the first when all
    // do; contents serve when there is no info. Step 1 is the index of "s1", so record 2 is shown;
    // steps 3 and -1 give the same text but show no quest. In the first tab the step picks from
    // the record's four texts: step 5 and step -1 both end at "step3". With only one text before
    // an ANSWER_ entry, step 3 falls back to "i0" and shows nothing.
    for (const Case& c : cases) {
        g_MyInfoState.m_QuestData.clear();
        if (c.inMap) GetQuestEntry(9).info = c.step;
        m_scripts.lists[{"getInfo", 9}] = c.info;
        m_scripts.lists[{"getContents", 9}] = c.contents;
        // Clears what the previous case left, so an expected empty text or a missing update cannot
        // pass on old words.
        Static(15335, 15341)->SetText(nullptr);
        CheckTab(15335, c.tab);
        m_tree->RemoveAllItems();
        Quests(c.tab == 15337 ? 1 : 2, {9});
        m_tree->m_nSelected = 0;
        // The index keeps its value between frames, so it is reset for the cases that expect no
        // quest to be shown.
        g_nShownQuestIndex = -1;
        RenderFrame();
        EXPECT_EQ(std::u16string(Static(15335, 15341)->GetText()), c.detail) << c.tab << " step " << c.step;
        EXPECT_EQ(g_nShownQuestIndex, c.shown) << c.tab << " step " << c.step;
    }
}

TEST_F(ListBoxTreeRenderTest, LinkLayoutBreaksLinesLikeTheStatic) {
    struct Case {
        std::u16string text;
        int width;
        std::vector<std::u16string> names;
        std::vector<RECT> rects;
    } cases[] = {
        // A tag that does not fit moves to the next line whole.
        {u"abcdefgh [Town]", 60, {u"Town"}, {{0, 13, 36, 26}}},
        {u"[Town] x [Well]", 200, {u"Town", u"Well"}, {{0, 0, 36, 13}, {48, 0, 84, 13}}},
        // Inner brackets stay in the name; a line feed starts a line.
        {u"a\n[b[c]d]", 200, {u"b[c]d"}, {{0, 13, 42, 26}}},
        {u"no tags [here", 200, {}, {}},
        {u"[" + std::u16string(80, u'n') + u"]", 1000, {std::u16string(63, u'n')}, {{0, 0, 82 * 6, 13}}},
    };
    for (const Case& c : cases) {
        LayoutQuestTextLinks(c.text.c_str(), 0, 0, c.width);
        // An ASSERT, because the loop below indexes the links by the expected count and would read
        // past the end if there were fewer.
        ASSERT_EQ(g_QuestTextLinks.size(), c.names.size()) << c.text.size();
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(std::u16string(g_QuestTextLinks[i].szName), c.names[i]);
            EXPECT_EQ(g_QuestTextLinks[i].rc.left, c.rects[i].left) << i;
            EXPECT_EQ(g_QuestTextLinks[i].rc.top, c.rects[i].top) << i;
            EXPECT_EQ(g_QuestTextLinks[i].rc.right, c.rects[i].right) << i;
            EXPECT_EQ(g_QuestTextLinks[i].rc.bottom, c.rects[i].bottom) << i;
        }
    }
    // The case before leaves one link, so this also proves that a null text clears the old list.
    LayoutQuestTextLinks(nullptr, 0, 0, 100);
    EXPECT_TRUE(g_QuestTextLinks.empty());
}

// The widths are those of the whole line as the font manager measures it: glyphs of 6, blanks
// of 3, colour tags of none, at most 1,023 code-page bytes of a line measured.
TEST_F(ListBoxTreeRenderTest, LinkLayoutMeasuresEveryLineWhole) {
    struct Case {
        const char* what;
        std::u16string text;
        int width;
        std::vector<RECT> rects;
    } cases[] = {
        {"a tag that still fits stays", u"aaaaaaaaaa[Bb]cc[Dd]", 60, {{0, 13, 24, 26}, {36, 13, 60, 26}}},
        {"a colour tag takes no width", u"{0xFF0000}ab [Town]", 200, {{15, 0, 51, 13}}},
        {"and breaks no line", u"{0xFF0000}aaaaaaaaa[Bb]", 60, {{0, 13, 24, 26}}},
        {"a brace opening no tag is a glyph", u"a{b [T]", 200, {{21, 0, 39, 13}}},
        {"a surrogate pair is one default glyph", u"\xD83D\xDE00 [T]", 200, {{9, 0, 27, 13}}},
        {"double-byte glyphs", u"\xAC00\xB098 [T]", 200, {{15, 0, 33, 13}}},
        {"a long line breaks at its width", std::u16string(1100, u'a') + u"[x]", 6000, {{600, 13, 618, 26}}},
        {"past 1,023 bytes nothing adds", std::u16string(1100, u'a') + u"[x]", 10000, {{6138, 0, 6138, 13}}},
        {"511 double-byte glyphs fit", std::u16string(600, u'\xAC00') + u"[x]", 10000, {{3066, 0, 3066, 13}}},
        {"as with a brace", u"{" + std::u16string(1100, u'a') + u"[x]", 10000, {{6138, 0, 6138, 13}}},
    };
    // The limits come from the 1,023 measured bytes: 1,023 single-byte glyphs make 6138 pixels,
    // and 511 double-byte ones make 3066, since a 512th would need 1,024 bytes. A tag after that
    // point gets an area of no width. At a width of 6000 the line breaks after 1,000 glyphs
    // instead, so the tag follows the remaining 100 at x 600.
    for (const Case& c : cases) {
        LayoutQuestTextLinks(c.text.c_str(), 0, 0, c.width);
        ASSERT_EQ(g_QuestTextLinks.size(), c.rects.size()) << c.what;
        for (size_t i = 0; i < c.rects.size(); ++i) {
            const RECT& rc = g_QuestTextLinks[i].rc;
            EXPECT_EQ(rc.left, c.rects[i].left) << c.what << " " << i;
            EXPECT_EQ(rc.top, c.rects[i].top) << c.what << " " << i;
            EXPECT_EQ(rc.right, c.rects[i].right) << c.what << " " << i;
            EXPECT_EQ(rc.bottom, c.rects[i].bottom) << c.what << " " << i;
        }
    }
}

TEST_F(ListBoxTreeRenderTest, RewardPanelComesFromTheScriptsOfTheShownQuest) {
    struct Case {
        // Besides an ordinary quest, these are numbers the panel treats apart: two whose
        // experience is never asked for and two that have no panel at all.
        int scriptQuest;
        bool panel;
        bool exp;
    } cases[] = {{1000, true, true}, {1421, true, false}, {1425, true, false}, {1474, false, false},
                 {1538, false, false}};
    CheckTab(15335, 15338);
    for (const Case& c : cases) {
        // The call counts would otherwise add up over the cases and hide a quest for which nothing
        // was asked.
        m_scripts.callsOf.clear();
        m_scripts.AddQuest(c.scriptQuest, u"[R]", 1);
        SetDataRecord(3, c.scriptQuest - 1, 1, 0, u"[R]");
        m_scripts.lists[{"getInfo", c.scriptQuest}] = {u"only"};
        // A single info text with the step at 0, its index, is what makes the quest count as
        // shown; without that no rewards are looked up.
        GetQuestEntry(c.scriptQuest).info = 0;
        m_scripts.SetInt("getRewardItemKind", c.scriptQuest, 9);  // more than the record holds
        // Reward items are numbered from 1 and the record from 0: item 1 lands in entry 0 and item
        // 4 in entry 3.
        m_scripts.SetInt("getRewardItem", c.scriptQuest, 500, 1);
        m_scripts.SetInt("getRewardItemCount", c.scriptQuest, 3, 1);
        m_scripts.SetInt("getRewardItem", c.scriptQuest, 600, 4);
        m_scripts.SetInt("getRewardItem", c.scriptQuest, 700, 5);
        // A marker left in an entry the script gives nothing for. Drawing the panel must wipe it
        // to 0, and a quest without a panel must leave it at 99.
        g_QuestReward[2].nId = 99;
        m_tree->RemoveAllItems();
        Quests(2, {c.scriptQuest});
        m_tree->m_nSelected = 0;
        RenderFrame();
        ASSERT_EQ(g_nShownQuestIndex, 3) << c.scriptQuest;
        EXPECT_EQ(Has(345, 500, 333, 390, kReward), c.panel) << c.scriptQuest;
        EXPECT_EQ(m_scripts.callsOf["getRewardExp"] > 0, c.exp) << c.scriptQuest;
        EXPECT_EQ(m_scripts.callsOf.count("getRewardMoney") > 0, c.panel) << c.scriptQuest;
        if (c.panel) {
            EXPECT_EQ(g_QuestReward[0].nId, 500);
            EXPECT_EQ(g_QuestReward[0].nCount, 3);
            EXPECT_EQ(g_QuestReward[2].nId, 0);
            EXPECT_EQ(g_QuestReward[3].nId, 600);
        } else {
            EXPECT_EQ(g_QuestReward[2].nId, 99) << "no panel leaves the record alone";
        }
    }
}

TEST_F(ListBoxTreeRenderTest, RewardSkillTakesTheFirstEntry) {
    CheckTab(15335, 15338);
    m_scripts.AddQuest(50, u"[R]", 1);
    SetDataRecord(3, 49, 1, 0, u"[R]");
    m_scripts.lists[{"getInfo", 50}] = {u"only"};
    GetQuestEntry(50).info = 0;
    m_scripts.SetInt("getRewardSkill", 50, 4242);
    m_scripts.SetInt("getRewardItemKind", 50, 1);
    // The item is there to compete for entry 0. The skill wins it, and entry 1 stays 0, so the
    // item is not moved along.
    m_scripts.SetInt("getRewardItem", 50, 500, 1);
    Quests(2, {50});
    m_tree->m_nSelected = 0;
    RenderFrame();
    EXPECT_EQ(g_QuestReward[0].nId, 4242);
    EXPECT_EQ(g_QuestReward[1].nId, 0);
    // Both the highlight and the shown index are dropped, so the frame has no quest left to take
    // rewards from.
    m_tree->m_nSelected = -1;
    g_nShownQuestIndex = -1;
    RenderFrame();
    EXPECT_EQ(g_QuestReward[0].nId, 0) << "nothing shown clears the record";
}

TEST_F(ListBoxTreeRenderTest, OpenThreeSlotPanelEndsTheDrawingBeforeTheRewards) {
    CheckTab(15335, 15338);
    m_scripts.AddQuest(50, u"[R]", 1);
    SetDataRecord(3, 49, 1, 0, u"[R]");
    m_scripts.lists[{"getInfo", 50}] = {u"only"};
    GetQuestEntry(50).info = 0;
    // Without the early end this skill would fill entry 0 with 4242, so the 0 expected below shows
    // that the rewards were never reached.
    m_scripts.SetInt("getRewardSkill", 50, 4242);
    Quests(2, {50});
    m_tree->m_nSelected = 0;
    g_bThreeSlotPanelOpen = true;
    RenderFrame();
    EXPECT_FALSE(Has(345, 500, 333, 390, kReward));
    EXPECT_EQ(g_QuestReward[0].nId, 0);
    // An empty title static shows that the drawing ended even before the highlighted row's texts
    // were filled in.
    EXPECT_EQ(Static(15335, 15342)->GetText()[0], 0);
}

TEST_F(ListBoxTreeRenderTest, GameMasterSeesTheQuestNumbers) {
    CheckTab(15335, 15339);
    SetDataRecord(4, 3, 1, 0, u"[Q]");
    Quests(0, {4});
    m_tree->m_nSelected = 0;
    // The grade is a global that other tests rely on, so it is kept here and put back after the
    // loop.
    const int grade = g_nAccountGrade;
    for (int g : {0, 1}) {
        g_nAccountGrade = g;
        RenderFrame();
        EXPECT_EQ(Has(350, 500, 40, 52, 0xFF8232), g == 1) << g;
    }
    g_nAccountGrade = grade;
}

TEST_F(ListBoxTreeRenderTest, DrawingSavesTheScrollPositionForTheNextRebuild) {
    CheckTab(15335, 15338);
    std::vector<int> quests;
    // Forty rows are more than the list has room for, which gives the scroll bar a position 10 to
    // go to.
    for (int q = 1; q <= 40; ++q) {
        m_scripts.AddQuest(q, u"[q]", 1);
        quests.push_back(q);
    }
    Quests(2, quests);
    m_tree->m_ScrollBar.SetTrackPos(10);
    RenderFrame();
    EXPECT_EQ(m_tree->m_anSavedTrackPos[2], 10);
    // Moved away first, so that the 10 found after the rebuild can only come from the position
    // saved for category 2 while drawing.
    m_tree->m_ScrollBar.SetTrackPos(0);
    m_tree->RefreshRowsOpen();
    EXPECT_EQ(m_tree->m_ScrollBar.GetTrackPos(), 10);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only puts the letter quest test under a suite name of its own.
class LetterQuestRenderTest : public ListBoxTreeRenderTest {};

TEST_F(LetterQuestRenderTest, LetterRowsShowTheirLevelRangeAndTheQuestInProgress) {
    // The scoped table lives until the test ends, so each frame below is drawn with its entries in
    // place.
    fixture::ScopedLetterQuestTable table({{3001, 10, 20, 700, 5, "[Post] run", "Bring the letter"},
                                           {3002, 1, 2, 0, 0, "[Old]", ""}});
    ASSERT_TRUE(table.Loaded());
    ASSERT_TRUE(fixture::FillSolidSprite(g_QuestUISprites[3], {{8, 8, 0xFF0000}, {8, 8, 0xFF0000}}));
    // Level 15 lies inside 10 to 20, so quest 3001 is white; it is past the 1 to 2 of quest 3002,
    // which turns grey.
    g_MyInfoState.m_byLevel = 15;
    CheckTab(15335, 15340);
    Quests(3, {3009, 3001, 3002});  // 3009 has no entry and takes no row
    RenderFrame();
    // "[10 ~ 20] Post run": fourteen glyphs and four blanks.
    EXPECT_EQ(LastIn(0, kWhite, 0, 300), LastOf(kListTextX, 14 * 6 + 4 * 3));
    EXPECT_GE(FirstIn(1, kGrey), 0) << "the player is past the highest level";
    EXPECT_NE(Px(44, RowTop(0) + 8), fixture::Rgb565(0xFF0000));
    // State 1 draws the running label at the right of the row; state 2, set further down, replaces
    // it with the done mark.
    g_LetterQuestProgress = {3001, 1, 3};
    RenderFrame();
    // The running label is right-aligned on left + 286.
    const int labelEnd = LastIn(0, kWhite, 160);
    // The last glyph need not reach the edge at 308, so the test allows 8 pixels of slack.
    EXPECT_GE(labelEnd, 22 + 286 - 8) << "the running label";
    EXPECT_LE(labelEnd, 22 + 286);
    g_LetterQuestProgress.nState = 2;
    RenderFrame();
    EXPECT_EQ(Px(44, RowTop(0) + 8), fixture::Rgb565(0xFF0000));
    EXPECT_EQ(FirstIn(0, kWhite, 160), -1);
    // Quest 3001 is row 1 of the tree, after the undrawn 3009, though it stands in place 0.
    m_tree->m_nSelected = 1;
    RenderFrame();
    EXPECT_EQ(std::u16string(Static(15335, 15341)->GetText()), u"Bring the letter");
    EXPECT_EQ(std::u16string(Static(15335, 15344)->GetText()), u"{0xFF00FF00}[Post] run{END}");
    // For letter quests the shown index holds the quest's own number and not the index of a data
    // record.
    EXPECT_EQ(g_nShownQuestIndex, 3001);
    EXPECT_EQ(g_nShownLetterQuest, 3001);
    EXPECT_TRUE(Has(345, 500, 361, 373, kReward));
    EXPECT_TRUE(Has(345, 500, 375, 387, 0x00F100));
    EXPECT_EQ(Static(15335, 15342)->GetText()[0], 0) << "the letter tab leaves the title static alone";
    g_QuestUISprites[3].Clear();
}

}  // namespace

namespace {

// Texts of brackets, blanks, line feeds, letters and the odd surrogate, from a fixed seed.
std::u16string ArbitraryText(uint32_t& seed, size_t length) {
    // The brackets stand twice so that a third of the units are brackets and nested, unclosed and
    // empty tags turn up often. The surrogate halves are drawn one at a time, so unpaired ones
    // occur too.
    static constexpr char16_t kUnits[] = {u'[', u']', u'[', u']', u' ', u'\n', u'a', u'Z', u'~', 0xD800, 0xDC00, u'%'};
    std::u16string s;
    for (size_t i = 0; i < length; ++i) {
        // The seed is passed by reference and carries on from call to call, so every text differs
        // but a failing round comes back the same on each run. Unsigned arithmetic wraps by
        // definition.
        seed = seed * 1103515245u + 12345u;
        // Uses the upper bits because the low bits of such a generator repeat after very few
        // steps.
        s.push_back(kUnits[(seed >> 16) % std::size(kUnits)]);
    }
    return s;
}

TEST_F(ListBoxTreeRenderTest, ArbitraryQuestTextsKeepTheLinksInsideTheirLines) {
    uint32_t seed = 7;
    for (int round = 0; round < 300; ++round) {
        const std::u16string text = ArbitraryText(seed, static_cast<size_t>(round % 97));
        // Lengths run from 0 to 96 and widths from 1 to 250, so tags wider than the whole line are
        // covered too.
        LayoutQuestTextLinks(text.c_str(), 20, 400, 1 + round % 250);
        for (const QuestTextLink& l : g_QuestTextLinks) {
            // Equal sides are allowed, as a tag past the measured part of a line has no width.
            EXPECT_LE(l.rc.left, l.rc.right);
            EXPECT_GE(l.rc.left, 20);
            EXPECT_EQ((l.rc.top - 400) % 13, 0);
            EXPECT_EQ(l.rc.bottom, l.rc.top + 13);
            // Strictly less, since the name's array also has to hold the closing zero.
            EXPECT_LT(std::u16string(l.szName).size(), static_cast<size_t>(QuestTextLink::kNameChars));
        }
    }
}

TEST_F(ListBoxTreeRenderTest, ArbitraryQuestNamesAreDrawnOnlyWithAClosingBracket) {
    CheckTab(15335, 15338);
    uint32_t seed = 11;
    for (int round = 0; round < 60; ++round) {
        const std::u16string name = ArbitraryText(seed, static_cast<size_t>(round * 5 % 300));
        m_tree->RemoveAllItems();
        m_scripts.AddQuest(1, name, round);
        m_scripts.lists[{"getInfo", 1}] = {name};
        Quests(2, {1});
        m_tree->m_nSelected = 0;
        RenderFrame();
        const bool drawn = name.find(u']') != std::u16string::npos;
        // A drawn row opens with the "[" of its level at x 58 whatever the name holds, so the
        // first yellow column tells drawn from not drawn even for names of blanks or stray
        // surrogates.
        EXPECT_EQ(FirstIn(0, kYellow) == kListTextX, drawn) << round;
    }
}

}  // namespace
