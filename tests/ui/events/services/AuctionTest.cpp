// The auction's buy, sell and finder buttons clicked on windows of the test's own, the requests
// checked at the loopback field server.
#include "ServicesSession.h"

#include "support/SampleAuctionServer.h"
#include "ui/events/services/Auction.h"
#include "ui/handlers/auction/AuctionTabs.h"

namespace {

using fixture::Bytes;

// Each test builds the windows it needs, puts rows straight into their lists and sets m_nSelected
// by hand, then taps and answers the question box with Yes. The page text, the selected row and
// g_MyInfoState's money decide whether a request goes out, and its bytes are compared with a
// packet built from Blank. The fees and the finder item are globals, so they are reset on both
// sides of a test.
class Auction : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        ResetAuctionFees();
        g_AuctionFinderItemId = 0;
    }
    void TearDown() override {
        ResetAuctionFees();
        g_AuctionFinderItemId = 0;
        ServicesSession::TearDown();
    }
    // The buy window: list, page static, buy and sort buttons.
    CGUIDialog* BuyWindow(const char16_t* page = u"1") {
        CGUIDialog* d = Window(70692, 0, 0, 400, 500);
        for (int id : {70702, 70704, 70705, 70706, 70707}) Btn(d, id);
        StaticOf(d, 70710, page);
        m_buy = ListOf(d, 70703);
        return d;
    }
    // It stands at x 400, right beside the buy window, so both can be shown and clicked in one
    // test. Lists here have five rows a page.
    CGUIDialog* SellWindow(const char16_t* page = u"1") {
        CGUIDialog* d = Window(70712, 400, 0, 400, 500);
        for (int id : {70719, 70734, 70737, 70739}) Btn(d, id);
        StaticOf(d, 70738, page);
        EditOf(d, 70722, u"");
        EXPECT_TRUE(d->AddSlot(70721, 10, 200, 0, 32, 32, true, &m_slot));
        m_sell = ListOf(d, 70720);
        return d;
    }
    CGUIDialog* FinderWindow(const char16_t* page = u"1") {
        CGUIDialog* d = Window(70773, 0, 500, 400, 260);
        for (int id : {70783, 70784, 70787}) Btn(d, id);
        StaticOf(d, 70782, page);
        m_finder = ListOf(d, 70786);
        return d;
    }
    // The 64-bit price is stored as two 32-bit halves, the low one first: 4294967297 becomes 1 in
    // an10[5] and 1 in an10[6]. Going through the unsigned type keeps the shift free of sign bits.
    static AuctionSaleEntry Sale(int32_t key1, int32_t key2, int32_t item, int64_t price, const char* seller = "Seller",
                                 const char* name = "Sword") {
        AuctionSaleEntry e;
        e.anKey[0] = key1;
        e.anKey[1] = key2;
        std::strncpy(e.szName, seller, sizeof e.szName);
        std::strncpy(e.szItemName, name, sizeof e.szItemName - 1);
        e.nItemID = item;
        e.an10[5] = static_cast<int32_t>(static_cast<uint64_t>(price));
        e.an10[6] = static_cast<int32_t>(static_cast<uint64_t>(price) >> 32);
        return e;
    }
    // Both keys and the price grow with the index, so a key found in a request tells which row was
    // taken: 111 can only be row 11.
    static void Rows(CGUIListBoxMCol* l, int n, int32_t item = 8800001) {
        for (int i = 0; i < n; ++i) l->AddList2Item(0, Sale(100 + i, 200 + i, item, 1000 + i));
    }

    CGUIListBoxMCol *m_buy = nullptr, *m_sell = nullptr, *m_finder = nullptr;
    CGUISlot* m_slot = nullptr;
    fixture::ScopedTextTables m_texts{{{1074210, "Pick a row."},
                                       {1071016, "Not enough money."},
                                       {1046035, "Already sold."},
                                       {1046031, "Ten at least."},
                                       {1046027, "Nothing to sell."},
                                       {1046026, "Sell %s?"},
                                       {1046028, "Buy %s?"},
                                       {110021, "No room."},
                                       {1074585, "No finder item."},
                                       {1074581, "Use the finder?"},
                                       {1074590, "Go there?"}},
                                      {}};
};

