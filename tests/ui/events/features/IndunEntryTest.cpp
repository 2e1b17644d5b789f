// The dungeon entry dialog by real clicks: an entry's texts and items, the chosen entry that
// outlives the warp and the enter buttons, the dead button 38124, the refusal during a trade
// with nothing at the loopback field server, and the chosen entry drawn as selected.
#include "FeatureWindowSession.h"

#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "stage/MyStage.h"
#include "support/ScopedDungeonTable.h"
#include "ui/DungeonWindow.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/features/IndunEntry.h"

namespace {

// Each test starts from a dialog built by hand and from cleared globals, presses controls with
// Choose, then reads the globals, statics and slots the handlers wrote. The chosen entry is kept
// in two places, g_nIndunSelectedEntry and g_MyStage.m_nIndunEntry, which have to agree.
class IndunEntryDialog : public fixture::FeatureWindowSession {
protected:
    void SetUp() override {
        FeatureWindowSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        ASSERT_TRUE(m_table.Loaded());
        Clear();
        CGUIDialog& d = Global(g_Dialog37899, 37899, 0, 200, 600, 400);
        // The four category radios have a group each, 10 to 13, so sharing a group is not what
        // unchecks one when another is chosen. The five radios below them share group 1.
        for (int i = 0; i < 4; ++i) RadioAt(d, 37901 + i, 10 + i, 10 + 50 * i, 10, i == 0);
        for (int i = 0; i < 5; ++i) RadioAt(d, 37905 + i, 1, 10 + 50 * i, 40, i == 0);
        // No table row holds the text "-", so an entry's text found later must have been written
        // by its button.
        for (int i = 0; i < 5; ++i) StaticAt(d, 37910 + i, 400, 10 + 20 * i, u"-");
        SlotAt(d, 37915, 400, 150);
        SlotAt(d, 37916, 450, 150);
        At(d, 37917, 10, 340);
        At(d, 37918, 60, 340);
        At(d, 37900, 110, 340);
        // Eight buttons to a row, 45 apart across and 30 down: 38101 stands at (55, 100) and
        // 38124, with i = 24, at (10, 190). A row ends at x 365, clear of the statics and slots
        // that begin at 400.
        for (int i = 0; i < 32; ++i) At(d, 38100 + i, 10 + 45 * (i % 8), 100 + 30 * (i / 8));
    }
    void TearDown() override {
        Clear();
        FeatureWindowSession::TearDown();
    }
    // Runs before and after each test because these globals outlive the dialog. An item of -1
    // means none, and an entry of 0 means none chosen.
    static void Clear() {
        g_nIndunSelectedEntry = 0;
        g_nIndunItem1 = g_nIndunItem2 = -1;
        g_IndunPick = {};
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_MyStage.m_nIndunEntry = 0;
    }
    static std::u16string Text(int id) {
        auto* s = static_cast<CGUIStatic*>(g_Dialog37899.GetControl(id, GUI_CONTROL_STATIC));
        return s ? std::u16string(s->GetText()) : u"?";
    }
    static int32_t SlotItem(int id) { return g_Dialog37899.GetSlot(id)->m_nShownId; }
    void Choose(int id) { TapOn(g_Dialog37899, id); }

