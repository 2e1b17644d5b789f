// The inventory window's buttons: the sort and its cooldown, throwing the held item away, the
// side list of convenient functions, the equipment views and the Taehwa slot.
#include "features/CGiftDoll.h"
#include "ItemButtonsFixture.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "ui/StaticRenderInven.h"
#include "ui/events/items/InvenButtons.h"
#include "support/PumpMessages.h"
#include "support/SampleInventory.h"

namespace {

// Clicks the inventory window's controls through the dispatcher and checks the requests, lines,
// boxes and visible controls that follow. The sort cooldown, the busy flags, the side list's page
// and choice and the Taehwa state are globals or static members, so Reset restores them on both
// sides of a test. Side list tests register a table, refresh the rows and then click them.
// Requests are read with Of, which also drains them, so an empty result speaks for the clicks
// since the last read.
class InvenButtons : public fixture::ItemButtons {
protected:
    void SetUp() override {
        ItemButtons::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        // Tests register tables that are their own local variables, so the registration is dropped
        // here and none stays behind for a later test.
        SetConvenientSlotTable(nullptr, 0);
        ItemButtons::TearDown();
    }
    static void Reset() {
        g_nInvenSortCooldown = 0;
        // -1 means that no side entry is chosen; the OK of the question then sends nothing.
        g_nInvenSideChoice = -1;
        g_TaehwaState = TaehwaState();
        for (uint8_t& b : CInvenWindow::s_abSortBusy) b = 0;
        for (uint8_t& b : CInvenWindow::s_abSideListBusy) b = 0;
        CInvenWindow::s_bActionBusy = CInvenWindow::s_bSortBlocked = 0;
        g_ConvenientPage = 0;
        g_MyStage.m_bDrawerMoving = 0;
        std::memset(g_MyStage.m_acDrawerSlotState, 0, sizeof g_MyStage.m_acDrawerSlotState);
    }
    // A side-list record: its action id, kind, icon frame, amount and the number its question shows.
    static TB_CONVENIENTFUNCTION Entry(int32_t action, uint8_t kind, uint32_t amount, int32_t number = 0) {
        TB_CONVENIENTFUNCTION r{};
        // The record is filled by byte offset: the action in bytes 0 to 3, the kind in byte 6, the
        // icon frame in byte 7 and the amount from byte 8. memcpy avoids any alignment demand on
        // the byte array.
        std::memcpy(r.aby4, &action, 4);
        r.aby4[4] = 1;
        r.aby4[6] = kind;
        r.aby4[7] = 0;
        std::memcpy(r.aby4 + 8, &amount, 4);
        // The number shares the text field's first four bytes; it becomes the %d of the question.
        std::memcpy(&r.szText16, &number, 4);
        return r;
    }

    fixture::ScopedTextTables texts{{{1074233, "Put the item down first."},
                                     {1075009, "Protected."},
                                     {1016066, "Cannot throw this away."},
                                     {1010142, "Not on this map."},
                                     {111089, "Use %d for %s?"},
                                     {1015244, "Locked."},
                                     {1015245, "Opening."}},
                                    {}};
};

// The same window with the local field server's sample inventory behind the connection.
using InvenButtonsSample = InvenButtons;

// The cooldown counts stage updates, not clock time. After kInvenSortCooldown - 1 of them a click
// is still dropped, and the next update frees the button.
TEST_F(InvenButtons, ASortSendsTheCheckedTabOncePerCooldownOfTheStagesSteps) {
    CheckRadio(11000, 11003);
    ClickIn(11000, 11053);
    ClickIn(11000, 11053);
    auto sent = Of(697);
    ASSERT_EQ(sent.size(), 1u) << "the second click falls within the cooldown";
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(Int(sent[0], 8), 0) << "sequence 0";
    for (int step = 0; step < kInvenSortCooldown - 1; ++step) stage->Update();
    ClickIn(11000, 11053);
    EXPECT_TRUE(Of(697).empty()) << "one step of the cooldown is left";
    stage->Update();
    ClickIn(11000, 11053);
    EXPECT_EQ(Of(697).size(), 1u);
}

TEST_F(InvenButtons, TheSortTabComesFromTheInventoryOrTheStorageRadios) {
    // Covers radios 11001 to 11005. With none of them checked the sort is still sent, with tab 0.
    UncheckAll(11000, 11001, 5);
    ClickIn(11000, 11053);
    auto none = Of(697);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0][12], 0) << "no radio checked";
    // The storage window is built with its first tab's radio.
    g_nInvenSortCooldown = 0;
    CheckRadio(24000, 24001);
    ClickIn(24000, 24007);
    auto storage = Of(697);
    ASSERT_EQ(storage.size(), 1u);
    // Storage tabs are numbered on from the inventory's five, so the first one is 6.
    EXPECT_EQ(storage[0][12], 6);
}

