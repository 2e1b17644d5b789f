// The cash purchase and gift dialogs clicked on windows of the test's own, the balances
// delivered by the loopback field server, the purchase requests checked there byte for byte.
#include "ServicesSession.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/CashDiscount.h"
#include "core/LaunchArgs.h"
#include "features/CashShop.h"
#include "features/CashShopBuy.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIManager.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/LimitedSaleRecords.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleGiftServer.h"
#include "support/PumpMessages.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/events/services/CashPurchase.h"

namespace {

using fixture::Bytes;

// The coupon source is installed as a plain function and so can hold no state of its own; this
// flag is how a test switches the coupon on.
bool g_bNinetyHeld = false;
// Any percentage other than 90 is answered with no, so a price that was reduced can only have lost
// a tenth.
bool NinetyHeld(int percent) { return g_bNinetyHeld && percent == 90; }

// The fixture replaces the stage's shop with its own empty one, loads a small item table and
// delivers balances as real server messages. Cart builds the shop's purchase dialog, while
// BuilderDialog borrows the global first builder dialog; both have the id 70000. They lead to
// different requests, 231 and 807, which the tests compare with packets built by hand.
class CashPurchase : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        fixture::ItemFileWriter w;
        // The item names matter because the requests carry them: 8800101 goes out as Hat although
        // its list row may say something else.
        for (auto [id, name] : {std::pair{8800101, u"Hat"}, {8800102, u"Cape"}, {8843162, u"Pass"}, {8820001, u"Dye"}})
            w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(id, name));
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        // The stage's own shop comes back afterwards; the test's starts empty.
        m_savedShop = g_MyStage.m_pCashShop;
        m_shop = std::make_unique<CashShop>();
        // The stage holds a bare pointer and m_shop keeps the ownership.
        g_MyStage.m_pCashShop = m_shop.get();
        Reset();
        SetCashCouponSource(NinetyHeld);
    }
    void TearDown() override {
        // The borrowed dialog leaves the manager first, and the stage gets its old shop back
        // before m_shop is destroyed, so the stage never points at a deleted shop.
        DropBuilderDialog();
        Reset();
        SetCashCouponSource(nullptr);
        g_MyStage.m_pCashShop = m_savedShop;
        m_shop.reset();
        // Loading an empty item file takes the four test items out of the global table again.
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        for (CGUIDialog* d : {&g_Dialog70000, &g_Dialog70000b, &g_Dialog70000c}) d->SetVisible(false);
        ServicesSession::TearDown();
    }
    static void Reset() {
        g_nCashBuyItemId = -1;
        g_bNinetyHeld = false;
        g_szServiceCode[0] = 0;
    }
    // The mileage, the third balance, as the field server sends it (message 242).
    void Mileage(int32_t points) {
        // A body is written without the 12-byte header, so its offsets start at 0 where the
        // request helpers start at 12.
        Bytes body(4, 0);
        Put32(body, 0, points);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(242, body)));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return m_shop->m_Mileage.Mileage() == points; }, 3000));
    }
    // The balances as the field server sends them (message 243).
    void Balances(int32_t cash, int32_t bonus) {
        Bytes body(8, 0);
        Put32(body, 0, cash);
        Put32(body, 4, bonus);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(243, body)));
        // The two balances are waited for together, so a test goes on only when both have the
        // values it asked for.
        ASSERT_TRUE(fixture::PumpMessagesUntil(
            [&] { return m_shop->m_Balance.Cash() == cash && m_shop->m_Balance.Second() == bonus; }, 3000));
    }
    // The builder's first purchase dialog, emptied, in the manager under the id the builder
    // gives it (while the sell window is up only a shown 70000 takes the mouse).
    CGUIDialog& BuilderDialog() {
        CGUIDialog& d = g_Dialog70000;
        // The dialog is a global, so its old controls are cleared to leave just what the test
        // adds; its old id is remembered for DropBuilderDialog.
        d.RemoveAllControls();
        m_savedBuilderId = d.m_nID;
        m_builderUsed = true;
        d.m_nID = 70000;
        // The dialog is entered in the manager by hand, and DropBuilderDialog has to take it out
        // again before the next test.
        g_GUIManager.m_Dialogs.Add(&d);
        d.SetCallback(GameEvent);
        d.SetSize(300, 300);
        d.SetLocation(0, 300);
        return d;
    }
    void DropBuilderDialog() {
        // TearDown calls this for each test, so the flag makes it do nothing where BuilderDialog
        // was not used.
        if (!m_builderUsed) return;
        CGUIDialog& d = g_Dialog70000;
        // Removing an entry moves the later ones down, so the loop runs from the end and does not
        // skip any.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &d) g_GUIManager.m_Dialogs.Remove(i);
        d.RemoveAllControls();
        d.m_nID = m_savedBuilderId;
        m_builderUsed = false;
    }
    // The cash shop's purchase dialog with its rows, the price shown and its buttons.
    CGUIDialog* Cart(std::initializer_list<int32_t> items, const char16_t* price) {
        CGUIDialog* d = Window(70000, 0, 300, 400, 300);
        Btn(d, 70010);
        Btn(d, 70011);
        StaticOf(d, 70032, price);
        CGUICheckBox* check = CheckOf(d, 70003, 300, 10, true);
        (void)check;
        EXPECT_TRUE(d->AddListBoxSCol(70001, 0, 200, 200, 20, 4, &m_rows));
        int n = 0;
        for (int32_t id : items) {
            m_rows->AddItem(id, u"row", 0, 0, 0, 0, 0, 0, 7, 8 + n, 9 + n);
            ++n;
        }
        return d;
    }
    // Three 16-bit numbers of the row follow the item id, then the payment type at 22, the name
    // from 24 and a single byte at 56, which is 1 in the requests expected here.
    static Bytes BuyRequest(int32_t id, int v1, int v2, int v3, int pay, const std::string& name, uint8_t last = 1) {
        Bytes b = Blank(231, 60);
        Put32(b, 12, id);
        Put16(b, 16, v1);
        Put16(b, 18, v2);
        Put16(b, 20, v3);
        Put16(b, 22, pay);
        PutText(b, 24, name);
        b[56] = last;
        return b;
    }

    std::unique_ptr<CashShop> m_shop;
    CashShop* m_savedShop = nullptr;
    int m_savedBuilderId = 0;
    bool m_builderUsed = false;
    CGUIListBoxSCol* m_rows = nullptr;
    fixture::ScopedTextTables m_texts{{{1130018, "Cash only."},
                                       {1130019, "Not enough cash."},
                                       {1130020, "Not enough points."},
                                       {1130078, "Storage full."},
                                       {1130046, "Check the name first."},
                                       {1010084, "That is you."},
                                       {1130069, "Price reaches the balance."},
                                       {1139013, "Purchases are closed."},
                                       {1130058, "Choose a sale item."},
                                       {1130013, "The sale is over."},
                                       {1074020, "%s holds %s."},
                                       {1015535, "Buy the option?"},
                                       {1130044, "No such character."}},
                                      {}};
};

