// The warehouse's money entry and page lock, and the trade window's buttons, clicked on the
// built windows, with the requests checked at the loopback field server.
#include "ItemWindowsFixture.h"

#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/ItemResults.h"
#include "protocol/TradeMessages.h"
#include "ui/events/items/WarehouseButtons.h"

namespace {

using fixture::Bytes;

// Drives the money entry, the page radios and the trade window through clicks on the built
// dialogs. Money, item references and trade state are globals that the tests set first and read
// back afterwards.
class WarehouseTrade : public fixture::ItemWindows {
protected:
    // A sum has to stay below this value: 99999999999 is still accepted, 100000000000 is refused.
    // It does not fit in 32 bits, so the amounts are 64-bit throughout.
    static constexpr int64_t kLimit = 100000000000LL;

    // The entry opened by its warehouse button, the amount typed, OK clicked.
    void Enter(int openButton, const std::u16string& amount) {
        // The opening button decides the direction: 24008 deposits and 24009 withdraws. The ASSERT
        // after it leaves only this helper when it fails, so the calling test goes on to its own
        // checks.
        ClickOn(g_Dialog24000, openButton);
        ASSERT_TRUE(g_MoneyInputDialog.IsVisible());
        Type(g_MoneyInputDialog, 24011, amount);
        ClickOn(g_MoneyInputDialog, 24014);
    }
    // Deposit and withdrawal share this body, one 8-byte amount, and differ only in the packet
    // type, 174 or 175.
    static Bytes MoneyBody(int64_t amount) {
        Bytes body(8);
        Put(body, 0, amount, 8);
        return body;
    }
    // Adds the radios of the later pages only; 24001 is not among them.
    void AddPageRadios() {
        for (int id = 24002; id <= 24004; ++id) g_Dialog24000.AddRadioButton(id, 6, 0, 0, nullptr, 0, false, false);
    }
    // Checks one radio and unchecks the others without a click, so no page handler runs. The page
    // number follows from the id: 24004 stands for page 3, counted from 0. A radio that is not
    // there is skipped.
    void SelectPage(int radioId) {
        for (int id = 24001; id <= 24004; ++id)
            if (CGUIRadioButton* r = g_Dialog24000.GetRadioButton(id)) r->SetChecked(id == radioId);
    }
};

TEST_F(WarehouseTrade, DepositingTheWholeCarriedMoneySendsItWithTheCurrentSequence) {
    // The sum is larger than 32 bits can hold, so a cut anywhere between button, text box and
    // packet would change it.
    g_MyInfoState.m_i64Money = 7654321987LL;
    ClickOn(g_Dialog24000, 24008);
    EXPECT_TRUE(g_MoneyInputDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_MoneyInputDialog.GetStatic(24012)->m_szText), u"Deposit how much?");
    ClickOn(g_MoneyInputDialog, 24013);
    char16_t typed[32] = {};
    g_MoneyInputDialog.GetIMEEditBox(24011)->GetText(typed, 32);
    EXPECT_EQ(std::u16string(typed), u"7654321987");
    // Stands for an item being moved when the entry is opened. Ending the entry must reset it to
    // -1.
    g_aWarehouseItemRefs[2].Set(8800001, 1, 4);
    const uint32_t seq = g_PacketSeq;
    ClickOn(g_MoneyInputDialog, 24014);
    const auto sent = FlushOf(174);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Packet(174, MoneyBody(7654321987LL), seq));
    EXPECT_FALSE(g_MoneyInputDialog.IsVisible());
    EXPECT_EQ(g_aWarehouseItemRefs[2].nItemID, -1) << "the moving items are forgotten when the entry ends";
}