TEST_F(Auction, TheRegistrationRefusesByMoneyPriceAndSlotThenAsks) {
    CGUIDialog* d = SellWindow();
    // Each row fails at one test and passes those before it: 99 is too little money, 9 and -10 are
    // too low a price, and item 0 is an empty slot. With 100 and a price of 10 the question comes.
    const struct {
        int64_t money;
        const char16_t* price;
        int32_t item;
        const char16_t* text;
    } cases[] = {
        {99, u"50", 8800001, u"Not enough money."},
        {100, u"9", 8800001, u"Ten at least."},
        {100, u"10", 0, u"Nothing to sell."},
        {100, u"-10", 8800001, u"Ten at least."},
    };
    for (const auto& c : cases) {
        g_MyInfoState.m_i64Money = c.money;
        d->GetIMEEditBox(70722)->SetText(c.price);
        m_slot->SetSlotWithCount(c.item, 3, 0, 1);
        Tap(d, 70719);
        EXPECT_TRUE(Refused(c.text)) << fixture::MessageBoxText().size();
    }
    g_MyInfoState.m_i64Money = 100;
    d->GetIMEEditBox(70722)->SetText(u"10");
    m_slot->SetSlotWithCount(8800001, 3, 0, 1);
    Tap(d, 70719);
    EXPECT_TRUE(fixture::MessageBoxShows(70753));
    // The start of the text is enough here, since the item's name is filled in after it.
    EXPECT_EQ(fixture::MessageBoxText().substr(0, 5), u"Sell ");
    Yes(70754);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // The yes registers the slot's item: mode 2, its page, slot and count, no options, the price.
    Bytes want = Blank(800, 52);
    Put32(want, 12, 2);
    Put32(want, 24, 3);
    Put32(want, 28, 0);
    Put32(want, 32, 1);
    Put64(want, 44, 10);
    const auto sent = SentIds(800);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(m_slot->m_nShownId, -1) << "the slot is emptied";
}

TEST_F(Auction, BuyingComparesSixtyFourBitMoneyAndSendsTheRowsFields) {
    CGUIDialog* d = BuyWindow();
    // The price is 2^32 - 1 and the money 2^32. Cut to 32 bits the money would be 0 and the
    // purchase refused; compared in full, it leaves 1 over.
    m_buy->AddList2Item(0, Sale(0x01020304, 0x05060708, 8800123, 4294967295LL, "Marta", "Axe"));
    m_buy->m_nSelected = 0;
    g_MyInfoState.m_i64Money = 4294967296LL;
    const uint32_t seq = g_PacketSeq;
    (void)seq;
    Tap(d, 70702);
    ASSERT_TRUE(fixture::MessageBoxShows(70751));
    EXPECT_EQ(fixture::MessageBoxText(), u"Buy Axe?");
    Yes(70752);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "the answer closes its box";
    // The seller's name takes the 20 bytes from 12, then come the two keys, the item and the
    // 64-bit price, which ends exactly at 52. The keys have different bytes throughout, so a
    // swapped order would show.
    Bytes want = Blank(804, 52);
    PutText(want, 12, "Marta");
    Put32(want, 32, 0x01020304);
    Put32(want, 36, 0x05060708);
    Put32(want, 40, 8800123);
    Put64(want, 44, 4294967295LL);
    const auto sent = SentIds(804);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
}

TEST_F(Auction, BuyingRefusesWithoutARowMoneyOrWhenTheRowIsRefused) {
    CGUIDialog* d = BuyWindow();
    Tap(d, 70702);
    EXPECT_TRUE(Refused(u"Pick a row."));
    m_buy->AddList2Item(0, Sale(1, 2, 8800001, 4294967297LL));
    m_buy->m_nSelected = 0;
    g_MyInfoState.m_i64Money = 4294967296LL;
    // The missing row is refused by the button itself, but money and the sold flag are tested
    // after the yes, so the question is asked first in both cases.
    Tap(d, 70702);
    Yes(70752);
    EXPECT_TRUE(Refused(u"Not enough money."));
    // The money now equals the price, so that the flag set next is the one thing left to refuse
    // the row.
    g_MyInfoState.m_i64Money = 4294967297LL;
    m_buy->GetList2Item(0)->byFlag = 1;
    Tap(d, 70702);
    Yes(70752);
    EXPECT_TRUE(Refused(u"Already sold."));
    EXPECT_TRUE(SentIds(804).empty());
}