TEST_F(CashPurchase, APriceEqualToTheBalanceBuysEveryRowAndClosesTheDialog) {
    // Neither balance reaches 100 alone, so the purchase shows that 60 and 40 are added and that
    // an equal price is accepted.
    Balances(60, 40);
    CGUIDialog* d = Cart({8800101, 0, 8800102}, u"100");
    Tap(d, 70010);
    const auto sent = SentIds(231);
    ASSERT_EQ(sent.size(), 2u) << "the empty row is skipped";
    EXPECT_EQ(sent[0], BuyRequest(8800101, 7, 8, 9, kPayCash, "Hat"));
    EXPECT_EQ(sent[1], BuyRequest(8800102, 7, 10, 11, kPayCash, "Cape"));
    EXPECT_FALSE(d->IsVisible());
    EXPECT_FALSE(d->GetCheckBox(70003)->GetChecked());
    EXPECT_EQ(m_shop->m_nFreePurchases, -1);
}

TEST_F(CashPurchase, ThePriceIsTestedByPaymentTypeAfterTheDiscount) {
    // The coupon rows sit on the border: 99 less a tenth is 89.1, cut to 89, so 60 + 29 buys and
    // 60 + 28 does not. Item 8843162 must be covered by cash alone, and 99 fails a price of 100
    // despite 500 in bonus. With free purchases left, a price beyond 32 bits goes through on empty
    // balances.
    const struct {
        int32_t cash, bonus;
        int64_t third;
        int mode, free;
        bool ninety;
        int32_t current;
        const char16_t* price;
        const char16_t* refusal;  // null: bought
        int pay;
    } cases[] = {
        {60, 39, 0, 0, -1, false, -1, u"100", u"Not enough cash.", 0},
        {60, 29, 0, 0, -1, true, -1, u"99", nullptr, kPayCash},  // 89 after the coupon
        {60, 28, 0, 0, -1, true, -1, u"99", u"Not enough cash.", 0},
        {99, 500, 0, 0, -1, false, 8843162, u"100", u"Cash only.", 0},
        {0, 0, 100, 1, -1, false, -1, u"100", nullptr, kPayThird},
        {0, 0, 99, 1, -1, false, -1, u"100", u"Not enough points.", 0},
        {0, 0, 0, 1, 2, false, -1, u"5000000000", nullptr, kPayFree},  // a free purchase tests nothing
    };
    for (const auto& c : cases) {
        Balances(c.cash, c.bonus);
        Mileage(c.third);
        m_shop->m_nFreePurchases = c.free;
        g_bNinetyHeld = c.ninety;
        g_nCashBuyItemId = c.current;
        // Cart makes a new dialog in each round, so the mode has to be set after it.
        CGUIDialog* d = Cart({8800101}, c.price);
        // The list that opened the dialog left its purchase mode there (1: a mileage list).
        d->m_nUserValue = c.mode;
        Mark();
        Tap(d, 70010);
        const auto sent = SentIds(231);
        if (c.refusal) {
            EXPECT_TRUE(sent.empty()) << c.cash << " " << c.bonus;
            EXPECT_TRUE(Refused(c.refusal)) << c.cash << " " << c.bonus;
            EXPECT_TRUE(d->IsVisible());
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.cash << " " << c.bonus;
            // Reading 32 bits at 20 takes the row's third number in the low half and the payment
            // type, stored at 22, in the high half; the shift leaves the type.
            EXPECT_EQ(Int(sent[0], 20) >> 16, c.pay);
        }
        if (c.current == 8843162) EXPECT_EQ(g_nCashBuyItemId, -1) << "the cash-only refusal forgets the item";
        d->SetVisible(false);
        // Cart's dialog is the newest in the manager, so the last entry is removed. If it stayed,
        // the next round would add a second dialog with the id 70000.
        g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.GetSize() - 1);
    }
}

