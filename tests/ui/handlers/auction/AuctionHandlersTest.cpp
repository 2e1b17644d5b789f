// The auction tabs, combos, search, pages and registration, the recycle filter and the remote
// search, the Hell dungeon window, the upgrade start and the selection list buttons, clicked
// through the GUI harness with their requests read at the loopback field server.
#include "../../events/services/ServicesSession.h"
#include "../travel/TravelTexts.h"

#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "support/AuctionTables.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleDialogTables.h"
#include "support/ScopedDungeonTable.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/InvenGridState.h"
#include "ui/events/features/IndunEntry.h"
#include "ui/events/npc/WarpOffers.h"
#include "ui/events/services/Auction.h"
#include "ui/handlers/auction/AuctionRequests.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/handlers/auction/HellWindow.h"
#include "ui/handlers/auction/ItemUpgrade.h"
#include "ui/handlers/auction/RecycleSearch.h"
#include "ui/handlers/auction/SmallWindows.h"
#include "ui/handlers/travel/NpcTrips.h"

namespace {

using fixture::Bytes;
using travel_test::T;
using travel_test::TextRows;

// 13000 is left out on purpose, to show that the category list stops at a gap. The 120
// sub-categories run from 12001 to 12120, more than the 99 that the second combo takes.
std::vector<fixture::AuctionBuyRow> Categories() {
    std::vector<fixture::AuctionBuyRow> rows = {{11000, "All"}, {12000, "Arms"}, {14000, "Rings"}};
    for (int i = 1; i <= 120; ++i) rows.push_back({12000 + i, "sub " + std::to_string(i)});
    return rows;
}

// Shared by all tests of the file. The control pointers stay null until a test builds the tab they
// belong to, and the auction, upgrade and warp globals are cleared on both sides of a test because
// they outlive it.
class AuctionHandlers : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        ASSERT_TRUE(m_tables.Loaded());
        Reset();
    }
    void TearDown() override {
        Reset();
        ServicesSession::TearDown();
    }
    // Static and free of window state, so the upgrade test can also call it between its cases. It
    // zeroes the upgrade flags too, so a case must set its own starting values after the call.
    static void Reset() {
        fixture::ResetMyInfoState();
        for (int i = 0; i < 5; ++i) g_anAuctionPremium[i] = g_anAuctionOptionFee[i] = 0;
        g_nAuctionFeeTotal = 0;
        g_AuctionFinderItemId = 0;
        g_bUpgradeRunning = 0;
        g_nUpgradeProgress = 0;
        g_MyStage.m_aSelectionEntries.clear();
        g_MyInfoState.m_nSelectionDelay = 0;
        g_nIndunSelectedEntry = 0;
        g_PendingEntryAnswer = PendingEntryAnswer();
        g_NpcWarpSource = 0;
        g_MyStage.m_bDrawerOpen = 0;
    }
    CGUIComboBox* Combo(CGUIDialog* d, int id) {
        CGUIComboBox* c = nullptr;
        const int n = d->GetControlCount();
        // Combos are laid out six to a row by the number of controls already there, so that they
        // don't cover one another: with 8 controls the next goes to x 124, y 320.
        EXPECT_TRUE(d->AddComboBox(id, 4 + 60 * (n % 6), 300 + 20 * (n / 6), 56, 16, nullptr, 0, 0, &c));
        return c;
    }
    CGUIDialog* BuyTab() {
        // The buy tab lies at x 0 and the sell tab at x 400, side by side, so a click meant for
        // one doesn't land on the other while both are shown.
        CGUIDialog* d = Window(70692, 0, 0, 400, 500);
        for (int id : {70690, 70691, 70701, 70708, 70709}) Btn(d, id);
        for (int id = 70694; id <= 70698; ++id) EditOf(d, id, u"");
        StaticOf(d, 70710, u"1");
        m_category = Combo(d, 70699);
        m_sub = Combo(d, 70700);
        m_buyList = ListOf(d, 70703);
        return d;
    }
    CGUIDialog* SellTab(bool shown) {
        CGUIDialog* d = Window(70712, 400, 0, 400, 500);
        for (int id : {70690, 70691, 70740, 70741}) Btn(d, id);
        // The option combos have every second id: index i is 70724 + 2 * i, so 70730 is index 3.
        // UpdateAuctionFees takes the id, the fee array the index.
        for (int i = 0; i < 5; ++i) m_options[i] = Combo(d, 70724 + 2 * i);
        EditOf(d, 70722, u"55");
        // Page 3 is a leftover value, so that a test can see the opening of the tab set it back to
        // 1.
        StaticOf(d, 70738, u"3");
        // The fee static draws the fee total; its own text is empty, as built.
        StaticOf(d, 70723, u"");
        EXPECT_TRUE(d->AddSlot(70721, 10, 200, 0, 32, 32, true, &m_slot));
        m_sellList = ListOf(d, 70720);
        d->SetVisible(shown);
        return d;
    }
    static std::vector<int> Values(CGUIComboBox* c) {
        std::vector<int> v;
        for (int i = 0; i < c->GetNumItems(); ++i) v.push_back(c->GetItem(i)->nData);
        return v;
    }
    static std::u16string Text(CGUIDialog* d, int id) { return d->GetStatic(id)->GetText(); }

    fixture::ScopedTextTables m_texts{
        TextRows({100020, 1046022, 1046021, 1071016, 1100156, 1073115, 1073114, 1064011, 1010181, 1100031, 1080113,
                  1074145, 1080101, 1016034, 1010156}),
        {}};
    // The option rows give an id, a premium flag, a fee and a name. The two fees of 2000000000 are
    // chosen so that their sum no longer fits a signed 32-bit number. The upgrade row asks 500 and
    // two materials; its entries with item 0 demand nothing, even the one with a count of 99.
    fixture::ScopedAuctionTables m_tables{
        Categories(),
        {{100, 0, 100, "7 days"}, {101, 0, 200, "14 days"}, {110, 1, 50, "7 days premium"}, {210, 0, 30, "red"},
         {300, 0, 999, "none"}, {310, 0, 40, "max"}, {410, 0, 2000000000, "first"}, {510, 0, 2000000000, "glow"}},
        {{1, 8100001, 500, {{8200001, 2}, {0, 99}, {8200002, 1}, {0, 0}}}}};
    CGUIComboBox *m_category = nullptr, *m_sub = nullptr, *m_options[5] = {};
    CGUIListBoxMCol *m_buyList = nullptr, *m_sellList = nullptr;
    CGUISlot* m_slot = nullptr;
};