TEST_F(Auction, TheBuyListCountsTenRowsAPageAndAMissingRowIsNoRow) {
    CGUIDialog* d = BuyWindow(u"2");
    Rows(m_buy, 12);
    m_buy->m_nSelected = 1;
    g_MyInfoState.m_i64Money = 1000000;
    Tap(d, 70702);
    Yes(70752);
    const auto sent = SentIds(804);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Int(sent[0], 32), 111) << "row 11: the second of page 2";
    m_buy->m_nSelected = 2;
    Tap(d, 70702);
    EXPECT_TRUE(Refused(u"Pick a row.")) << "row 12 was never sent";
}

TEST_F(Auction, TakingBackCountsFiveRowsAPageAndNeedsRoomUnlessItIsMoney) {
    // With five rows a page, page 2 starts at row 5. The list holds six ordinary rows, 0 to 5, and
    // the money item as row 6.
    CGUIDialog* d = SellWindow(u"2");
    Rows(m_sell, 6, 8800001);
    m_sell->AddList2Item(0, Sale(900, 901, 9800006, 1));
    m_sell->m_nSelected = 0;
    FillPage(3, 8800001);
    Tap(d, 70739);
    EXPECT_TRUE(Refused(u"No room.")) << "row 5's item goes to the full page 3";
    EXPECT_TRUE(SentIds(800).empty());

    fixture::ResetMessageBox();
    m_sell->m_nSelected = 1;  // row 6: the money item
    Tap(d, 70739);
    // Taking back is mode 1 and sends just the two keys of the row. It goes out while page 3 is
    // still full, because the money item needs no place there.
    Bytes want = Blank(800, 52);
    Put32(want, 12, 1);
    Put32(want, 16, 900);
    Put32(want, 20, 901);
    auto sent = SentIds(800);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(fixture::MessageBoxShown());

    // One freed slot on page 3 is enough, and the row refused above is now sent: its key is 100 +
    // 5.
    Hold(3, 4, 0);
    m_sell->m_nSelected = 0;
    Mark();
    Tap(d, 70739);
    sent = SentIds(800);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Int(sent[0], 16), 105);

    m_sell->m_nSelected = 3;  // row 8 does not exist
    Mark();
    Tap(d, 70739);
    EXPECT_TRUE(SentIds(800).empty());
    m_sell->m_nSelected = -1;
    Tap(d, 70739);
    EXPECT_TRUE(Refused(u"Pick a row."));
}

TEST_F(Auction, SortingResetsThePageOfTheShownWindowAndSortsEvenWhenBothAreHidden) {
    CGUIDialog* buy = BuyWindow(u"3");
    CGUIDialog* sell = SellWindow(u"4");
    m_buy->AddList2Item(0, Sale(1, 1, 8800001, 30));
    m_buy->AddList2Item(0, Sale(2, 2, 8800001, 10));
    m_sell->AddList2Item(0, Sale(3, 3, 8800001, 50));
    m_sell->AddList2Item(0, Sale(4, 4, 8800001, 20));
    Tap(buy, 70706);
    EXPECT_EQ(std::u16string(buy->GetStatic(70710)->GetText()), u"1");
    EXPECT_EQ(std::u16string(sell->GetStatic(70738)->GetText()), u"4") << "only the shown window's page";
    EXPECT_EQ(m_buy->GetList2Item(0)->Price(), 10);

    buy->SetVisible(false);
    sell->SetVisible(false);
    // A hidden window cannot be clicked, so the sort function is called with the button id
    // directly. The page text stays at 4 because neither window is shown.
    SortAuctionList(70736);
    EXPECT_EQ(std::u16string(sell->GetStatic(70738)->GetText()), u"4");
    EXPECT_EQ(m_sell->GetList2Item(0)->Price(), 20) << "hidden, still sorted";
}