TEST_F(CashPurchase, AFullStorageRefusesBeforeAnyPrice) {
    Balances(1000, 0);
    // 79 of the storage's 80 entries in use, two rows: 81 places.
    Bytes storage(CashShopStorage::kBytes - 12, 0);
    // The storage offsets count from the start of the whole packet, so 12 is taken off for the
    // body. One slot is left free, and two rows do not fit.
    for (int s = 0; s < CashShopStorage::kSlots - 1; ++s) Put32(storage, CashShopStorage::kItemAt - 12 + 4 * s, 8800555);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(230, storage)));
    // Slot 78 is the last one filled, so once it has its item the storage has arrived.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return m_shop->m_Storage.ItemId(78) == 8800555; }, 3000));
    // A price of 1 against a balance of 1000 leaves the storage as the only reason to refuse.
    CGUIDialog* d = Cart({8800101, 8800102}, u"1");
    Tap(d, 70010);
    EXPECT_TRUE(Refused(u"Storage full."));
    EXPECT_TRUE(SentIds(231).empty());
}

// The sample's field server pays a purchase of the shop's own window and sends the storage with
// the item in its first free slot before the result; the balance the client then asks for is
// the one it paid from.
TEST_F(CashPurchase, AShopPurchaseAtTheSampleServerLandsInTheCashStorage) {
    fixture::SampleAuctionServer server;
    const std::vector<fixture::CashStorageSlot>& held = fixture::SampleCashStorage();
    ASSERT_TRUE(peer.SendMessage(fixture::CashStoragePacket(held, 1)));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return m_shop->m_Storage.ItemId(held[0].slot) == held[0].id; }, 3000));
    const int32_t start = fixture::SampleAuctionServer::kStartBalance, price = fixture::SampleCashPrice(8820001);
    Balances(start, 0);
    CGUIDialog* d = Cart({8820001}, u"100");
    // The dialog shows a literal 100, so the test stops here if the sample price is ever changed
    // without it.
    ASSERT_EQ(price, 100);
    Tap(d, 70010);
    ASSERT_EQ(SentIds(231).size(), 1u);
    EXPECT_EQ(SentIds(231)[0][56], 1) << "bought in the shop's own window";
    std::vector<std::string> served;
    // The first free slot is taken to be the number of items held, which needs the sample's items
    // to lie in the slots from 0 up without a gap.
    const int free = static_cast<int>(held.size());
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [&] {
            // The server runs inside the condition, so requests are answered while the client's
            // messages are pumped. Storage and balance are awaited together because the balance
            // comes after a further request by the client.
            for (const std::string& line : server.Serve(peer)) served.push_back(line);
            return m_shop->m_Storage.ItemId(free) == 8820001 && m_shop->m_Balance.Cash() == start - price;
        },
        3000))
        << (served.empty() ? std::string("nothing served") : served.back());
    EXPECT_EQ(m_shop->m_Storage.Count(free), 1);
    EXPECT_EQ(m_shop->m_Storage.InUse(), 1);
    for (const fixture::CashStorageSlot& s : held) EXPECT_EQ(m_shop->m_Storage.ItemId(s.slot), s.id) << "slot " << s.slot << " keeps its item";
    EXPECT_EQ(server.Balance(), start - price);
    EXPECT_NE(std::find(served.begin(), served.end(),
                        "cash purchase of 8820001 paid, " + std::to_string(start - price) + " left, into storage slot " +
                            std::to_string(free)),
              served.end());
}

