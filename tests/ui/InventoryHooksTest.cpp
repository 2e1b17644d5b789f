// The inventory rules of the dialog routing: a press outside a dialog with an item picked up
// (thrown away after a question, its count asked, or refused), a background press, the slot
// check and the inventory-style lists' sizes.
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "support/MyInfoStateReset.h"
#include "support/GameListFixture.h"
#include "core/MapNumbers.h"
#include "support/ItemTraitRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridState.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/InventoryHooks.h"
#include "ui/WindowItemRecords.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "gui/ControlState.h"

namespace {

// Gives each test a visible inventory window and a hidden count box 33000. A test puts an item in
// the hand with Pick, presses somewhere, and then reads what happened from the held item, the
// chosen row, the message box and the last system line.
class InventoryHooksTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        // The picked items, tradable records of the item data.
        fixture::LoadItemTraits({{.id = 7410001}, {.id = 7830031}, {.id = 8010001}, {.id = 8800000}, {.id = 8800001}});
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        // The map numbers are globals that decide several refusals, so each test starts at 0/0 and
        // sets its own.
        g_nTheme = g_nStage = 0;
        m_inv = MakeDialog(11000, 100, 100, 200, 200);
        m_inv->SetVisible(true);
        m_drop = MakeDialog(33000, 500, 500, 200, 100);
        // The count box starts hidden for two reasons: a test can then see that a press opened it,
        // and an open one keeps bag items from being asked about.
        m_drop->SetVisible(false);
        ASSERT_TRUE(m_drop->AddStatic(33001, 10, 10, nullptr, 0, true, &m_dropText));
        ASSERT_TRUE(m_drop->AddIMEEditBox(33002, u"", 10, 80, 10, 30, 80, 20, true, &m_dropEdit));
        ASSERT_TRUE(m_drop->AddButton(33003, 10, 60, nullptr, 0, true, &m_dropButton));
    }
    // The state cleared here is global and outlives the fixture. It is cleared before the harness
    // is taken down, and a held item left behind would make the next test's first press act on it.
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        fixture::ClearItemData();
        g_nTheme = g_nStage = 0;
        GuiHarness::TearDown();
    }
    // Puts an item in the hand as if it had been picked from slot 4. Pages count from 1 while
    // m_aInven counts from 0, so page 3 fills m_aInven[2][4]. Pages from 6 up have no bag record
    // here and fill only the hand. Page 0 must not be passed, as it would index -1.
    void Pick(int32_t id, int page, int count = 6) {
        if (page < 6) {
            g_MyInfoState.m_aInven[page - 1][4] = {};
            g_MyInfoState.m_aInven[page - 1][4].nItemID = id;
            g_MyInfoState.m_aInven[page - 1][4].sCount = static_cast<int16_t>(count);
        }
        g_HeldItem.nItemID = id;
        g_HeldItem.nPage = static_cast<uint8_t>(page);
        g_HeldItem.nSlot = 4;
        // The chosen row gets arbitrary values that differ from its empty state, so a test can see
        // that a press emptied it to -1.
        g_HeldSelection.Set(55, 3, 1);
    }
    // A press on the screen outside the inventory window, as its routing sees it.
    void PressOutside() { HandlePressOutsideControls(m_inv, 20, 700, false); }
    // The buffer starts zeroed, so an empty edit box reads as an empty string.
    std::u16string DropText() const {
        char16_t t[16] = {};
        m_dropEdit->GetText(t);
        return t;
    }
    // NumberedText gives the expected string for an id, so a comparison tells which text was shown
    // without depending on real wording. An id that a new test expects has to be added to this
    // list.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1010081, 1010082, 1010161, 1010195, 1030058, 1065264,
                                                              1074333, 1075009, 1074334, 1010062}),
                                      {}};
    CGUIDialog* m_inv = nullptr;
    CGUIDialog* m_drop = nullptr;
    CGUIStatic* m_dropText = nullptr;
    CGUIIMEEditBox* m_dropEdit = nullptr;
    CGUIButton* m_dropButton = nullptr;
};