    fixture::ScopedTextTables m_texts{{{1042022, "Not while trading."}}, {}};
    // The rows cover the four item cases: both items, only the first, only the second, and a full
    // record behind button 38124. Button 38107 is left without a row on purpose.
    fixture::ScopedDungeonTable m_table{{
        {1, 38101, 0, 0, "", {"Cave", "Level 10", "Party", "Gold", "Fast"}, 8991013, 8991014},
        {2, 38102, 0, 0, "", {"Tower", "Level 20", "Alone", "Silver", "Slow"}, 8991020, -1},
        {3, 38103, 0, 0, "", {"Field", "Level 1", "Any", "None", "Free"}, -1, 8991030},
        {4, 38124, 0, 0, "", {"Hidden", "x", "x", "x", "x"}, 8991040, 8991041},
    }};
};

TEST_F(IndunEntryDialog, AnEntryShowsItsTextsAndItemsAndBecomesTheChosenOne) {
    Choose(38101);
    EXPECT_EQ(g_nIndunSelectedEntry, 38101);
    EXPECT_EQ(g_MyStage.m_nIndunEntry, 38101);
    const char16_t* texts[] = {u"Cave", u"Level 10", u"Party", u"Gold", u"Fast"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(37910 + i), texts[i]) << i;
    EXPECT_EQ(SlotItem(37915), 8991013);
    EXPECT_EQ(SlotItem(37916), 8991014);
    EXPECT_EQ(g_nIndunItem1, 8991013);
    EXPECT_EQ(g_nIndunItem2, 8991014);

    // Without a second item only the entry item's slot is filled; the other is emptied.
    Choose(38102);
    EXPECT_EQ(Text(37910), u"Tower");
    EXPECT_EQ(SlotItem(37915), 8991020);
    // An emptied slot may hold 0 or a negative id; the test accepts either.
    EXPECT_LE(SlotItem(37916), 0);
    EXPECT_EQ(g_nIndunItem1, 8991020);
    EXPECT_EQ(g_nIndunItem2, -1);

    // Without an entry item both slots are empty, though the texts change.
    Choose(38103);
    EXPECT_EQ(Text(37910), u"Field");
    EXPECT_LE(SlotItem(37915), 0);
    // Row 3 does have a second item, 8991030, but it is not shown because the first one is -1.
    EXPECT_LE(SlotItem(37916), 0);
    EXPECT_EQ(g_nIndunItem1, -1);
    EXPECT_EQ(g_nIndunItem2, -1);
    EXPECT_EQ(g_nIndunSelectedEntry, 38103);
}

TEST_F(IndunEntryDialog, AnEntryMissingFromTheTableIsChosenButShowsNothingAndButton38124DoesNothing) {
    // Fills the texts and slots first, so that the next two presses have something to leave
    // unchanged.
    Choose(38101);
    Choose(38107);  // no record
    EXPECT_EQ(g_nIndunSelectedEntry, 38107);
    EXPECT_EQ(g_MyStage.m_nIndunEntry, 38107);
    // The selection has moved to 38107 while the texts and items are still those of 38101, so the
    // shown details can belong to an entry other than the chosen one.
    EXPECT_EQ(Text(37910), u"Cave");
    EXPECT_EQ(SlotItem(37915), 8991013);
    EXPECT_EQ(g_nIndunItem1, 8991013);

    // 38124 has a record, yet its click changes nothing at all.
    Choose(38124);
    EXPECT_EQ(g_nIndunSelectedEntry, 38107);
    EXPECT_EQ(g_MyStage.m_nIndunEntry, 38107);
    EXPECT_EQ(Text(37910), u"Cave");
    EXPECT_EQ(g_nIndunItem1, 8991013);
}

TEST_F(IndunEntryDialog, TheRadiosAndTheCloseButtonGoToTheirOperations) {
    Choose(37903);
    EXPECT_TRUE(g_Dialog37899.GetRadioButton(37903)->GetChecked());
    EXPECT_TRUE(Shown(g_Dialog37899, 37918));
    // This category swaps the buttons: 37917 is shown and 37918 hidden.
    Choose(37904);
    EXPECT_TRUE(Shown(g_Dialog37899, 37917));
    EXPECT_FALSE(Shown(g_Dialog37899, 37918));
    Choose(38101);
    Choose(37900);
    EXPECT_FALSE(g_Dialog37899.IsVisible());
    // Closing puts the category back to 37901 but keeps the chosen entry.
    EXPECT_TRUE(g_Dialog37899.GetRadioButton(37901)->GetChecked());
    EXPECT_EQ(g_nIndunSelectedEntry, 38101);
}

TEST_F(IndunEntryDialog, TheWarpPutsTheDialogBackToItsFirstCategoryAndKeepsTheChosenEntry) {
    // Chosen first so that there is a category to undo, and because 37917 is the button this
    // category shows.
    Choose(37904);
    Choose(38101);
    // Values unlike the reset ones, 0 and -1, so that the reset can be seen.
    g_IndunPick = {1, 7};
    Choose(37917);
    EXPECT_TRUE(g_Dialog37899.GetRadioButton(37901)->GetChecked());
    EXPECT_FALSE(g_Dialog37899.GetRadioButton(37904)->GetChecked());
    EXPECT_EQ(g_nIndunItem1, -1);
    EXPECT_EQ(g_nIndunItem2, -1);
    EXPECT_EQ(g_IndunPick.bPicked, 0);
    EXPECT_EQ(g_IndunPick.nValue, -1);
    EXPECT_EQ(g_nIndunSelectedEntry, 38101);
    EXPECT_FALSE(g_Dialog37899.IsVisible());
    // The mouse still rests where the pressed button was, yet no control of the hidden dialog may
    // stay recorded as under it.
    EXPECT_EQ(g_pControlMouseOver, nullptr);
}

TEST_F(IndunEntryDialog, EnteringDuringATradeIsRefusedAndSendsNothing) {
    Choose(38101);
    // This flag stands for a running trade.
    g_MyInfoState.m_abyModeFlag[0] = 1;
    Choose(37918);
    EXPECT_TRUE(Refused(u"Not while trading."));
    EXPECT_TRUE(g_Dialog37899.IsVisible());
    // A refusal leaves the dialog open and the items in place, so the same press can be repeated
    // once the trade is over.
    EXPECT_EQ(g_nIndunItem1, 8991013);
    EXPECT_TRUE(SentSoFar().empty());

    g_MyInfoState.m_abyModeFlag[0] = 0;
    // TapOn first puts the refusal's message box away, then presses the same button with the flag
    // cleared.
    Choose(37918);
    EXPECT_FALSE(g_Dialog37899.IsVisible());
    EXPECT_EQ(g_nIndunItem1, -1);
    EXPECT_EQ(g_nIndunSelectedEntry, 38101);
}

TEST_F(IndunEntryDialog, TheChosenEntryButtonIsDrawnSelectedWithItsBox) {
    FillGUISprite(762, {{6, 6, 0xFFFF00}});
    Choose(38101);
    // Moves the mouse off the button, so that its green frame comes from being chosen and not from
    // being hovered.
    MouseMove(1000, 10);
    RenderFrame();
    const CGUIControl* chosen = g_Dialog37899.FindControl(38101);
    const CGUIControl* other = g_Dialog37899.FindControl(38102);
    const int cx = chosen->m_rcBoundingBox.left, cy = chosen->m_rcBoundingBox.top;
    EXPECT_EQ(Px(cx + 20, cy + 15), fixture::Rgb565(0x00FF00));
    EXPECT_EQ(Px(other->m_rcBoundingBox.left + 20, other->m_rcBoundingBox.top + 15), fixture::Rgb565(0xFF0000));
    // This point lies 5 left of and 9 above the button's corner, outside the button itself, so
    // yellow here can only be the box sprite.
    EXPECT_EQ(Px(cx - 5, cy - 9), fixture::Rgb565(0xFFFF00));

    // No entry chosen: every entry button plain.
    g_nIndunSelectedEntry = 0;
    // The variable was set without a click, so the return to red shows that the selection is read
    // when the frame is drawn.
    RenderFrame();
    EXPECT_EQ(Px(cx + 20, cy + 15), fixture::Rgb565(0xFF0000));
}

}  // namespace