TEST_F(CashPurchase, TheFirstBuilderDialogWarnsAndSendsItsListRows) {
    // The price equals the balance, as in the first test of the shop's dialog, but here that
    // brings a warning and the request goes out regardless.
    Balances(50, 0);
    CGUIDialog& d = BuilderDialog();
    d.SetVisible(true);
    Btn(&d, 70010);
    StaticOf(&d, 70750, u"50");
    CGUIListBoxSCol* rows = nullptr;
    ASSERT_TRUE(d.AddListBoxSCol(70001, 0, 200, 200, 20, 4, &rows));
    rows->AddItem(8800101, u"Hat", 0, 0, 0, 0, 0, 0, -1, -1, -1);
    // A row with the id -1 is empty, and exactly one 807 is expected from the two rows.
    rows->AddItem(-1, u"", 0, 0, 0, 0, 0, 0, -1, -1, -1);
    Tap(&d, 70010);
    EXPECT_TRUE(Refused(u"Price reaches the balance.")) << "a warning only";
    // The 807 request has the item at 12 and the name at 16; the row's numbers and a payment type
    // are not among what is compared.
    Bytes want = Blank(807, 48);
    Put32(want, 12, 8800101);
    PutText(want, 16, "Hat");
    const auto sent = SentIds(807);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(d.IsVisible());
}