// Three separate reasons to refuse: a held item, a busy flag and the map. Each is undone before
// the next is set, so that no refusal hides another.
TEST_F(InvenButtons, TheSortIsRefusedWhileAnItemIsHeldOrAWindowIsBusy) {
    g_HeldItem.Set(8810001, 3, 0);
    ClickIn(11000, 11053);
    EXPECT_EQ(NewestLine(), u"Put the item down first.");
    EXPECT_EQ(NewestColour(), 0xFFFFFFu);
    g_HeldItem.Reset();
    CInvenWindow::s_abSortBusy[2] = 1;
    ClickIn(11000, 11053);
    CInvenWindow::s_abSortBusy[2] = 0;
    g_nTheme = 102, g_nStage = 60;
    ClickIn(11000, 11053);
    g_nTheme = g_nStage = 0;
    EXPECT_TRUE(Of(697).empty());
    EXPECT_EQ(g_nInvenSortCooldown, 0) << "a refusal starts no cooldown";
}

// The held item's page counts from 1, so page 3, slot 4 is m_aInven[2][4], the entry that gets the
// drop lock.
TEST_F(InvenButtons, DiscardingRefusesAProtectedItemAndNamesEachRefusalOfTheCheck) {
    g_MyInfoState.m_aInven[2][4].nItemID = 8810001;
    g_MyInfoState.m_aInven[2][4].sCount = 3;
    g_MyInfoState.m_aInven[2][4].SetDropLock(1);
    g_HeldItem.Set(8810001, 3, 4);
    ClickIn(11000, 11036);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Protected.");

    fixture::ResetMessageBox();
    // The lock is lifted so that only the map can refuse the second click.
    g_MyInfoState.m_aInven[2][4].SetDropLock(0);
    g_nTheme = 102, g_nStage = 55;
    ClickIn(11000, 11036);
    EXPECT_EQ(NewestLine(), u"Not on this map.");
    EXPECT_EQ(NewestColour(), 0xE90000u);
    EXPECT_EQ(NewestLife(), 1600);
    g_nTheme = g_nStage = 0;

    g_MyInfoState.m_aInven[3][1].nItemID = 8990078;
    g_HeldItem.Set(8990078, 4, 1);
    ClickIn(11000, 11036);
    EXPECT_EQ(NewestLine(), u"Cannot throw this away.") << "an item that may not be dropped";
    // The next refusal shows the same words, so the old line is cleared; otherwise the check would
    // pass even if nothing new were written.
    g_SystemMsg = CSystemMsg();
    g_HeldItem.Set(8810001, 0, 4);
    ClickIn(11000, 11036);
    EXPECT_EQ(NewestLine(), u"Cannot throw this away.") << "no tab";
}

TEST_F(InvenButtons, ASideRowThatAsksFirstShowsItsQuestionAndItsOkSendsTheAction) {
    // The table is indexed by a record's kind. 255 becomes -1 in the signed byte, and for kind 3
    // that makes a row ask first.
    g_MyStage.m_acDrawerSlotState[3] = static_cast<int8_t>(255);
    TB_CONVENIENTFUNCTION table[2] = {Entry(5001, 3, 0), Entry(5002, 3, 1234567, 42)};
    SetConvenientSlotTable(table, 2);
    ClickIn(11000, 11059);
    EXPECT_EQ(g_MyStage.m_bDrawerMoving, 1);
    // Fills the rows directly, without stepping the stage until the drawer has moved.
    CInvenWindow::RefreshSideList();
    EXPECT_TRUE(Shown(11000, 11062) && Shown(11000, 11063));
    ClickIn(11000, 11062);
    EXPECT_FALSE(fixture::MessageBoxShown()) << "a row that asks first without an amount does nothing";
    ClickIn(11000, 11063);
    EXPECT_TRUE(fixture::MessageBoxShows(11067));
    // The stored number comes first and the amount second, grouped by thousands.
    EXPECT_EQ(fixture::MessageBoxText(), u"Use 42 for 1,234,567?");
    EXPECT_EQ(g_nInvenSideChoice, 5002);
    EXPECT_EQ(fixture::MessageBoxButtons(), (std::vector<int>{11070, 31003}));
    // The question's OK sends the action kept in g_nInvenSideChoice when the row was clicked, here
    // 5002.
    Click(g_MessageBoxDialog.FindControl(11070));
    auto sent = Of(742);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Int(sent[0], 12), 5002);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // Without a choice the same button event sends nothing, even though it comes straight to the
    // dispatcher.
    g_nInvenSideChoice = -1;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 11070, nullptr);
    EXPECT_TRUE(Of(742).empty()) << "no entry chosen";
}