TEST_F(AuctionHandlers, TheBuyTabListsCategoriesWhileEachNextThousandIsThereAndNinetyNineSubCategories) {
    CGUIDialog* sell = SellTab(true);
    CGUIDialog* buy = BuyTab();
    buy->SetVisible(false);
    // The tap is made on the sell tab, which has to hide itself and show the buy tab.
    Tap(sell, 70690);
    EXPECT_FALSE(sell->IsVisible());
    EXPECT_TRUE(buy->IsVisible());
    EXPECT_EQ(Values(m_category), (std::vector<int>{11000, 12000})) << "14000 follows a missing 13000";
    // Filling the combo selected 11000 and ran its handler: 11000's range is empty.
    EXPECT_EQ(m_sub->GetNumItems(), 0);
    m_category->SetSelectedByIndex(1);
    FillAuctionSubCategories();
    // Of the 120 rows only 12001 to 12099 are listed; 12100 to 12120 are left out.
    ASSERT_EQ(m_sub->GetNumItems(), 99);
    EXPECT_EQ(m_sub->GetItem(0)->nData, 12001);
    EXPECT_EQ(m_sub->GetItem(98)->nData, 12099);

    // Again while shown: nothing changes, the typed texts stay.
    buy->GetIMEEditBox(70695)->SetText(u"12");
    Tap(buy, 70690);
    char16_t typed[8] = {};
    buy->GetIMEEditBox(70695)->GetText(typed, 8);
    EXPECT_EQ(std::u16string(typed), u"12");
}

TEST_F(AuctionHandlers, TheSellTabAsksForTheListAndListsTheOptionsOfThePremiumState) {
    CGUIDialog* buy = BuyTab();
    CGUIDialog* sell = SellTab(false);
    Tap(buy, 70691);
    EXPECT_FALSE(buy->IsVisible());
    EXPECT_EQ(m_category->GetNumItems(), 0);
    ASSERT_TRUE(sell->IsVisible());
    // Row 110 carries the premium flag and is missing here, since no premium time is running yet.
    EXPECT_EQ(Values(m_options[0]), (std::vector<int>{100, 101}));
    EXPECT_EQ(Values(m_options[1]), (std::vector<int>{210}));
    EXPECT_EQ(Values(m_options[2]), (std::vector<int>{310})) << "300 is in no combo";
    EXPECT_EQ(Text(sell, 70738), u"1");
    // The same 800 packet asks for the list and registers an item. The -1 at offsets 24 and 28,
    // where a registration puts the item's place, marks this one as a list request.
    Bytes list = Blank(800, 52);
    Put32(list, 24, -1);
    Put32(list, 28, -1);
    auto sent = SentSoFar();
    // Taken in sending order: 229 goes first, then the list request.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Blank(229, 12));
    EXPECT_EQ(sent[1], list);

    // With the period's premium time running only its premium options, and both requests again.
    g_anAuctionPremium[0] = 5;
    Tap(sell, 70691);
    EXPECT_EQ(Values(m_options[0]), (std::vector<int>{110}));
    // The counts run from the start of the test, so 2 means one request from each tap.
    EXPECT_EQ(SentIds(229).size(), 2u);
    EXPECT_EQ(SentIds(800).size(), 2u);
}

TEST_F(AuctionHandlers, TheFeesKeepAnOptionWithoutARecordAndSumInSixtyFourBits) {
    SellTab(true);
    OpenAuctionSellTab();
    // Opening the tab chooses a period with a fee of its own; zeroing the fees leaves just the two
    // large ones in the total.
    for (int i = 0; i < 5; ++i) g_anAuctionOptionFee[i] = 0;
    m_options[3]->SetSelectedByIndex(0);
    UpdateAuctionFees(70730);
    m_options[4]->SetSelectedByIndex(0);
    UpdateAuctionFees(70732);
    // 2000000000 twice is 4000000000, above the signed 32-bit limit of 2147483647, so a narrower
    // sum would turn negative.
    EXPECT_EQ(g_nAuctionFeeTotal, 4000000000LL);
    // No option row has the id 250. The fee already stored for that combo, 7, must then stay and
    // still count: 4000000000 + 7.
    m_options[1]->AddItemValue(u"lost", 250);
    m_options[1]->SetSelectedByIndex(1);
    g_anAuctionOptionFee[1] = 7;
    UpdateAuctionFees(70726);
    EXPECT_EQ(g_anAuctionOptionFee[1], 7);
    EXPECT_EQ(g_nAuctionFeeTotal, 4000000007LL);
}