// The auction's option buttons open the first builder dialog with the option item of the
// button; its price stands where the larger balance is read, and its buy button sends the row.
TEST_F(CashPurchase, TheAuctionsOptionButtonOpensTheBuilderDialogWithItsOptionItem) {
    // The prices of the option items are looked up in this list of the shop, so the two the
    // buttons stand for are entered here.
    _CASHSHOP_ITEM* prices = m_shop->m_LookupLists.List(1111);
    ASSERT_NE(prices, nullptr);
    prices[0].nItemID = 8990153;
    prices[0].nPrice = 40;
    prices[1].nItemID = 8990156;
    prices[1].nPrice = 70;
    CGUIDialog* sell = Window(70712, 400, 0, 400, 200);
    Btn(sell, 70727);
    Btn(sell, 70733);
    CGUIDialog& d = BuilderDialog();
    Btn(&d, 70010);
    for (int id : {70004, 70747, 70748, 70749, 70750}) StaticOf(&d, id, u"");
    CGUICheckBox* check = CheckOf(&d, 70003, 200, 10, true);
    CGUIListBoxSCol* rows = nullptr;
    ASSERT_TRUE(d.AddListBoxSCol(70001, 0, 200, 200, 20, 4, &rows));
    // With cash 100 over bonus 10 the price 40 appears in 70750 and 70749 stays empty. With bonus
    // 100 over cash 10 the price 70 appears in 70749 and 70750 stays empty.
    struct Case {
        int button;
        int32_t cash, bonus;
        int32_t item;
        const char16_t *cashText, *bonusText, *bonusPrice, *cashPrice;
    };
    for (const Case& c : {Case{70727, 100, 10, 8990153, u"100", u"10", u"40", u""},
                          Case{70733, 10, 100, 8990156, u"10", u"100", u"", u"70"}}) {
        SCOPED_TRACE(c.button);
        Balances(c.cash, c.bonus);
        d.SetVisible(false);
        // The dialog is left as an earlier purchase might leave it, with a ticked box, an old row
        // and a pending flag, so the test can see that opening it clears each of them.
        check->SetChecked(true);
        rows->AddItem(8800101, u"old", 0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (int id : {70749, 70750}) d.GetStatic(id)->SetText(u"");
        m_shop->m_bPurchasePending = 1;

        Tap(sell, c.button);
        EXPECT_TRUE(d.IsVisible());
        EXPECT_FALSE(check->GetChecked());
        ASSERT_EQ(rows->GetSize(), 1) << "the old row is gone";
        EXPECT_EQ(rows->GetItem(0)->nID, c.item);
        EXPECT_EQ(std::u16string(d.GetStatic(70747)->GetText()), c.bonusText);
        EXPECT_EQ(std::u16string(d.GetStatic(70748)->GetText()), c.cashText);
        EXPECT_EQ(std::u16string(d.GetStatic(70750)->GetText()), c.bonusPrice);
        EXPECT_EQ(std::u16string(d.GetStatic(70749)->GetText()), c.cashPrice);
        EXPECT_EQ(std::u16string(d.GetStatic(70004)->GetText()), u"Buy the option?");
        EXPECT_EQ(m_shop->m_bPurchasePending, 0);
    }
    // The row opened is the one the builder dialog's buy button sends.
    Tap(&d, 70010);
    EXPECT_FALSE(d.IsVisible());
    EXPECT_EQ(fixture::MessageBoxText(), u"");
    Bytes want = Blank(807, 48);
    Put32(want, 12, 8990156);
    const auto sent = SentIds(807);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(d.IsVisible());
}

TEST_F(CashPurchase, TheChannelClosingServiceBuysNothing) {
    Balances(1000, 0);
    // The balance is ample and the price is 1, so the service code alone refuses the purchase.
    // Reset empties the code again for later tests.
    std::strcpy(g_szServiceCode, "1013");
    CGUIDialog* d = Cart({8800101}, u"1");
    Tap(d, 70010);
    EXPECT_TRUE(Refused(u"Purchases are closed."));
    EXPECT_TRUE(SentIds(231).empty());
}

// The harness's clock set to a local date and time, so that a sale's end is met on a known day.
void SetLocalClock(int year, int month, int day, int hour, int minute, int second) {
    tm parts{};
    // The tm structure counts years from 1900 and months from 0, so June 2026 is stored as 126 and
    // 5.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date, so the
    // hour asked for is the hour the clock shows.
    parts.tm_isdst = -1;
    // mktime reads the parts as local time, so the sale's end is met at the same clock time in
    // whatever zone the test runs.
    plat::clock::SetVirtualUnixTime(static_cast<int64_t>(std::mktime(&parts)));
}

TEST_F(CashPurchase, TheLimitedSaleSendsThePaymentTypeOfThePurchase) {
    Balances(5000, 0);
    SetLocalClock(2026, 6, 15, 12, 0, 0);
    // While this sale window is open, the buy button of 70000 takes its item from the combo box,
    // which is why Cart gets no rows below.
    CGUIDialog* sale = Window(70138, 500, 0, 200, 100);
    CGUIComboBox* combo = nullptr;
    ASSERT_TRUE(sale->AddComboBox(70142, 0, 0, 100, 16, nullptr, 0, 0, &combo));
    combo->AddItem(8800101, u"Hat");
    combo->SetSelectedByIndex(0);
    fixture::SetSaleRecord(0, 3, 8800101);
    const std::u16string end = u"12-31 23:59";
    std::copy(end.begin(), end.end(), m_shop->m_LimitedEdition.m_szEndTime);
    // One free purchase makes the expected payment type kPayFree. There is no cart row to supply
    // the three numbers, and they go out as -1.
    m_shop->m_nFreePurchases = 1;
    CGUIDialog* d = Cart({}, u"100");
    Tap(d, 70010);
    const auto sent = SentIds(231);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BuyRequest(8800101, -1, -1, -1, kPayFree, "Hat"));

    // Within the sale's last minute it is over.
    SetLocalClock(2026, 12, 31, 23, 59, 30);
    Mark();
    Tap(d, 70010);
    EXPECT_TRUE(Refused(u"The sale is over."));
    EXPECT_TRUE(SentIds(231).empty());

    // The clock goes back to June so that the end date cannot be the reason; with 0 in the sale
    // record nothing may be sent.
    SetLocalClock(2026, 6, 15, 12, 0, 0);
    fixture::SetSaleRecord(0, 0, 8800101);
    Mark();
    Tap(d, 70010);
    EXPECT_TRUE(SentIds(231).empty());
    // The records belong to the global stage and would otherwise reach the next test.
    fixture::ClearSaleRecords();
}

