// The exchange shops' exchange and exit buttons clicked on shop windows of the test's own,
// the exchange requests checked at the loopback field server.
#include "ExchangeShopSession.h"

#include "gui/CGUIRadioButton.h"
#include "ui/CommonUI.h"
#include "ui/events/services/ExchangeShop.h"
#include "ui/ItemUseState.h"

namespace {

using fixture::Bytes;

// These tests tap the exchange and exit buttons of hand-built shop windows and compare the 376
// requests that arrive at the loopback server byte for byte. Each test puts tokens on inventory
// page 4, builds a shop whose left cell is selected, and taps. Shops that ask first get their yes
// before the requests are read. Mark() comes before a repeated tap so that earlier requests are
// not counted again. The shop NPC and the pending quantity are globals, so they are put back
// before and after each test.
class ExchangeShop : public fixture::ExchangeShopSession {
protected:
    void SetUp() override {
        ExchangeShopSession::SetUp();
        g_nSuyohwaShopNpc = -1;
        g_PendingQuantityAction = {};
    }
    void TearDown() override {
        g_nSuyohwaShopNpc = -1;
        g_PendingQuantityAction = {};
        // The exit test shows this box, so it is hidden here for the tests that follow.
        g_InputBoxDialog2.SetVisible(false);
        ExchangeShopSession::TearDown();
    }
    fixture::ScopedTextTables m_texts{{{1015563, "Not enough coins."},
                                       {1015562, "Not enough marks."},
                                       {1140375, "Not enough points."},
                                       {1074345, "Not enough seeds."},
                                       {1042041, "Exchange?"},
                                       {110021, "No room."},
                                       {110022, "No room on page 3."}},
                                      {}};
};

TEST_F(ExchangeShop, TokensOverSeveralSlotsOfPageFourAddUp) {
    CGUIDialog* d = Shop(70420, 70423, 70424, 70421, 4300129, 8855100, 12);
    Hold(4, 0, 8980205, 3);
    Hold(4, 5, 8980205, 4);
    // Slots 0, 5 and 9 give 3 + 4 + 5 = 12, exactly the left cell's price, so a count equal to the
    // price must be enough.
    Hold(4, 9, 8980205, 5);
    Hold(4, 10, 8980206, 50);  // another item
    Hold(4, 30, 8980205, 90);  // past the page's usable slots
    EXPECT_EQ(CountTokens(4, 8980205), 12);
    Tap(d, 70423);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4300129, 8855100, 12));

    // The same 12 tokens are now one short, so the refusal comes from the selected half and not
    // from a changed inventory.
    m_list->m_cSelHalf = 1;  // the right cell costs 13
    Mark();
    Tap(d, 70423);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_GE(NoticeSlot(u"Not enough coins."), 0);
}

TEST_F(ExchangeShop, AButtonOfAnotherNpcCountsNoTokensAndRefusesAnyPriceAboveZero) {
    // Both tokens are held in plenty, so a refusal at price 1 can come only from the NPC id kept
    // on the button.
    Hold(4, 0, 8980205, 100);
    Hold(4, 1, 8990201, 100);
    const struct {
        int dialog, exchange, exit, list;
        int32_t npc, price;
        const char16_t* refusal;
    } cases[] = {
        {70420, 70423, 70424, 70421, 4300130, 1, u"Not enough coins."},
        {70415, 70418, 70419, 70416, 4315008, 1, u"Not enough marks."},
    };
    for (const auto& c : cases) {
        CGUIDialog* d = Shop(c.dialog, c.exchange, c.exit, c.list, c.npc, 8000001, c.price);
        Mark();
        Tap(d, c.exchange);
        EXPECT_TRUE(SentIds(376).empty()) << c.exchange;
        EXPECT_GE(NoticeSlot(c.refusal), 0) << c.exchange;
    }
    // A price of 0 needs no tokens: the other NPC's button sends with its own id.
    CGUIDialog* d = Shop(70420, 70423, 70424, 70421, 4300130, 8855100, 0);
    Mark();
    Tap(d, 70423);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4300130, 8855100, 0));
    // The protection shop's own NPC counts its own token.
    d = Shop(70415, 70418, 70419, 70416, 4315007, 8000001, 100);
    // The shop was rebuilt with 4315007, and the 100 tokens in slot 1 meet the price of 100
    // exactly.
    Mark();
    Tap(d, 70418);
    sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4315007, 8000001, 100));
}