TEST_F(AuctionHandlers, OpeningFromTheInventoryClosesItAndAsksForAllOffers) {
    CGUIDialog* inven = Window(11000, 600, 300, 100, 100);
    CGUIDialog* buy = BuyTab();
    buy->SetVisible(false);
    // A pending item is set so that the -1 below shows that opening the auction dropped it.
    g_PendingUseItem.Set(8100001, 2, 3);
    OpenAuction();
    EXPECT_FALSE(inven->IsVisible());
    EXPECT_EQ(g_PendingUseItem.nItemID, -1);
    EXPECT_TRUE(buy->IsVisible());
    EXPECT_EQ(Values(m_category), (std::vector<int>{11000, 12000}));
    const auto sent = SentIds(802);
    ASSERT_EQ(sent.size(), 1u);
    // A request with no criterion filled in asks for all offers; the search test fills the same 76
    // bytes with its fields.
    EXPECT_EQ(sent[0], Blank(802, 76));
}

TEST_F(AuctionHandlers, TheSearchChecksItsBoxesAndSendsTheCriteria) {
    CGUIDialog* buy = BuyTab();
    // The first item added counts as selected without a further call, so 12005 is the category
    // that the request carries at offset 12.
    m_sub->AddItemValue(u"sub", 12005);
    struct Case {
        const char16_t *minLevel, *maxLevel, *minPrice, *maxPrice;
        // A positive number is the text of the refusal. With -1 nothing is sent, and the message
        // is not checked.
        int refusal;  // 0: sent
    } cases[] = {
        {u"10", u"9", u"", u"", 1046022},  {u"", u"", u"5", u"", 1046021},
        {u"10", u"10", u"7", u"7", 0},     {u"", u"", u"", u"", 0},
        {u"1x", u"", u"", u"", -1},        {u"", u"", u"", u"99999999999999999999", -1},
    };
    // A minimum above the maximum is refused, and so is a minimum price of 5 with an empty
    // maximum, while equal bounds and four empty boxes pass. The last two cases can't be read as
    // numbers: one has a letter, the other has twenty nines, which is more than 64 bits hold.
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // Sent requests pile up over the cases, so each case is compared with the count before it.
        const size_t before = SentIds(802).size();
        buy->GetIMEEditBox(70695)->SetText(c.minLevel);
        buy->GetIMEEditBox(70696)->SetText(c.maxLevel);
        buy->GetIMEEditBox(70697)->SetText(c.minPrice);
        buy->GetIMEEditBox(70698)->SetText(c.maxPrice);
        Tap(buy, 70701);
        const auto sent = SentIds(802);
        if (c.refusal > 0) EXPECT_TRUE(Refused(T(c.refusal))) << c.refusal;
        EXPECT_EQ(sent.size(), before + (c.refusal == 0 ? 1 : 0)) << std::string(c.minLevel, c.minLevel + 0).size();
    }
    buy->GetIMEEditBox(70694)->SetText(u"Axe");
    buy->GetIMEEditBox(70695)->SetText(u"3");
    buy->GetIMEEditBox(70696)->SetText(u"65540");
    // 4294967296 is 2 to the 32nd, which would arrive as 0 if the price were cut to 32 bits. The
    // maximum is one higher, so the range itself is valid.
    buy->GetIMEEditBox(70697)->SetText(u"4294967296");
    buy->GetIMEEditBox(70698)->SetText(u"4294967297");
    Tap(buy, 70701);
    Bytes want = Blank(802, 76);
    Put16(want, 12, 12005);
    Put16(want, 14, 3);
    Put16(want, 16, 4);  // the low 16 bits of 65540
    Put64(want, 20, 4294967296LL);
    Put64(want, 28, 4294967297LL);
    PutText(want, 36, "Axe");
    EXPECT_EQ(SentIds(802).back(), want);
}

TEST_F(AuctionHandlers, ThePagesStopAtTwentyAndEightAndNeverGoBelowOne) {
    CGUIDialog* buy = BuyTab();
    CGUIDialog* sell = SellTab(true);
    AuctionSaleEntry e;
    // At ten rows a page, 250 rows would fill 25 pages, so it is the limit of 20 that stops the 25
    // taps and not the end of the list.
    for (int i = 0; i < 250; ++i) m_buyList->AddList2Item(0, e);
    for (int i = 0; i < 25; ++i) Tap(buy, 70708);
    EXPECT_EQ(Text(buy, 70710), u"20");
    for (int i = 0; i < 25; ++i) Tap(buy, 70709);
    EXPECT_EQ(Text(buy, 70710), u"1");
    for (int i = 0; i < 60; ++i) m_sellList->AddList2Item(0, e);
    // The tab is built with page 3, so the count of taps needs a start at 1.
    sell->GetStatic(70738)->SetText(u"1");
    for (int i = 0; i < 12; ++i) Tap(sell, 70740);
    EXPECT_EQ(Text(sell, 70738), u"8");
    // Exactly ten rows: page 2 has none to follow.
    m_buyList->ClearList2();
    for (int i = 0; i < 10; ++i) m_buyList->AddList2Item(0, e);
    Tap(buy, 70708);
    EXPECT_EQ(Text(buy, 70710), u"1");
}