TEST_F(CashPurchase, TheLimitedSaleFillsThePurchaseOrTheGiftDialogWithItsContents) {
    Balances(1000, 100);
    CGUIDialog* sale = Window(70138, 500, 0, 200, 100);
    Btn(sale, 70139);
    Btn(sale, 70140);
    CGUIComboBox* combo = nullptr;
    ASSERT_TRUE(sale->AddComboBox(70142, 0, 60, 100, 16, nullptr, 0, 0, &combo));
    combo->AddItem(9650071, u"Spring");

    Tap(sale, 70139);
    EXPECT_TRUE(Refused(u"Choose a sale item.")) << "nothing chosen yet";

    // The first tap was refused because the combo box had no selection yet; from here on the sale
    // item is chosen.
    combo->SetSelectedByIndex(0);
    fixture::SetSaleRecord(0, 3, 9650071, {{8800101, 0, 0}, {8800102, 0, 0}});
    GroupedListEntry& record = g_MyStage.m_aGroupedEntries[0];
    std::memcpy(record.aszNames[0], "Spring chest", 12);
    std::memset(record.aszNames[1], 'x', sizeof record.aszNames[1]);  // a full field has no terminator
    record.nValue = 300;
    // The shop sells only the second content, so that one is the item bought.
    _CASHSHOP_ITEM* prices = m_shop->m_LookupLists.List(1111);
    ASSERT_NE(prices, nullptr);
    // The record has two contents but the price list knows just 8800102, which is what
    // g_nCashBuyItemId must hold afterwards, and not the first content.
    prices[0].nItemID = 8800102;
    prices[0].nPrice = 300;

    // The purchase and the gift dialog are filled alike under different ids, so one body checks
    // both: the row list at 70001 or 70101, and three texts from 70030 or 70130 on.
    struct Case {
        int button, rowList, firstStatic;
    };
    for (const Case& c : {Case{70139, 70001, 70030}, Case{70140, 70101, 70130}}) {
        SCOPED_TRACE(c.button);
        CGUIDialog* d = Window(c.button == 70139 ? 70000 : 70100, 0, 300, 400, 300);
        for (int i = 0; i < 3; ++i) StaticOf(d, c.firstStatic + i, u"?");
        CGUIListBoxSCol* rows = nullptr;
        ASSERT_TRUE(d->AddListBoxSCol(c.rowList, 0, 200, 200, 20, 4, &rows));
        // An old row is put in on purpose: the list must hold exactly the two contents afterwards,
        // so filling has to clear it first.
        rows->AddItem(8843162, u"old", 0, 0, 0, 0, 0, 0, 0, 0, 0);
        d->SetVisible(false);
        // Mode 1 and a pending flag of 0 are the opposite of what the purchase must leave, so a
        // handler that touched neither would fail.
        d->m_nUserValue = 1;
        m_shop->m_bPurchasePending = 0;
        g_nCashBuyItemId = -1;

        Tap(sale, c.button);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        // The second name fills its field without a terminator, so 20 letters in the text show
        // that reading stops at the end of the field.
        EXPECT_EQ(fixture::MessageBoxText(), u"Spring chest holds " + std::u16string(20, u'x') + u".");
        EXPECT_EQ(g_nCashBuyItemId, 8800102);
        EXPECT_TRUE(d->IsVisible());
        EXPECT_EQ(m_shop->m_bPurchasePending, 1);
        EXPECT_EQ(d->m_nUserValue, c.button == 70139 ? 0 : 1) << "only the purchase resets the mode";
        ASSERT_EQ(rows->GetSize(), 2);
        EXPECT_EQ(rows->GetItem(0)->nID, 8800101);
        EXPECT_EQ(rows->GetItem(1)->nID, 8800102);
        EXPECT_EQ(std::u16string(rows->GetItem(0)->szText), u"Hat");
        EXPECT_EQ(std::u16string(rows->GetItem(1)->szText), u"Cape");
        // The bonus balance pays first, the cash the rest.
        EXPECT_EQ(std::u16string(d->GetStatic(c.firstStatic)->GetText()), u"200");
        EXPECT_EQ(std::u16string(d->GetStatic(c.firstStatic + 1)->GetText()), u"100");
        EXPECT_EQ(std::u16string(d->GetStatic(c.firstStatic + 2)->GetText()), u"300");
        d->SetVisible(false);
        fixture::ResetMessageBox();
    }
    prices[0] = {};
    fixture::ClearSaleRecords();
}