// Page 7 stays in the hand without a word. Page 12 asks with box 37527 even while the count box is
// open, whereas the item of bag page 3 is not asked about in that state.
TEST_F(InventoryHooksTest, OnlyTheBagPagesAndPagesTwelveAndThirteenAreThrownAway) {
    Pick(7410001, 7);
    PressOutside();
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_HeldItem.nItemID, 7410001);
    Pick(7410001, 12);
    m_drop->SetVisible(true);
    PressOutside();
    EXPECT_TRUE(fixture::MessageBoxShows(37527));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1010161));
    EXPECT_EQ(g_HeldItem.nItemID, 7410001) << "the item waits for the answer";
    // The chosen row is emptied at once, but the held item has to survive, because the answer to
    // the question still needs to know what to throw away.
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    fixture::ResetMessageBox();
    m_drop->SetVisible(true);  // the message box hid it
    Pick(7410001, 3);          // a bag page, but the text box is open
    PressOutside();
    // The text is read first so that a failure can print what was shown. The copy to a narrow
    // string is for that message only.
    const std::u16string shown = fixture::MessageBoxText();
    EXPECT_FALSE(fixture::MessageBoxShown()) << std::string(shown.begin(), shown.end());
    // With an empty hand the same press has nothing to act on and must stay silent.
    g_HeldItem.Reset();
    PressOutside();
    EXPECT_FALSE(fixture::MessageBoxShown());
}

// A counted item does not go through the question. The press fills the box 33000 with the stack's
// count as the suggested number, shows it and empties the chosen row.
TEST_F(InventoryHooksTest, CountedItemsAskTheCountInTheDropBox) {
    Pick(8800001, 3, 5);
    PressOutside();
    EXPECT_TRUE(m_drop->m_bVisible);
    // This 5 is the kept value of the button and not the count, which is also 5 here. The other
    // prompts that share this dialog keep 10, 6 and 3 with stacks of 42, 17 and 30, so the value
    // tells which prompt was opened.
    EXPECT_EQ(m_dropButton->m_nKeptValue, 5);
    EXPECT_EQ(std::u16string(m_dropText->GetText()), fixture::NumberedText(1010081));
    EXPECT_EQ(m_dropEdit->m_nByteLimit, 4);
    EXPECT_EQ(m_dropEdit->m_nWidthLimit, 32);
    EXPECT_EQ(DropText(), u"5");
    EXPECT_EQ(g_pControlFocus, nullptr) << "the next release gives the focus back";
    EXPECT_TRUE(m_drop->m_bFocus);
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    // 8800000 lies outside the counted ranges: it is thrown away after the question.
    m_drop->SetVisible(false);
    Pick(8800000, 3);
    PressOutside();
    EXPECT_FALSE(m_drop->m_bVisible);
    EXPECT_TRUE(fixture::MessageBoxShows(37527));
}

// Each case sets up one reason to refuse, presses outside, and checks the line, its colour and the
// hand. No case may reach the question box. The two TraGr cases differ from the rest by leaving
// the item picked.
TEST_F(InventoryHooksTest, RefusalsSayWhyAndMostDropThePick) {
    struct Case {
        const char* what;
        int32_t id;
        int text;
        uint32_t colour;
        bool staysPicked;
    };
    const Case cases[] = {
        {"untradable", 7410001, 1010082, 0xFF3232, false},
        {"map 100/42", 7410001, 1010195, 0xFF0000, false}, {"TraGr", 7410001, 1065264, 0xFF0000, true},
        {"TraGr counted", 8800001, 1065264, 0xFF0000, true}, {"window 70409", 7410001, 1074333, 0xFF3232, false},
        {"counted on 102/55", 8800001, 1010195, 0xFF0000, false}, {"experience box", 7830031, 1010082, 0xFF0000, false},
    };
    for (const Case& c : cases) {
        // The case's name chooses its setup in the conditions below. A renamed row must be renamed
        // there too, or it runs without the state it is about.
        const std::string w = c.what;
        if (w == "untradable") fixture::LoadItemTraits({{.id = c.id, .tradable = false}});
        else fixture::LoadItemTraits({{.id = 7410001}, {.id = 8800001}, {.id = 7830031}});
        if (w == "map 100/42") g_nTheme = 100, g_nStage = 42;
        if (w == "counted on 102/55") g_nTheme = 110, g_nStage = 60;
        if (w == "TraGr" || w == "TraGr counted") g_nTheme = 106, g_nStage = 1;
        // The extra window exists only for its own case and is hidden again at the end of the
        // pass, since an open 70409 would change the reason given in the cases after it.
        CGUIDialog* other = w == "window 70409" ? MakeDialog(70409, 0, 0, 10, 10) : nullptr;
        if (other) other->SetVisible(true);
        Pick(c.id, 2);
        // The log is emptied so that the last line read below belongs to this case and not to the
        // one before.
        g_SystemMsg = CSystemMsg();
        PressOutside();
        EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(c.text)) << w;
        // The mask drops the top byte of the colour, leaving red, green and blue.
        EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFF, c.colour) << w;
        EXPECT_EQ(g_HeldItem.nItemID, c.staysPicked ? c.id : -1) << w;
        EXPECT_FALSE(fixture::MessageBoxShown()) << w;
        g_nTheme = g_nStage = 0;
        if (other) other->SetVisible(false);
    }
}