TEST_F(AuctionHandlers, TheRegistrationIsRefusedAboveTheMoneyAndResetsTheTabOtherwise) {
    CGUIDialog* sell = SellTab(true);
    // With no option chosen the fee is the period's 100, so 99 is short by exactly one.
    ResetAuctionFees();
    // The three numbers after the item come back in the registration at offsets 24, 28 and 32.
    m_slot->SetSlotWithCount(8100001, 3, 7, 4);
    g_MyInfoState.m_i64Money = 99;
    OnAuctionRegisterAnswer();
    EXPECT_TRUE(Refused(T(1071016)));
    // A refusal empties the slot as well, so it must be filled again before the next attempt.
    EXPECT_EQ(m_slot->m_nShownId, -1);
    EXPECT_TRUE(SentIds(800).empty());

    // A neutral row is put first in each combo, so the real options sit at row 1 and the reset to
    // row 0 is visible afterwards.
    for (auto* c : m_options) c->AddItemValue(u"x", 0);
    m_options[0]->AddItemValue(u"p", 101);
    m_options[0]->SetSelectedByIndex(1);
    m_options[1]->AddItemValue(u"c", 210);
    m_options[1]->SetSelectedByIndex(1);
    m_options[3]->AddItemValue(u"f", 410);
    m_options[3]->SetSelectedByIndex(1);
    m_options[4]->AddItemValue(u"h", 510);
    m_options[4]->SetSelectedByIndex(1);
    sell->GetIMEEditBox(70722)->SetText(u"5000000000");
    m_slot->SetSlotWithCount(8100001, 3, 7, 4);
    // Exactly the fee the chosen options sum to: 14 days, red, first place and the glow.
    g_MyInfoState.m_i64Money = 4000000230LL;
    // A leftover fee in a combo with no real option chosen. The money covers 200 + 30 + 2000000000
    // + 2000000000 and nothing more, so the registration passes only if this 9 isn't counted; it
    // has to be gone afterwards.
    g_anAuctionOptionFee[2] = 9;
    OnAuctionRegisterAnswer();
    // The word at offset 12 is 2 for a registration, while the list request leaves it blank. The
    // options don't follow the order of the combos: the period comes first, then combo 3, combo 1
    // and combo 4.
    Bytes want = Blank(800, 52);
    Put32(want, 12, 2);
    Put32(want, 24, 3);
    Put32(want, 28, 7);
    Put32(want, 32, 4);
    Put16(want, 36, 101);
    Put16(want, 38, 410);
    Put16(want, 40, 210);
    Put16(want, 42, 510);
    Put64(want, 44, 5000000000LL);
    const auto sent = SentIds(800);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(m_slot->m_nShownId, -1);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(m_options[i]->m_nSelected, 0) << i;
    // After the reset the total is the first period's 100 again, not 0.
    EXPECT_EQ(g_nAuctionFeeTotal, 100);
    EXPECT_EQ(g_anAuctionOptionFee[2], 0);
}

// The register button and its question's answer both check the money against the fee the
// window shows: the chosen options' fees summed, the period's 100 when nothing else is chosen.
TEST_F(AuctionHandlers, TheRegisterButtonAndItsAnswerRefuseByTheFeeTheWindowShows) {
    CGUIDialog* sell = SellTab(true);
    Btn(sell, 70719);
    OpenAuctionSellTab();
    // The tab's own list request has reached the server before the first mark, so that only a
    // registration counts below.
    ASSERT_EQ(SentIds(800).size(), 1u);
    const struct {
        int period, colour;  // the chosen rows of the period and colour lists, -1 none chosen
        int64_t money;
        bool registers;
    } kCases[] = {
        {-1, -1, 99, false}, {-1, -1, 100, true},
        {1, -1, 199, false},  // 14 days: 200
        {1, 0, 229, false},   // and red: 230
        {1, 0, 230, true},
    };
    // The money is either one below the fee or exactly equal to it, so the cases pin down that an
    // equal amount is enough.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.money);
        // Puts the fee back to 100 before the case's own rows are chosen, since the previous case
        // may have left the fees of 14 days and red.
        ResetAuctionFees();
        for (auto [combo, row] : {std::pair{0, c.period}, std::pair{1, c.colour}}) {
            if (row < 0) continue;
            m_options[combo]->SetSelectedByIndex(row);
            // Choosing a row in code is followed by the fee update for that combo's id: combo 1
            // gives 70726.
            UpdateAuctionFees(70724 + 2 * combo);
        }
        g_MyInfoState.m_i64Money = c.money;
        sell->GetIMEEditBox(70722)->SetText(u"55");
        // Filled anew for each case, since the answer of the previous one has emptied it.
        m_slot->SetSlotWithCount(8100001, 3, 7, 4);
        Mark();
        Tap(sell, 70719);
        if (c.registers) {
            EXPECT_TRUE(fixture::MessageBoxShows(70753));
        } else {
            EXPECT_TRUE(Refused(T(1071016)));
        }
        // The question's answer checks again, by the same figure.
        fixture::ResetMessageBox();
        OnAuctionRegisterAnswer();
        EXPECT_EQ(SentIds(800).size(), c.registers ? 1u : 0u);
        if (!c.registers) EXPECT_TRUE(Refused(T(1071016)));
        EXPECT_EQ(m_slot->m_nShownId, -1) << "the slot is emptied either way";
    }
}

// Reuses the auction fixture for its category table and combo helper. m_recycle and m_combo are
// valid only after Recycle has built the window.
class RecycleAndRemote : public AuctionHandlers {
protected:
    CGUIDialog* Recycle() {
        CGUIDialog* d = Window(70755, 0, 0, 400, 400);
        EXPECT_TRUE(d->AddListBox(70759, 0, 0, 200, 100, nullptr, 0, &m_recycle));
        m_combo = Combo(d, 70760);
        StaticOf(d, 70761, u"old");
        return d;
    }
    // The category is the four bytes at offset 4 of the record, which is what the filter compares;
    // everything else stays zero.
    static TB_RECYCLE Entry(int32_t category) {
        TB_RECYCLE r{};
        std::memcpy(reinterpret_cast<uint8_t*>(&r) + 4, &category, 4);
        return r;
    }
    CGUIListBox* m_recycle = nullptr;
    CGUIComboBox* m_combo = nullptr;
};