// A row whose kind has state 0 passes its action id on as a control id. Action 11053 is the sort
// button, so the click sorts the tab of the checked radio, 2.
TEST_F(InvenButtons, ASideRowOfAnotherKindActsAsTheControlOfItsActionId) {
    g_MyStage.m_acDrawerSlotState[4] = static_cast<int8_t>(0);
    TB_CONVENIENTFUNCTION table[1] = {Entry(11053, 4, 0)};
    SetConvenientSlotTable(table, 1);
    CheckRadio(11000, 11002);
    CInvenWindow::RefreshSideList();
    ClickIn(11000, 11062);
    auto sent = Of(697);
    ASSERT_EQ(sent.size(), 1u) << "the row's action is the sort button";
    EXPECT_EQ(sent[0][12], 2);
}

// Four rows make a page, so six records need two, and the second holds records 5 and 6. Prev on
// page 0 and a second Next on page 1 change nothing.
TEST_F(InvenButtons, TheSidePagesStopAtTheirEndsAndAKindOutsideTheTableIsNotEnabled) {
    std::vector<TB_CONVENIENTFUNCTION> table;
    // The sixth kind, 0x90, is 144 and lies past the end of the state table; it must be treated as
    // a kind that asks, not used as an index.
    for (int i = 0; i < 6; ++i) table.push_back(Entry(6000 + i, i == 5 ? 0x90 : 1, 0));
    g_MyStage.m_acDrawerSlotState[1] = static_cast<int8_t>(0);
    SetConvenientSlotTable(table.data(), 6);
    CInvenWindow::RefreshSideList();
    EXPECT_EQ(g_ConvenientPageCount, 2);
    CInvenWindow::SideListPrev();
    EXPECT_EQ(g_ConvenientPage, 0);
    CInvenWindow::SideListNext();
    CInvenWindow::SideListNext();
    EXPECT_EQ(g_ConvenientPage, 1);
    // No refresh is called after SideListNext, so turning the page has to update the rows by
    // itself.
    EXPECT_TRUE(Shown(11000, 11062) && Shown(11000, 11063));
    EXPECT_FALSE(Shown(11000, 11064)) << "the second page holds two records";
    EXPECT_EQ(FindGameDialog(11000)->GetStatic(11062)->m_nButtonState, 1);
    EXPECT_EQ(FindGameDialog(11000)->GetStatic(11063)->m_nButtonState, 0) << "a kind past the table acts as one that asks";

    // A null table must hide all four rows, those of the page just shown included.
    SetConvenientSlotTable(nullptr, 0);
    CInvenWindow::RefreshSideList();
    for (int id = 11062; id <= 11065; ++id) EXPECT_FALSE(Shown(11000, id)) << id;
}

// The views exclude each other: 11074 and 11089 belong to one, 11008 to the other. Button 11085
// appears with the first of them while the Taehwa stage is 3.
TEST_F(InvenButtons, TheTwoEquipmentViewsAndTheTaehwaSlot) {
    g_TaehwaState.nSlotState = 2;
    g_TaehwaState.nStage = 3;
    ClickIn(11000, 11084);
    EXPECT_TRUE(Shown(11000, 11074) && Shown(11000, 11089) && Shown(11000, 11085));
    EXPECT_FALSE(Shown(11000, 11008));
    ClickIn(11000, 11083);
    EXPECT_TRUE(Shown(11000, 11008));
    EXPECT_FALSE(Shown(11000, 11074) || Shown(11000, 11089) || Shown(11000, 11085));

    ClickIn(11000, 11085);
    auto sent = Of(981);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 0);
    EXPECT_EQ(sent[0][13], 1) << "an open slot is closed";
    g_TaehwaState.nSlotState = 1;
    ClickIn(11000, 11085);
    EXPECT_EQ(fixture::MessageBoxText(), u"Opening.");
    // The slot state is still 1 here, so the new text shows that the lock is tested before the
    // opening state.
    g_TaehwaState.bSlotLocked = 1;
    ClickIn(11000, 11085);
    EXPECT_EQ(fixture::MessageBoxText(), u"Locked.");
    EXPECT_TRUE(Of(981).empty());
}

}  // namespace

namespace {

// The reply travels back over the connection, so messages are pumped until the first slot changes
// or the wait of 3000 runs out. Page 3 is m_aInven[2]; ids 8810001 and 8820001 come in rising
// order and the slot after them is empty.
TEST_F(InvenButtonsSample, TheSampleServerAnswersTheConsumablesSortWithItsPageInIdOrder) {
    fixture::SampleInventoryServer server;
    CheckRadio(11000, 11003);
    ClickIn(11000, 11053);
    ASSERT_EQ(Received(697).size(), 1u);
    EXPECT_EQ(server.AnswerSorts(peer), 1);
    EXPECT_EQ(server.AnswerSorts(peer), 0) << "each sort is answered once";
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][0].nItemID == 8810001; }, 3000));
    EXPECT_EQ(g_MyInfoState.m_aInven[2][1].nItemID, 8820001);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][2].nItemID, 0);
}

}  // namespace