// A deposit is measured against the carried money and against the limit for the stored money; a
// withdrawal against the stored money and the limit for the carried. With 5 carried, 6 is refused.
// With the limit minus 3 carried, withdrawing 3 would reach the limit and is refused, while 2
// goes.
TEST_F(WarehouseTrade, EachAmountGoesOrIsRefusedByItsSourceAndTheLimit) {
    struct Case {
        const char* name;
        int button;
        int64_t carried, stored;
        std::u16string typed;
        uint16_t sent;  // 0: nothing
        int64_t amount;
        std::u16string notice;
    } cases[] = {
        {"the stored money one below the limit", 24008, 5, kLimit - 1, u"1", 0, 0, u"The warehouse is full."},
        {"the stored money reaching it exactly", 24008, 5, kLimit - 2, u"1", 174, 1, u""},
        {"more than is carried", 24008, 5, 0, u"6", 0, 0, u"Not that much."},
        {"a negative deposit", 24008, 5, 0, u"-1", 0, 0, u"Not that much."},
        {"a text that is no number goes as 0", 24008, 5, 0, u"abc", 174, 0, u""},
        {"more than is stored", 24009, 0, 5, u"6", 0, 0, u"Not that much."},
        {"the carried money reaching the limit", 24009, kLimit - 3, 5, u"3", 0, 0, u"You cannot carry more."},
        {"a withdrawal within both", 24009, kLimit - 3, 5, u"2", 175, 2, u""},
        {"the largest stored money and a deposit that would overflow", 24008, INT64_MAX, INT64_MAX, u"9", 0, 0,
         u"The warehouse is full."},
    };
    // In the overflow case 9 is less than what is carried, so only the limit can refuse it. Adding
    // 9 to INT64_MAX first would leave the range of the type, so the comparison must not depend on
    // that sum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_i64Money = c.carried;
        g_MyInfoState.m_i64StoreMoney = c.stored;
        const uint32_t seq = g_PacketSeq;
        Enter(c.button, c.typed);
        const auto sent = Flush();
        EXPECT_FALSE(g_MoneyInputDialog.IsVisible()) << "the entry closes in every case";
        if (c.sent == 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Line(0), c.notice);
            EXPECT_EQ(g_SystemMsg.m_anRed[Slot(0)], 255);
            EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(0)], 50);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Packet(c.sent, MoneyBody(c.amount), seq));
        }
    }
}

TEST_F(WarehouseTrade, CancelForgetsTheMovingItemsAndSendsNothing) {
    g_MyInfoState.m_i64Money = 100;
    ClickOn(g_Dialog24000, 24009);
    Type(g_MoneyInputDialog, 24011, u"50");
    g_aWarehouseItemRefs[0].Set(8800001, 1, 2);
    // The typed 50 is dropped. Cancel resets the references just as OK does, but no request may
    // leave.
    ClickOn(g_MoneyInputDialog, 24015);
    EXPECT_FALSE(g_MoneyInputDialog.IsVisible());
    EXPECT_EQ(g_aWarehouseItemRefs[0].nItemID, -1);
    EXPECT_TRUE(Flush().empty());
}

TEST_F(WarehouseTrade, TheLockButtonIsHiddenOnTheFirstPageAndAsksOnTheOthers) {
    AddPageRadios();
    // These clicks go through the page handler, which shows or hides the lock button, unlike
    // SelectPage further down.
    ClickOn(g_Dialog24000, 24002);
    EXPECT_TRUE(g_Dialog24000.FindControl(24017)->GetVisible());
    ClickOn(g_Dialog24000, 24001);
    EXPECT_FALSE(g_Dialog24000.FindControl(24017)->GetVisible());
    ClickOn(g_Dialog24000, 24020);
    EXPECT_TRUE(g_Dialog24000.FindControl(24017)->GetVisible()) << "24020 acts as the later pages";

    // The lock button is still visible from the click before, so it is the checked radio that
    // keeps the question away on the first page.
    SelectPage(24001);
    ClickOn(g_Dialog24000, 24017);
    EXPECT_FALSE(fixture::MessageBoxShown());
    SelectPage(24003);
    ClickOn(g_Dialog24000, 24017);
    EXPECT_TRUE(fixture::MessageBoxShows(24018));
    EXPECT_EQ(fixture::MessageBoxText(), u"Lock this page?");
    EXPECT_EQ(fixture::MessageBoxButtons(), (std::vector<int>{24019, 37036}));
}

TEST_F(WarehouseTrade, TheLockSendsTheKeySlotAndPageAndNamesTheKeyOnALockedPage) {
    AddPageRadios();
    SelectPage(24004);
    // The key lies in slot 6 of inventory page 4, which has nothing to do with the warehouse page
    // 3 being locked. The body below holds both: the slot in the first four bytes, the page in the
    // last four.
    Hold(4, 6, WAREHOUSE_LOCK_ITEM);
    // The server tells the page's lock count with the page's contents.
    Deliver(fixture::StoragePagePacket(3, 2), [] { return g_anStoragePageValue[3] == 2; });
    // The delivered count of 2 marks the page as already locked, and that is why the line below
    // says "Locked again". The click has to come after Deliver has seen the value arrive.
    ClickOn(g_Dialog24000, 24017);
    Answer(24019);
    const auto sent = FlushOf(795);
    ASSERT_EQ(sent.size(), 1u);
    Bytes body(8);
    Put(body, 0, 6, 4);
    Put(body, 4, 3, 4);
    EXPECT_EQ(sent[0], Packet(795, body, 0)) << "the lock request carries sequence 0";
    EXPECT_EQ(Line(0), u"Locked again with .");
    EXPECT_EQ(g_SystemMsg.m_anRed[Slot(0)], 0);
    EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(0)], 255);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "the question is answered";
}