TEST_F(RecycleAndRemote, TheFilterAsksForTheWholeListOrCopiesTheCategorysEntries) {
    Recycle();
    m_combo->AddItemValue(u"all", 11000);
    m_combo->AddItemValue(u"arms", 12000);
    m_combo->AddItemValue(u"none", 13000);
    Mark();
    FilterRecycleList();  // 11000 with an empty list: nothing
    EXPECT_TRUE(SentIds(766).empty());
    // Two entries of 12000 and one of 11000, so the copied count shows whether the filter looked
    // at the category.
    for (int c : {12000, 11000, 12000}) m_recycle->AddList2Item(Entry(c), 0);
    FilterRecycleList();
    EXPECT_EQ(SentIds(766).size(), 1u);
    // The whole list is asked for from the server, and nothing is copied into the filtered rows.
    EXPECT_EQ(m_recycle->m_Items3.GetSize(), 0);
    m_combo->SetSelectedByIndex(1);
    FilterRecycleList();
    EXPECT_EQ(m_recycle->m_Items3.GetSize(), 2);
    m_combo->SetSelectedByIndex(2);
    FilterRecycleList();
    // The two rows of the previous filter are gone: each run replaces the filtered rows and
    // doesn't append to them.
    EXPECT_EQ(m_recycle->m_Items3.GetSize(), 0);
}

TEST_F(RecycleAndRemote, OpeningPlacesTheWindowFoldsTheSidePanelAndHidesTheInventory) {
    CGUIDialog* inven = Window(11000, 600, 300, 100, 100);
    Btn(inven, 11060);
    // The drawer and its page start away from 0, so that the zeros below show the opening folded
    // them.
    g_MyStage.m_bDrawerOpen = 1;
    g_ConvenientPage = 2;
    CGUIDialog* d = Recycle();
    d->SetVisible(false);
    OpenRecycleWindow();
    EXPECT_TRUE(d->IsVisible());
    EXPECT_EQ(d->m_x, 300);
    EXPECT_EQ(d->m_y, 150);
    EXPECT_EQ(g_MyStage.m_bDrawerOpen, 0);
    EXPECT_EQ(g_ConvenientPage, 0);
    EXPECT_FALSE(inven->FindControl(11060)->GetVisible());
    EXPECT_FALSE(inven->IsVisible());
    // Filled by the same rule as the buy tab: 14000 is not reached because 13000 is missing.
    EXPECT_EQ(Values(m_combo), (std::vector<int>{11000, 12000}));
    EXPECT_EQ(SentIds(766).front(), Blank(766, 12));
}

TEST_F(RecycleAndRemote, TheRemoteSearchSendsItsFieldsAndTheAccessItemsPlace) {
    CGUIDialog* d = Window(70773, 0, 0, 400, 400);
    for (int id = 70774; id <= 70778; ++id) EditOf(d, id, u"");
    CGUIComboBox* combo = Combo(d, 70779);
    // The value is wider than its field on purpose: only the low 16 bits of 0x12345 go out, which
    // is 0x2345.
    combo->AddItemValue(u"all", 0x12345);
    StaticOf(d, 70782, u"1");
    CGUIListBoxMCol* list = ListOf(d, 70786);
    SearchRemoteAuction();
    Bytes want = Blank(901, 80);
    Put16(want, 12, 0x2345);
    ASSERT_EQ(SentIds(901).size(), 1u);
    EXPECT_EQ(SentIds(901)[0], want) << "no access item: bytes 76-77 stay 0";

    g_AuctionFinderItemId = 8849040;
    // Two copies of the access item lie in different places. The request must name slot 5 and the
    // page that GetInvenTab gives for the item, and not slot 9 of the other copy.
    Hold(4, 5, 8849040);
    Hold(3, 9, 8849040);
    d->GetIMEEditBox(70774)->SetText(u"Bow");
    d->GetIMEEditBox(70775)->SetText(u"12");
    d->GetIMEEditBox(70778)->SetText(u"4294967296");
    SearchRemoteAuction();
    // Builds on the packet of the first search, so the category is still expected and the boxes
    // left empty still have to send 0.
    Put16(want, 14, 12);
    Put64(want, 28, 4294967296LL);
    PutText(want, 36, "Bow");
    want[76] = 5;
    want[77] = static_cast<uint8_t>(g_ItemManager.GetInvenTab(8849040, -1));
    EXPECT_EQ(SentIds(901).back(), want);

    // A name longer than its 36 bytes goes out empty.
    d->GetIMEEditBox(70774)->SetText(u"abcdefghijklmnopqrstuvwxyzabcdefghijkl");
    SearchRemoteAuction();
    // A zero first byte shows that the 38 letters were dropped as a whole and not cut to fit.
    EXPECT_EQ(SentIds(901).back()[36], 0);

    AuctionSearchEntry e{};
    // 25 rows make two full pages and a third of five, so the third tap has nowhere to go and
    // stays at 3.
    for (int i = 0; i < 25; ++i) list->AddList3Item(0, e);
    const char16_t* pages[] = {u"2", u"3", u"3"};
    for (const char16_t* p : pages) {
        NextRemoteAuctionPage();
        EXPECT_EQ(Text(d, 70782), p);
    }
    d->GetStatic(70782)->SetText(u"1");
    PrevRemoteAuctionPage();
    EXPECT_EQ(Text(d, 70782), u"1");
    // Now 225 rows, enough for 23 pages, so the limit of 20 is what stops the taps.
    for (int i = 0; i < 200; ++i) list->AddList3Item(0, e);
    for (int i = 0; i < 30; ++i) NextRemoteAuctionPage();
    EXPECT_EQ(Text(d, 70782), u"20");
}