TEST_F(ExchangeShop, TheSeedAndTheSuyohwaShopsSendOneWhateverThePrice) {
    Hold(4, 0, 8990067, 50);
    Hold(4, 1, 8990086, 50);
    // The button keeps 0 here, yet the request names 4315023, so this shop's NPC does not come
    // from its button.
    CGUIDialog* seeds = Shop(70344, 70346, 70347, 70348, 0, 8010001, 40);
    Tap(seeds, 70346);
    ASSERT_TRUE(fixture::MessageBoxShows(70349));
    Yes(70350);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4315023, 8010001, 1));

    CGUIDialog* suyohwa = Shop(70378, 70380, 70381, 70382, 4210077, 8210001, 30);
    Mark();
    Tap(suyohwa, 70380);
    ASSERT_TRUE(fixture::MessageBoxShows(70383));
    Yes(70384);
    sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    // The button's NPC 4210077 survives the question and reaches the request, while the last field
    // is 1 although the price is 30.
    EXPECT_EQ(sent[0], ExchangeRequest(4210077, 8210001, 1));
    EXPECT_EQ(g_nSuyohwaShopNpc, -1) << "forgotten after the answer";
}

TEST_F(ExchangeShop, AFullTargetPageRefusesAndARewardOutsideTheListsIsNotTested) {
    Hold(4, 0, 8980188, 100);
    // Page 3 is filled completely while 100 tokens cover the price of 10, which leaves room as the
    // one thing missing.
    FillPage(3, 8800001);
    CGUIDialog* d = Shop(70425, 70428, 70429, 70426, 4300129, 8800852, 10);
    Tap(d, 70428);
    EXPECT_TRUE(Refused(u"No room on page 3."));
    EXPECT_TRUE(SentIds(376).empty());
    // Another reward goes out without a room test.
    m_list->GetItem(0)->nItemID[0] = 8800999;
    Mark();
    Tap(d, 70428);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4300129, 8800999, 10));

    // The hell shop needs room on page 3 as well as page 2.
    Hold(4, 1, 8990109, 100);
    d = Shop(70366, 70368, 70369, 70370, 0, 7510001, 5);
    Mark();
    Tap(d, 70368);
    // This shop asks first, and its room test shows its refusal after the yes, so both steps are
    // repeated once room is made.
    Yes(70372);
    EXPECT_TRUE(Refused(u"No room."));
    // Item id 0 frees one slot of page 3, and a single free slot is enough for the exchange.
    Hold(3, 3, 0);
    Mark();
    Tap(d, 70368);
    Yes(70372);
    sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4200002, 7510001, 5));
}

TEST_F(ExchangeShop, NoSelectedCellDoesNothingAtAll) {
    Hold(4, 0, 8980205, 100);
    CGUIDialog* d = Shop(70420, 70423, 70424, 70421, 4300129, 8855100, 1);
    // A half of -1 means no cell is chosen. The tokens would cover the price, so the silence is
    // due to the selection.
    m_list->m_cSelHalf = -1;
    Tap(d, 70423);
    m_list->m_cSelHalf = 0;
    // The list has one row, so row 4 points past its end and must be ignored without a notice.
    m_list->m_nSelected = 4;
    Tap(d, 70423);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_LT(NoticeSlot(u"Not enough coins."), 0);
}

TEST_F(ExchangeShop, TheExchangeBringsTheInventoryToTheRewardsTab) {
    CGUIDialog* inv = Window(11000, 500, 0, 200, 200);
    CGUIRadioButton* tabs[3] = {};
    // The tabs get ids 11001 to 11003 and the first starts checked, so tabs[2] can be checked
    // later only by the exchange.
    for (int i = 0; i < 3; ++i) inv->AddRadioButton(11001 + i, 1, 10 + 30 * i, 10, nullptr, 0, true, i == 0, &tabs[i]);
    Hold(4, 0, 8980205, 100);
    CGUIDialog* d = Shop(70420, 70423, 70424, 70421, 4300129, 8855100, 1);
    Tap(d, 70423);
    EXPECT_TRUE(tabs[2]->GetChecked()) << "the reward's page 3";
    EXPECT_EQ(SentIds(376).size(), 1u);
}

TEST_F(ExchangeShop, TheExitPutsAwayTheShopTheInputBoxAndThePendingQuantity) {
    CGUIDialog* d = Shop(70373, 70376, 70377, 70374, 0, 7510001, 1);
    // All three fields start away from zero, so each one shows whether the exit cleared it.
    g_PendingQuantityAction = {42, 3, 7};
    g_InputBoxDialog2.SetVisible(true);
    Tap(d, 70377);
    EXPECT_FALSE(d->IsVisible());
    EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    EXPECT_EQ(g_PendingQuantityAction.nValue, 0);
    EXPECT_EQ(g_PendingQuantityAction.byPage, 0);
    EXPECT_EQ(g_PendingQuantityAction.bySlot, 0);
}

}  // namespace