// Unlike the refusals that write a system line, this one opens the one-button box 31102, and it
// also empties the hand.
TEST_F(InventoryHooksTest, ADropLockedItemIsRefusedWithABox) {
    Pick(7410001, 2);
    // Page 2 is index 1, and slot 4 is where Pick put the record. The lock is set after Pick
    // because Pick starts from an empty record and would wipe it.
    g_MyInfoState.m_aInven[1][4].SetDropLock(1);
    PressOutside();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1075009));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

// A press on this window is not a throw: the item stays in the hand and no question comes up, but
// the chosen row is still emptied.
TEST_F(InventoryHooksTest, APressOnThePersonalShopWindowOnlyEmptiesTheChosenRow) {
    CGUIDialog* shop = MakeDialog(19000, 0, 600, 100, 100);
    shop->SetVisible(true);
    Pick(7410001, 2);
    // The point (20, 650) lies inside the shop, which covers y 600 to 700. PressOutside is not
    // used because its y of 700 falls on the lower edge.
    HandlePressOutsideControls(m_inv, 20, 650, false);
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nItemID, 7410001);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

// The last argument marks a background press, here at a point inside the window. The first press
// must leave the hand alone because the list is dragging; the same press after the drag empties
// it.
TEST_F(InventoryHooksTest, ABackgroundPressDropsThePickUnlessTheListDrags) {
    CGUIInvenListBox* list = new CGUIInvenListBox(m_inv);
    list->m_nID = 11007;
    ASSERT_TRUE(m_inv->AddControl(list));
    list->m_bDrag = true;
    Pick(7410001, 2);
    HandlePressOutsideControls(m_inv, 150, 150, true);
    EXPECT_EQ(g_HeldItem.nItemID, 7410001);
    list->m_bDrag = false;
    HandlePressOutsideControls(m_inv, 150, 150, true);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

// The slots hold different places, page 2 index 9 in the upper dialog and page 3 index 1 in the
// lower. That way each answer shows which dialog was searched.
TEST_F(InventoryHooksTest, TheSlotCheckNeverLooksAtTheTopmostDialog) {
    CGUIDialog* lower = MakeDialog(40001, 0, 0, 50, 50);
    lower->SetVisible(true);
    CGUIDialog* top = MakeDialog(40002, 60, 0, 50, 50);
    top->SetVisible(true);
    CGUISlot* low = nullptr;
    CGUISlot* high = nullptr;
    ASSERT_TRUE(lower->AddSlot(40011, 0, 0, 0, 34, 34, true, &low));
    ASSERT_TRUE(top->AddSlot(40012, 0, 0, 0, 34, 34, true, &high));
    high->m_nSourcePage = 2, high->m_nSourceIndex = 9;
    low->m_nSourcePage = 3, low->m_nSourceIndex = 1;
    Pick(7410001, 2);
    EXPECT_FALSE(IsItemInOpenSlot(9, 2, true)) << "only the topmost holds it";
    EXPECT_EQ(g_HeldItem.nItemID, 7410001);
    // The index comes before the page in this call, so (1, 3) matches the lower slot's page 3 and
    // index 1. A match also empties the hand and writes the line.
    EXPECT_TRUE(IsItemInOpenSlot(1, 3, true));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(1074334));
    // Without compare: the picked item's page and the given index, the second text.
    Pick(7410001, 3);
    EXPECT_TRUE(IsItemInOpenSlot(1, 0, false));
    EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(1010062));
}