// Gifts use the same shop, balances and item table as purchases, so only the gift dialog is added
// here. A gift goes in two steps, the name check 70112 with request 252 and the sending 70110 with
// request 233, joined by m_bGiftTargetChecked.
class CashGift : public CashPurchase {
protected:
    // The row's numbers 3, 4 and 5 are chosen to be found again in the 233 request. The balances
    // are not set here, so a test that sends a gift has to call Balances itself.
    CGUIDialog* Gift(const char16_t* name, const char16_t* price, int32_t item = 8800102, const char16_t* itemName = u"Cape") {
        CGUIDialog* d = Window(70100, 0, 300, 400, 300);
        for (int id : {70110, 70111, 70112}) Btn(d, id);
        EditOf(d, 70120, name);
        EditOf(d, 70121, u"Enjoy");
        StaticOf(d, 70132, price);
        CGUIListBoxSCol* rows = nullptr;
        EXPECT_TRUE(d->AddListBoxSCol(70101, 0, 200, 200, 20, 4, &rows));
        rows->AddItem(item, itemName, 0, 0, 0, 0, 0, 0, 3, 4, 5);
        return d;
    }
};

TEST_F(CashGift, TheNameIsCheckedThenTheGiftGoesToIt) {
    Balances(10, 0);
    CGUIDialog* d = Gift(u"Marta", u"10");
    // The balance covers the price, so this first tap is refused for the missing name check and
    // nothing else.
    Tap(d, 70110);
    EXPECT_TRUE(Refused(u"Check the name first."));
    Tap(d, 70112);
    Bytes check = Blank(252, 32);
    PutText(check, 12, "Marta");
    auto sent = SentIds(252);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], check);

    // No server answers in this test, so the flag that a positive answer would set is set by hand.
    m_shop->m_bGiftTargetChecked = 1;
    // The flag alone is not enough: the name in the box is compared with the one that was checked,
    // and a single changed letter stops the gift.
    d->GetIMEEditBox(70120)->SetText(u"Marte");
    Tap(d, 70110);
    EXPECT_TRUE(Refused(u"Check the name first.")) << "the name changed after the check";
    d->GetIMEEditBox(70120)->SetText(u"Marta");
    Mark();
    Tap(d, 70110);
    // The receiver's name has the 20 bytes from 16, the row's three numbers and the payment type
    // follow as 16-bit values from 36, and the item name starts at 44. The written words are not
    // part of the expected packet.
    Bytes want = Blank(233, 76);
    Put32(want, 12, 8800102);
    PutText(want, 16, "Marta");
    Put16(want, 36, 3);
    Put16(want, 38, 4);
    Put16(want, 40, 5);
    Put16(want, 42, kPayCash);
    PutText(want, 44, "Cape");
    sent = SentIds(233);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(d->IsVisible());
    // The check is used up by the gift, so another gift needs a new one.
    EXPECT_EQ(m_shop->m_bGiftTargetChecked, 0);
    // The receiver and the words stay for the whisper that the gift's answer sends.
    char16_t left[8] = {};
    d->GetIMEEditBox(70120)->GetText(left, 8);
    EXPECT_EQ(std::u16string(left), u"Marta");
    d->GetIMEEditBox(70121)->GetText(left, 8);
    EXPECT_EQ(std::u16string(left), u"Enjoy");
}

// Against the sample field server: a name the sample community does not know fails the check
// and the gift stays unsent; a friend's name passes it, and the gift then goes, is paid from the
// sample balance, and its answer has the client ask for the balance again.
TEST_F(CashGift, AtTheSampleServerOnlyACheckedFriendGetsTheGiftWhichIsPaid) {
    fixture::SampleAuctionServer till;
    // The gift server is built on the till, so gifts are paid from the balance that till.Balance()
    // reports at the end.
    fixture::SampleGiftServer gifts(till);
    std::vector<std::string> served;
    // The waiting conditions below call this before the comma operator, so the server handles new
    // requests on each look and the test then examines what the client made of the answer.
    const auto serve = [&] {
        for (const std::string& line : gifts.Serve(peer)) served.push_back(line);
    };
    // A line must match as a whole, so the amount left is checked together with the item and the
    // receiver.
    const auto said = [&](const std::string& line) { return std::find(served.begin(), served.end(), line) != served.end(); };
    const int32_t start = fixture::SampleAuctionServer::kStartBalance, price = fixture::SampleCashPrice(8820001);
    ASSERT_GT(price, 0);
    Balances(start, 0);

    CGUIDialog* d = Gift(u"Zed", u"100", 8820001, u"Dye");
    // The notice awaited below must be a new one, so whatever the box still shows is cleared
    // first.
    fixture::ResetMessageBox();
    Tap(d, 70112);
    // The refusal's notice says the client has the answer.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return serve(), fixture::MessageBoxText() == u"No such character."; }, 3000))
        << (served.empty() ? std::string("nothing served") : served.back());
    EXPECT_TRUE(said("gift receiver Zed not found"));
    Tap(d, 70110);
    EXPECT_TRUE(Refused(u"Check the name first.")) << "an unknown receiver lets no gift go";
    EXPECT_TRUE(SentIds(233).empty());
    EXPECT_EQ(m_shop->m_bGiftTargetChecked, 0);

    // The same dialog is used again after the failed check, so a refused name must not block a
    // later good one.
    d->GetIMEEditBox(70120)->SetText(u"Corvin");
    Tap(d, 70112);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return serve(), m_shop->m_bGiftTargetChecked == 1; }, 3000))
        << (served.empty() ? std::string("nothing served") : served.back());
    EXPECT_TRUE(said("gift receiver Corvin found"));
    // The 233 and 587 requests looked for below have to come from the gift itself, so the count
    // starts anew here.
    Mark();
    Tap(d, 70110);
    ASSERT_EQ(SentIds(233).size(), 1u);
    // The answer of a gift sent asks for the balance (587).
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return serve(), !SentIds(587).empty(); }, 3000))
        << (served.empty() ? std::string("nothing served") : served.back());
    EXPECT_TRUE(said("gift of 8820001 to Corvin paid, " + std::to_string(start - price) + " left")) << served.back();
    EXPECT_EQ(till.Balance(), start - price);
}