namespace {

// Clicks the radio instead of using CheckRadio, so the handler itself must check 11004 and uncheck
// 11001. The expansion box is shown first to make its hiding visible.
TEST_F(InvenButtons, ATabRadioShowsItsTabAndHidesTheExpansionBox) {
    CGUIDialog* expansion = FindGameDialog(75021);
    ASSERT_NE(expansion, nullptr);
    expansion->SetVisible(true);
    ClickIn(11000, 11004);
    EXPECT_TRUE(FindGameDialog(11000)->GetRadioButton(11004)->GetChecked());
    EXPECT_FALSE(FindGameDialog(11000)->GetRadioButton(11001)->GetChecked());
    EXPECT_FALSE(expansion->IsVisible());
}

// A local dialog with just the two buttons is enough, since the handler finds the dialog to close
// through the clicked control.
TEST_F(InvenButtons, ThePopUpButtonsCloseTheirDialogAndSendForTheHeldItemOrTheGridsTab) {
    CGUIDialog popUp;
    popUp.m_nID = 11037;
    popUp.SetCallback(OnGUIEvent);
    popUp.AddButton(11038, 0, 0, nullptr, 0, true);
    popUp.AddButton(11050, 20, 0, nullptr, 0, true);
    popUp.SetVisible(true);
    g_HeldItem.Set(8810001, 3, 7);
    Click(popUp.GetButton(11038));
    EXPECT_FALSE(popUp.IsVisible());
    auto use = Of(572);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ((std::vector<uint8_t>(use[0].begin() + 12, use[0].begin() + 14)), (std::vector<uint8_t>{3, 7}));
    EXPECT_EQ(Int(use[0], 16), -1);
    // Sending lets go of the held item: page and slot both become 0xFF.
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
    EXPECT_EQ(g_HeldItem.nSlot, 0xFF);

    CheckRadio(11000, 11005);
    popUp.SetVisible(true);
    Click(popUp.GetButton(11050));
    auto tab = Of(640);
    ASSERT_EQ(tab.size(), 1u);
    // This request counts tabs from 0, so radio 11005 gives 4, whereas the sort counts from 1 and
    // sends 3 for 11003.
    EXPECT_EQ(tab[0][12], 4) << "the grid's tab index of the fifth tab";
    OnGUIEvent(EVENT_BUTTON_CLICKED, 11050, nullptr);
    EXPECT_TRUE(Of(640).empty()) << "no control, nothing read";
}

TEST_F(InvenButtons, TheGiftBoxOpensBesideTheCornerOnlyWhenItsPanelAllows) {
    // The gift dialog is not among those built by the fixture's SetUp, so it is built here before
    // the lookup.
    BuildWindowModeDialogs();
    CGUIDialog* gifts = FindGameDialog(70563);
    ASSERT_NE(gifts, nullptr);
    gifts->SetVisible(false);
    ClickIn(11000, 11035);
    EXPECT_FALSE(gifts->IsVisible()) << "no gift doll";
    CGiftDoll doll;
    g_MyStage.m_pGiftDoll = &doll;
    g_MyInfoState.m_nGuildWarState = 0;
    doll.m_nPendingGifts = 2;
    ClickIn(11000, 11035);
    EXPECT_FALSE(gifts->IsVisible()) << "gifts still pending and no gift flag";
    doll.m_nPendingGifts = 0;
    ClickIn(11000, 11035);
    EXPECT_TRUE(gifts->IsVisible());
    // The box keeps 50 from the right edge and 100 from the bottom: 200 wide on a screen of 1024,
    // it would start at x = 774.
    EXPECT_EQ(gifts->m_x, GetScreenWidth() - 50 - gifts->m_width);
    EXPECT_EQ(gifts->m_y, GetScreenHeight() - 100 - gifts->m_height);
    // Hidden again, or the refusal below could not be told from the box already being open.
    gifts->SetVisible(false);
    g_nTheme = 23, g_nStage = 16;
    ClickIn(11000, 11035);
    EXPECT_FALSE(gifts->IsVisible()) << "a refusal test holds";
    g_nTheme = g_nStage = 0;
    // The doll is a local variable, so the stage must let go of it before the test returns.
    g_MyStage.m_pGiftDoll = nullptr;
}

}  // namespace