// The upkeep replaces whatever size the list had: 70931 becomes 160 wide and 39 pixels high per
// row, so 5 rows give 195. The starting size of 10 by 10 proves that the values come from the
// call.
TEST_F(InventoryHooksTest, TheInventoryStyleListsKeepTheirSizes) {
    CGUIDialog* d = MakeDialog(70928, 0, 0, 300, 400);
    d->SetVisible(true);
    CGUIInvenListBox* l = new CGUIInvenListBox(d);
    l->m_nID = 70931;
    l->m_nRows = 5;
    ASSERT_TRUE(d->AddControl(l));
    l->SetSize(10, 10);
    InventoryListUpkeep(d, 0x0200, 1, 1, 0, 0);
    EXPECT_EQ(l->m_width, 160);
    EXPECT_EQ(l->m_height, 5 * 39);
    EXPECT_EQ(l->m_ScrollBar.GetPageSize(), 5);

    CGUIInvenListBox* inv = new CGUIInvenListBox(m_inv);
    inv->m_nID = 11007;
    inv->m_nRows = 4;
    ASSERT_TRUE(m_inv->AddControl(inv));
    CGUIButton* b = nullptr;
    ASSERT_TRUE(m_inv->AddButton(11048, 0, 0, nullptr, 0, true, &b));
    b->SetSize(20, 20);
    b->m_bVisible = true;
    // The button's box has to be recomputed after SetSize, because the pointer position below is
    // taken from it and must lie over the button.
    m_inv->UpdateRects();
    // While the pointer is over button 11048 the list gives up one row of 37 pixels at its top:
    // 148 - 37 = 111 high with an offset of 37. The next move, away from the button, gives both
    // back.
    InventoryListUpkeep(m_inv, 0x0200, b->m_rcBoundingBox.left + 2, b->m_rcBoundingBox.top + 2, 0, 0);
    EXPECT_EQ(inv->m_height, 4 * 37 - 37);
    EXPECT_EQ(inv->m_byTopOffset, 37);
    InventoryListUpkeep(m_inv, 0x0200, 5, 700, 0, 0);
    EXPECT_EQ(inv->m_height, 4 * 37);
    EXPECT_EQ(inv->m_byTopOffset, 0);
    // A height of 1 stands for any size left behind; the restore must bring back rows times 37
    // without a mouse message.
    inv->SetSize(226, 1);
    InventoryListRestore(m_inv);
    EXPECT_EQ(inv->m_height, 4 * 37);
}

}  // namespace

// The end of the scroll range depends on how many of the 20 entries are filled, not on the highest
// filled index. It stops growing at 4, which both 10 and 20 filled entries give.
TEST_F(InventoryHooksTest, TheSelectBoxScrollsByItsFilledEntries) {
    CGUIDialog* d = MakeDialog(50526, 0, 0, 300, 400);
    d->SetVisible(true);
    CGUIInvenListBox* l = new CGUIInvenListBox(d);
    l->m_nID = 50527;
    l->m_nRows = 3;
    ASSERT_TRUE(d->AddControl(l));
    struct Case {
        int filled, end;
    } const cases[] = {{0, 0}, {3, 1}, {8, 2}, {9, 3}, {10, 4}, {20, 4}};
    // Each pass clears the entries and spreads the filled ones evenly: 3 of them land at 0, 6 and
    // 13, since i * 20 / 3 is rounded down. With none filled the loop does not run, and the inner
    // condition only keeps the divisor from being 0.
    for (const Case& c : cases) {
        for (_ITEM_INFO& e : g_aItemSelectEntries) e.Clear();
        // Empty records between the filled ones do not count.
        for (int i = 0; i < c.filled; ++i) g_aItemSelectEntries[i * 20 / (c.filled ? c.filled : 1)].nItemID = 8010001;
        InventoryListUpkeep(d, 0x0200, 1, 1, 0, 0);
        EXPECT_EQ(l->m_ScrollBar.m_nEnd, c.end) << c.filled;
    }
    // The entries are global and the fixture's TearDown does not clear them itself, so the test
    // empties them before it ends.
    for (_ITEM_INFO& e : g_aItemSelectEntries) e.Clear();
}