TEST_F(WarehouseTrade, WithoutAUsableKeyTheLockNamesTheMissingKey) {
    AddPageRadios();
    SelectPage(24002);
    // The round with -1 holds no key at all and must come first, because the key put in slot 71 is
    // not taken away again.
    for (int slot : {-1, 71}) {
        SCOPED_TRACE(slot);
        // Without the reset, the notice of the first round could satisfy the check of the second.
        fixture::ResetMessageBox();
        // Slot 71 lies beyond the page's usable slots: a key there cannot be used.
        if (slot >= 0) Hold(4, slot, WAREHOUSE_LOCK_ITEM);
        ClickOn(g_Dialog24000, 24017);
        Answer(24019);
        EXPECT_TRUE(FlushOf(795).empty());
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), u"You need a .");
    }
}

TEST_F(WarehouseTrade, ConfirmWaitsForBothSidesToBeReady) {
    g_nTradePartner = 77;
    // Mode flag 0 is the player's own side and flag 1 the partner's; 2 means ready. Confirm does
    // nothing until both are 2.
    ClickOn(g_Dialog25000, 25008);
    EXPECT_TRUE(Flush().empty()) << "nobody is ready";
    const uint32_t seq = g_PacketSeq;
    ClickOn(g_Dialog25000, 25007);
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 2);
    ClickOn(g_Dialog25000, 25008);
    auto sent = Flush();
    // The flush covers the ready click and the confirm after it. Only 148 may be in it, so the
    // early confirm has sent nothing.
    ASSERT_EQ(sent.size(), 1u) << "the partner is not ready yet";
    EXPECT_EQ(sent[0], Packet(148, {}, seq));
    // The partner's readiness comes from the server.
    Deliver(fixture::TradeConfirmedPacket(), [] { return g_MyInfoState.m_abyModeFlag[1] == 2; });
    // 1000 carried plus the partner's 20 minus the own 10 gives 1010, far below the limit, so the
    // money check lets the confirm through.
    g_MyInfoState.m_i64Money = 1000;
    g_MyInfoState.m_anField157[0] = 10;
    g_MyInfoState.m_anField157[1] = 20;
    // Read again, because the packet sent since the first reading may have moved the counter.
    const uint32_t confirmSeq = g_PacketSeq;
    ClickOn(g_Dialog25000, 25008);
    sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Packet(149, {}, confirmSeq));
    // With the button hidden, the player cannot confirm the same trade a second time.
    EXPECT_FALSE(g_Dialog25000.FindControl(25008)->GetVisible());
}

TEST_F(WarehouseTrade, ATradeThatWouldReachTheLimitIsCancelledWithTheWindowLeftOpen) {
    g_Dialog25000.SetVisible(true);
    g_nTradePartner = 77;
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 2;
    // Carried + partner's sum - own sum = exactly the limit.
    g_MyInfoState.m_i64Money = kLimit - 1000 + 300;
    g_MyInfoState.m_anField157[0] = 300;
    g_MyInfoState.m_anField157[1] = 1000;
    ClickOn(g_Dialog25000, 25008);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 2 and 3 of the packet hold its type, low byte first. Only the type is compared here,
    // not the sequence or the body.
    EXPECT_EQ((sent[0][2] | sent[0][3] << 8), 150);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Too much money.");
    EXPECT_TRUE(g_Dialog25000.IsVisible());
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[1], 0) << "the trade state went with the lists";

    // One below the limit goes.
    g_nTradePartner = 77;
    // The cancel has reset the partner, both flags and the sums, so everything is set again before
    // the second try.
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 2;
    // Traced: the limit minus 701, plus 1000, minus 300 is one below the limit, so 149 goes out.
    g_MyInfoState.m_i64Money = kLimit - 1000 + 299;
    g_MyInfoState.m_anField157[0] = 300;
    g_MyInfoState.m_anField157[1] = 1000;
    ClickOn(g_Dialog25000, 25008);
    EXPECT_EQ(FlushOf(149).size(), 1u);
}

TEST_F(WarehouseTrade, CancelSendsItEmptiesTheListsAndClosesTheWindow) {
    g_Dialog25000.SetVisible(true);
    g_nTradePartner = 77;
    g_MyInfoState.m_aItemListA[0].nItemID = 8800001;
    g_MyInfoState.m_anField157[0] = 5;
    const uint32_t seq = g_PacketSeq;
    // The player's own cancel also closes the window, unlike the cancel that the money limit
    // causes. Both forget the partner, and here the offered item and the sum go back to 0 as well.
    ClickOn(g_Dialog25000, 25009);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Packet(150, {}, seq));
    EXPECT_FALSE(g_Dialog25000.IsVisible());
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(g_MyInfoState.m_aItemListA[0].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_anField157[0], 0);
}

}  // namespace