TEST_F(CashGift, AGiftToOneOfTheOwnCharactersIsRefusedWhateverTheCase) {
    Balances(10, 0);
    const std::u16string own = u"Hero";
    // The name goes into entry 3 of the character names, which shows that the comparison looks
    // past the first one. Hero against hERO shows that it ignores the case.
    std::copy(own.begin(), own.end(), g_MyInfoState.m_aszCharacterName[3]);
    CGUIDialog* d = Gift(u"hERO", u"10");
    Tap(d, 70112);
    // With the flag set by hand the missing check cannot be the reason, which leaves the own name
    // to refuse the gift.
    m_shop->m_bGiftTargetChecked = 1;
    Tap(d, 70110);
    EXPECT_TRUE(Refused(u"That is you."));
    EXPECT_TRUE(SentIds(233).empty());
}

TEST_F(CashGift, ALongNameIsCutToItsTwentyBytes) {
    CGUIDialog* d = Gift(u"AVeryLongRecipientNameIndeed", u"0");
    Tap(d, 70112);
    const auto sent = SentIds(252);
    ASSERT_EQ(sent.size(), 1u);
    // The field has 20 bytes with its terminator, so 19 letters of the name remain.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "AVeryLongRecipientN");
}

TEST(LimitedSaleEnd, TheEndIsComparedWithTheYearOrTheNearestOne) {
    plat::clock::LocalTime now;
    // The time is passed in as a value, so these cases need no virtual clock. It starts at 12:30
    // on 1 January 2027.
    now.year = 2027;
    now.month = 1;
    now.day = 1;
    now.hour = 12;
    now.minute = 30;
    // An end without a year is placed in the current one, so 12-31 on New Year's Day is still to
    // come; with 2026 written out the same day has ended. The very minute of the end, 12:30 at
    // 12:30:00, does not count as ended yet. A text that cannot be read and a null pointer both
    // count as ended.
    const struct {
        const char16_t* end;
        bool ended;
    } cases[] = {
        {u"1-1 12:31", false}, {u"1-1 12:30", false}, {u"1-1 12:29", true},
        {u"12-31 23:59", false},
        {u"11-20 10:00", false}, {u"2026-12-31 23:59", true}, {u"2027-12-31 23:59", false},
        {u"garbage", true},     {nullptr, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLimitedSaleEnded(c.end, now), c.ended) << (c.end ? c.end[0] : 0);
    // At 12:30:30 the end at 12:30:00 has passed, which was not so at second 0 in the table.
    now.second = 30;
    EXPECT_TRUE(IsLimitedSaleEnded(u"1-1 12:30", now)) << "the end minute has seconds 0";
    // From 15 June, 1 March lies three and a half months back and keeps the current year, so the
    // sale is over.
    now.month = 6;
    now.day = 15;
    EXPECT_TRUE(IsLimitedSaleEnded(u"3-1 00:00", now)) << "a few months back has ended";
    // From 15 December, 5 January of the same year lies eleven months back, so the end moves to
    // the following January and the sale is still open.
    now.month = 12;
    EXPECT_FALSE(IsLimitedSaleEnded(u"1-5 10:00", now)) << "more than six months back: next January";
}

}  // namespace