// Tests the Hell window against a dungeon table of its own: nine dungeons on one tab, none on the
// next and a single stage warp on the last.
class HellWindowTest : public AuctionHandlers {
protected:
    CGUIDialog* Hell() {
        CGUIDialog* d = Window(37899, 0, 0, 600, 400);
        for (int i = 0; i < 4; ++i) {
            CGUIRadioButton* r = nullptr;
            // The tabs are radio group 10 and the pages group 11, so checking a page leaves the
            // tab checked. Only the first tab starts out checked.
            EXPECT_TRUE(d->AddRadioButton(37901 + i, 10, 10 + 50 * i, 10, nullptr, 0, true, i == 0, &r));
        }
        for (int i = 0; i < 5; ++i) {
            CGUIRadioButton* r = nullptr;
            EXPECT_TRUE(d->AddRadioButton(37905 + i, 11, 10 + 50 * i, 40, nullptr, 0, true, false, &r));
        }
        for (int i = 0; i < 5; ++i) StaticOf(d, 37910 + i, u"-");
        for (int id : {37917, 37918, 37900}) Btn(d, id);
        for (int i = 0; i < 12; ++i) Btn(d, 38100 + i);
        return d;
    }
    // Lists the ids in the range that are visible; an id without a control is left out, so a range
    // may be wider than the buttons built.
    static std::vector<int> Shown(CGUIDialog* d, int first, int last) {
        std::vector<int> v;
        for (int id = first; id <= last; ++id)
            if (d->FindControl(id) && d->FindControl(id)->GetVisible()) v.push_back(id);
        return v;
    }
    std::vector<fixture::IndunUiRow> Rows() {
        std::vector<fixture::IndunUiRow> rows;
        // The last number picks the tab, counted from 37901: 1 puts these nine on 37902, and the 3
        // of the warp row below puts it on 37904.
        for (int i = 0; i < 9; ++i) rows.push_back({i + 1, 38100 + i, 1, 1, ""});
        fixture::IndunUiRow warp{20, 38109, 1, 3, ""};
        warp.warpTheme = 52, warp.warpStage = 3, warp.warpX = 700, warp.warpY = 800, warp.warpFee = 5000;
        rows.push_back(warp);
        // The first dungeon needs an item from page 3 to be entered, the second is entered
        // directly by its dungeon number. The other rows keep the default entry kind.
        rows[0].entryKind = 1, rows[0].entryItem = 8991013, rows[0].entryPage = 3;
        rows[1].entryKind = 2, rows[1].dungeon = 0x01020304;
        return rows;
    }
    // Filled while the fixture is constructed, so the table is in place before SetUp runs. Rows
    // reads no members, which is why it can be called here.
    fixture::ScopedDungeonTable m_dungeons{Rows()};
};

TEST_F(HellWindowTest, ATabShowsItsFirstFourDungeonsAndOnePageRadioPerFour) {
    CGUIDialog* d = Hell();
    SelectHellTab(37902);
    EXPECT_EQ(Shown(d, 38100, 38109), (std::vector<int>{38100, 38101, 38102, 38103}));
    // Nine dungeons at four a page need three pages, so three of the five page radios are shown.
    EXPECT_EQ(Shown(d, 37905, 37909), (std::vector<int>{37905, 37906, 37907}));
    EXPECT_TRUE(d->GetRadioButton(37905)->GetChecked());
    EXPECT_TRUE(d->FindControl(37918)->GetVisible());
    EXPECT_FALSE(d->FindControl(37917)->GetVisible());
    SelectHellPage(3);
    // Page 3 starts at the ninth dungeon, index 8, which is button 38108.
    EXPECT_EQ(Shown(d, 38100, 38109), (std::vector<int>{38108}));
    SelectHellTab(37903);
    EXPECT_TRUE(Shown(d, 37905, 37909).empty());
    // A tab without dungeons also clears the check of the first page radio.
    EXPECT_FALSE(d->GetRadioButton(37905)->GetChecked());
    SelectHellTab(37904);
    EXPECT_EQ(Shown(d, 38100, 38109), (std::vector<int>{38109}));
    // The warp tab swaps the two action buttons: 37917 is shown in place of 37918, the button that
    // enters a dungeon.
    EXPECT_TRUE(d->FindControl(37917)->GetVisible());
    EXPECT_FALSE(d->FindControl(37918)->GetVisible());
}

TEST_F(HellWindowTest, EnteringAsksForTheTicketOrSendsTheDirectEntry) {
    Hell();
    // The refusals come in order: first for no selected dungeon, then for the missing entry item.
    // Only with the item held does the question appear.
    EnterHellDungeon();
    EXPECT_TRUE(Refused(T(1100156)));
    fixture::ResetMessageBox();
    g_nIndunSelectedEntry = 38100;
    EnterHellDungeon();
    EXPECT_TRUE(Refused(T(1073115)));
    fixture::ResetMessageBox();
    Hold(3, 4, 8991013);
    EnterHellDungeon();
    EXPECT_TRUE(fixture::MessageBoxShows(49120));
    EXPECT_EQ(fixture::MessageBoxText(), T(1064011));
    // The question's answer comes later, so the chosen dungeon and the item's page and slot are
    // remembered here, as found by Hold(3, 4).
    EXPECT_EQ(g_PendingEntryAnswer.nAnswer, 38100);
    EXPECT_EQ(g_PendingEntryAnswer.nPage, 3);
    EXPECT_EQ(g_PendingEntryAnswer.nSlot, 4);
    fixture::ResetMessageBox();
    g_nIndunSelectedEntry = 38101;
    EnterHellDungeon();
    // The direct entry asks no question and sends the dungeon number as one 32-bit field.
    Bytes want = Blank(679, 16);
    Put32(want, 12, 0x01020304);
    const auto sent = SentIds(679);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x3BC);
}