TEST_F(Auction, TheFinderLooksForItsItemOnPagesThreeAndFour) {
    CGUIDialog* d = FinderWindow();
    Tap(d, 70784);
    EXPECT_TRUE(Refused(u"No finder item.")) << "no finder item used yet";
    g_AuctionFinderItemId = 8849040;
    // An item held on page 3 leads to the question 70793 first, and the search goes out on the
    // yes.
    Hold(3, 70, 8849040);
    Tap(d, 70784);
    ASSERT_TRUE(fixture::MessageBoxShows(70793));
    Yes(70794);
    EXPECT_EQ(SentIds(901).size(), 1u);

    // An item of page 4 searches at once.
    Hold(3, 70, 0);
    g_AuctionFinderItemId = 8950001;
    Hold(4, 2, 8950001);
    Tap(d, 70784);
    // There was no Mark in between, so the count holds the search from page 3 as well as this one.
    EXPECT_EQ(SentIds(901).size(), 2u);
}

TEST_F(Auction, TheFinderMoveSendsTheEntryIdOfTheSelectedRowOfItsPage) {
    CGUIDialog* d = FinderWindow(u"2");
    Tap(d, 70783);
    EXPECT_TRUE(Refused(u"Pick a row."));
    for (int i = 0; i < 11; ++i) {
        AuctionSearchEntry e;
        // The key is wider than 32 bits but its low half is just 5000 + i, and the request carries
        // that half: row 10 is sent as 5010.
        e.nKey = 0x7000000000LL + 5000 + i;
        m_finder->AddList3Item(0, e);
    }
    m_finder->m_nSelected = 0;
    Tap(d, 70783);
    ASSERT_TRUE(fixture::MessageBoxShows(70795));
    Yes(70796);
    Bytes want = Blank(902, 16);
    Put32(want, 12, 5010);
    const auto sent = SentIds(902);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    m_finder->m_nSelected = 1;
    Tap(d, 70783);
    Yes(70796);
    EXPECT_TRUE(Refused(u"Pick a row."));
}

TEST_F(Auction, TheServersSearchListFillsTheBuyWindowAndItsRowIsBought) {
    CGUIDialog* d = BuyWindow(u"3");
    // Answered at 10:30 UTC on 3 January 2027 (seconds since 1970).
    constexpr int64_t kAnswered = 1798972200;
    using Server = fixture::SampleAuctionServer;
    ASSERT_TRUE(peer.SendMessage(Server::SearchListPacket(kAnswered)));
    // The packet travels over the loopback connection, so the rows are there only after messages
    // have been pumped; the limit keeps a lost packet from hanging the test.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return m_buy->m_List2.GetSize() == 2; }, 3000));
    EXPECT_EQ(std::u16string(d->GetStatic(70710)->GetText()), u"1") << "a new list starts on page 1";
    // Each row keeps the time its sale ends, for its last column: on the hour, hours after the
    // answer (06:00 UTC on the 4th, 10:00 UTC on the 5th).
    EXPECT_EQ(m_buy->m_List2.GetAt(0)->nTime, 1799042400);
    // The two sales end 19.5 and 47.5 hours after the answer: 1798972200 + 70200 and 1798972200 +
    // 171000.
    EXPECT_EQ(m_buy->m_List2.GetAt(1)->nTime, 1799143200);
    m_buy->m_nSelected = 1;
    // The money equals the price of the second row, which is enough to buy it.
    g_MyInfoState.m_i64Money = 1100;
    Tap(d, 70702);
    EXPECT_EQ(fixture::MessageBoxText(), u"Buy Sample dress?");
    Yes(70752);
    const auto sent = SentIds(804);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Oren");
    EXPECT_EQ(Int(sent[0], 32), 7002);
    EXPECT_EQ(Int(sent[0], 40), 8110001);
    EXPECT_EQ(Int(sent[0], 44), 1100);
}

TEST_F(Auction, TheTabsSwapTheWindowsAndTheSellTabAsksForTheRegisteredList) {
    CGUIDialog* buy = BuyWindow();
    CGUIDialog* sell = SellWindow();
    // BuyWindow does not make the tab button, so it is added here.
    Btn(buy, 70691);
    Tap(buy, 70691);
    EXPECT_FALSE(buy->IsVisible());
    EXPECT_TRUE(sell->IsVisible());
    const auto sent = SentIds(229);
    ASSERT_EQ(sent.size(), 1u);
    // A packet of 12 bytes is a bare header: asking for the registered list needs no further data.
    EXPECT_EQ(sent[0], Blank(229, 12));
}

}  // namespace