TEST_F(HellWindowTest, TheStageWarpChargesItsFeeOrIsRefusedAndOpeningPicksTheTabByLevel) {
    CGUIDialog* d = Hell();
    g_nIndunSelectedEntry = 38109;
    // One below the warp fee of 5000; exactly 5000 passes further down.
    g_MyInfoState.m_i64Money = 4999;
    WarpHellStage();
    EXPECT_TRUE(Refused(T(1100031)));
    EXPECT_TRUE(SentIds(133).empty());
    fixture::ResetMessageBox();
    g_MyInfoState.m_i64Money = 5000;
    g_NpcWarpSource = 77;
    WarpHellStage();
    const auto sent = SentIds(133);
    ASSERT_EQ(sent.size(), 1u);
    // The expected packet starts as a copy of the sent one, so only bytes 12 to 27 are really
    // compared and the header is not.
    Bytes want = sent[0];
    Put16(want, 12, 52);
    Put16(want, 14, 3);
    Put16(want, 16, 700);
    Put16(want, 18, 800);
    Put32(want, 20, 5000);
    Put32(want, 24, 77);
    EXPECT_EQ(sent[0], want);
    // The warp source is used up by the request: it went out as 77 and is back to 0.
    EXPECT_EQ(g_NpcWarpSource, 0);
    EXPECT_TRUE(d->GetRadioButton(37901)->GetChecked());

    d->SetVisible(false);
    // 159 is the last level that opens on the first tab; from 160 the window opens on the stage
    // warp tab.
    g_MyInfoState.m_byLevel = 159;
    OpenHellWindow();
    EXPECT_TRUE(d->IsVisible());
    EXPECT_TRUE(d->GetRadioButton(37901)->GetChecked());
    g_MyInfoState.m_byLevel = 160;
    OpenHellWindow();
    EXPECT_TRUE(d->GetRadioButton(37904)->GetChecked());
    EXPECT_TRUE(d->GetRadioButton(37906)->GetChecked());
    EXPECT_TRUE(d->FindControl(37917)->GetVisible());
}

TEST_F(HellWindowTest, APageIsDrawnWithOnlyItsOwnDungeonButtonsInTheirFourPlaces) {
    // The dungeon buttons where the window's build puts them: x 22, four places 70 apart from
    // y 63, each dungeon in a colour of its own.
    constexpr int kX = 120, kY = 60;
    // Different from every dungeon colour below, so an empty place can be told from a button.
    constexpr uint32_t kBackdrop = 0x202020;
    CGUIDialog* d = MakeDialog(37899, kX, kY, 560, 380, kBackdrop);
    d->SetVisible(true);
    for (int i = 0; i < 4; ++i) {
        CGUIRadioButton* r = nullptr;
        ASSERT_TRUE(d->AddRadioButton(37901 + i, 10, 300 + 20 * i, 350, nullptr, 0, true, i == 0, &r));
    }
    for (int i = 0; i < 5; ++i) {
        CGUIRadioButton* r = nullptr;
        ASSERT_TRUE(d->AddRadioButton(37905 + i, 11, 300 + 20 * i, 330, nullptr, 0, true, false, &r));
    }
    // Red changes with i % 5 and green with i / 5, so the ten colours differ: 0 gives 0x400018, 4
    // gives 0xC00018 and 5 gives 0x404018.
    auto colour = [](int i) { return static_cast<uint32_t>(0x400000 + 0x200000 * (i % 5) + 0x4000 * (i / 5) + 0x18); };
    for (int i = 0; i < 10; ++i) {
        const uint32_t c = colour(i);
        // Buttons of different pages share a place: 38100, 38104 and 38108 all lie at y 63, so a
        // button left visible from another page would show in the pixel. The three frames have one
        // colour, so it doesn't matter which of them is drawn.
        ASSERT_TRUE(d->AddButton(38100 + i, 22, 63 + 70 * (i % 4), Sprite({{60, 40, c}, {60, 40, c}, {60, 40, c}}), 0, true));
    }
    d->UpdateRects();
    // Reads the middle of a 60 by 40 button: place 0 is the pixel at 172, 143.
    auto place = [&](int k) { return Px(kX + 22 + 30, kY + 63 + 70 * k + 20); };
    const uint16_t backdrop = fixture::Rgb565(kBackdrop);

    SelectHellTab(37902);
    RenderFrame();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(place(k), fixture::Rgb565(colour(k))) << "page 1, place " << k;
    SelectHellPage(2);
    RenderFrame();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(place(k), fixture::Rgb565(colour(4 + k))) << "page 2, place " << k;
    // The last page holds the ninth dungeon alone; the other places show the window.
    SelectHellPage(3);
    RenderFrame();
    EXPECT_EQ(place(0), fixture::Rgb565(colour(8)));
    for (int k = 1; k < 4; ++k) EXPECT_EQ(place(k), backdrop) << "page 3, place " << k;
    // The stage warp tab shows only its own dungeon.
    SelectHellTab(37904);
    RenderFrame();
    // The warp is button 9, and 9 % 4 puts it in the second place, not the first.
    EXPECT_EQ(place(1), fixture::Rgb565(colour(9)));
    for (int k : {0, 2, 3}) EXPECT_EQ(place(k), backdrop) << "warp tab, place " << k;
}

TEST_F(HellWindowTest, TheSampleTowerIsEnteredAtOnceAndTheOtherSampleDungeonsSendNothing) {
    // Replaces the rows the fixture loaded with the sample table before the window is built.
    m_dungeons.Rows(fixture::SampleDungeonRows());
    ASSERT_TRUE(m_dungeons.Loaded());
    CGUIDialog* d = Hell();
    SelectHellTab(37902);
    EXPECT_EQ(Shown(d, 38100, 38102), (std::vector<int>{38100, 38101}));
    g_nIndunSelectedEntry = 38100;
    Tap(d, 37918);
    EXPECT_TRUE(SentIds(679).empty()) << "the cave has no entry kind";
    // Shown and put on the dungeon tab again, so that the second tap doesn't depend on what the
    // first one left behind.
    d->SetVisible(true);
    SelectHellTab(37902);
    g_nIndunSelectedEntry = 38101;
    Tap(d, 37918);
    Bytes want = Blank(679, 16);
    Put32(want, 12, fixture::kSampleTowerDungeon);
    const auto sent = SentIds(679);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_TRUE(d->GetRadioButton(37901)->GetChecked()) << "back on the scenario tab";
}

TEST_F(AuctionHandlers, TheUpgradeStartChecksTheSlotRecordPriceMaterialsAndRoom) {
    CGUIDialog* d = Window(75041, 0, 0, 300, 300);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(d->AddSlot(75042, 10, 10, 0, 32, 32, true, &slot));
    // Started as running, to show that a start with an empty slot clears the flag. The refusals in
    // the cases below leave it as it was.
    g_bUpgradeRunning = 1;
    StartItemUpgrade();
    EXPECT_TRUE(Refused(T(1080113)));
    EXPECT_EQ(g_bUpgradeRunning, 0);
    struct Case {
        int32_t item;
        int64_t money;
        int first, third;  // counts held of the two materials
        bool pageTwoFull;
        int refusal;
    } cases[] = {
        {8100002, 500, 2, 1, false, 1074145}, {8100001, 499, 2, 1, false, 1071016},
        {8100001, 500, 1, 1, false, 1080101}, {8100001, 500, 2, 0, false, 1080101},
        {8100001, 500, 2, 1, true, 1016034},  {8100001, 500, 2, 1, false, 0},
    };
    // The record for 8100001 asks 500, two of 8200001 and one of 8200002. Each refused case misses
    // a single condition by the smallest step, and the last one meets them all.
    for (const Case& c : cases) {
        Reset();
        fixture::ResetMessageBox();
        // 7 and 9 are marker values: a refusal must leave the 7 alone, while a start sets the flag
        // to 1 and the progress to 0.
        g_bUpgradeRunning = 7;
        g_nUpgradeProgress = 9;
        slot->SetSlot(c.item, 1, 0);
        g_MyInfoState.m_i64Money = c.money;
        // The materials lie on pages 1 and 5, so a full page 2 takes away only the room for the
        // result and not the materials.
        if (c.first) Hold(1, 10, 8200001, static_cast<int16_t>(c.first));
        if (c.third) Hold(5, 10, 8200002, static_cast<int16_t>(c.third));
        if (c.pageTwoFull) FillPage(2, 8300001);
        StartItemUpgrade();
        if (c.refusal) {
            EXPECT_TRUE(Refused(T(c.refusal))) << c.refusal;
            EXPECT_EQ(g_bUpgradeRunning, 7) << c.refusal;
        } else {
            EXPECT_EQ(g_bUpgradeRunning, 1);
            EXPECT_EQ(g_nUpgradeProgress, 0);
        }
    }
}

TEST_F(AuctionHandlers, TheSelectionListSendsTheEntryUnlessTheDelayRunsAndSwapsItsButtons) {
    CGUIDialog* d = Window(800100, 0, 0, 300, 300);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(d->AddListControl(800101, 0, 150, 200, 100, 4, nullptr, 0, 0, &list));
    list->AddItem(u"a", 0, 0, 1);
    list->AddItem(u"b", 0, 0, 1);
    Btn(d, 800108);
    Btn(d, 800109);
    // Entries belong to the list rows by index: a mark character and the number to send. Row 0 may
    // be sent, row 1 may not.
    g_MyStage.m_aSelectionEntries = {{'1', 4321}, {'0', 99}};
    list->SelectItem(0);
    Tap(d, 800108);
    Bytes want = Blank(929, 16);
    Put32(want, 12, 4321);
    ASSERT_EQ(SentIds(929).size(), 1u);
    EXPECT_EQ(SentIds(929)[0], want);
    EXPECT_FALSE(d->FindControl(800108)->GetVisible());
    EXPECT_TRUE(d->FindControl(800109)->GetVisible());
    EXPECT_EQ(g_MyInfoState.m_nSelectionDelay, 200);
    // The delay of 200 set by the first press is still running, so this press is dropped.
    OnSelectionListButton(false);
    EXPECT_EQ(SentIds(929).size(), 1u) << "within the delay";
    g_MyInfoState.m_nSelectionDelay = 0;
    OnSelectionListButton(false);
    // The other button sends -1 in place of an entry's number.
    Put32(want, 12, -1);
    EXPECT_EQ(SentIds(929).back(), want);
    g_MyInfoState.m_nSelectionDelay = 0;
    // The entry marked '0' sends nothing, yet the press still swaps the buttons and starts the
    // delay again.
    list->SelectItem(1);
    OnSelectionListButton(true);
    EXPECT_EQ(SentIds(929).size(), 2u) << "mark '0' sends nothing";
    EXPECT_TRUE(d->FindControl(800109)->GetVisible());
    EXPECT_EQ(g_MyInfoState.m_nSelectionDelay, 200);
}

}  // namespace
