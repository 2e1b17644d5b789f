// The input box's answers: money to an account, the bank deposit's cap, the shop purchase with
// its discount, payment and room, the drop that clears the quick slots first, and Cancel.
#include <memory>
#include <vector>

#include "ItemButtonsFixture.h"

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "protocol/FieldStates.h"
#include "support/ItemTraitRecords.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/items/InputBoxAnswers.h"
#include "support/NpcStoreTables.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// Drives the input box through Answer, which puts a purpose number on OK button 33003, types a
// text and clicks OK. The answer then shows in a system line, a message box or the requests that
// reach the loopback server. The answers read money, bags, the held item and the shop from
// globals, so a test arranges those first, and Reset runs before and after it. Of and Flush both
// drain the collected requests, so a later call sees just what was sent since the one before.
class InputBox : public fixture::ItemButtons {
protected:
    void SetUp() override {
        ItemButtons::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        // Must follow Reset, which loads the item record again; the other way round the record
        // would stay loaded after the test.
        fixture::ClearItemData();
        // Does nothing in the tests that never opened a shop, where the pointer is still null.
        tables.reset();
        ItemButtons::TearDown();
    }
    static void Reset() {
        g_InputBoxState = {};
        g_bShopView = false;
        ResetNpcStoreState();
        g_bStoreBuyConfirmed = false;
        g_nStoreListedPrice = 0;
        g_nTerritoryOwner = -1;
        g_SellCandidate.Reset();
        g_ChosenItem.Reset();
        g_nCountTarget = -1;
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        // The held item of the item data, which may be traded.
        fixture::LoadItemTraits({{.id = 8810001}});
    }
    // The purpose lives on the OK button itself and reads 0 once an answer is over.
    static int Purpose() { return g_InputBoxDialog2.GetButton(33003)->m_nKeptValue; }
    // Pages count from 1, as in the held item, while m_aInven counts from 0: Hold(3, 2, ...) fills
    // m_aInven[2][2]. A page of 0 would index before the array.
    static void Hold(int page, int slot, int32_t item, int16_t count) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    // A shop of the faction-discount list open on one item of the shop's money goods.
    void OpenShop(int32_t item, int64_t listed) {
        g_bShopView = true;
        CGUIDialog* shop = FindGameDialog(27000);
        shop->SetVisible(true);
        shop->GetButton(27001)->m_nKeptValue = 4214001;
        // The same 77 stands in the article row below and ties that row to this store.
        g_nStoreNpcId = 77;
        // The key of the store's list record, which the purchase names it by.
        g_sStoreKey = 41;
        g_PendingPurchase.nItemId = item;
        g_PendingPurchase.nNpcId = 4214001;
        g_nStoreListedPrice = listed;
        // The row's leading 9 is what the purchase request carries at offset 16. The price is
        // narrowed to 32 bits here, so a listed price must fit in int32_t.
        tables = std::make_unique<fixture::ScopedNpcStoreTables>(
            std::vector<fixture::StoreArticleRow>{{9, 77, 1, 1, item, static_cast<int32_t>(listed), 0, 0, 0, 0}},
            std::vector<fixture::StoreListRow>{});
    }
    std::unique_ptr<fixture::ScopedNpcStoreTables> tables;

    // Each id has wording of its own, so the text found by a test tells which refusal ran.
    fixture::ScopedTextTables texts{{{1042045, "Digits only."},
                                     {1071023, "Too much."},
                                     {1071014, "Nothing to send."},
                                     {1071016, "Not enough money."},
                                     {1016059, "The bank is full."},
                                     {1074231, "Not that many."},
                                     {1010082, "Stays with you."},
                                     {110902, "The third tab is full."}},
                                    {}};
};

// The limit is inclusive: 1000000000 is sent and 1000000001 is refused. "x100" parses to 0 just
// like "0", so its separate line shows that the first character is tested apart from the number.
TEST_F(InputBox, MoneyToAnAccountNeedsADigitFirstAndAtMostAMilliard) {
    g_InputBoxState.nEventTargetId = 4321;
    struct Case {
        const char16_t* typed;
        const char16_t* line;
        uint32_t colour;
        int life;
    } refusals[] = {{u"x100", u"Digits only.", 0xFF3232u, 1800},
                    {u"1000000001", u"Too much.", 0xFF3232u, 1600},
                    {u"0", u"Nothing to send.", 0xFF3232u, 1600}};
    for (const Case& c : refusals) {
        Answer(13, c.typed);
        EXPECT_EQ(NewestLine(), c.line) << c.life;
        EXPECT_EQ(NewestColour(), c.colour);
        EXPECT_EQ(NewestLife(), c.life);
        EXPECT_EQ(Purpose(), 0) << "the answer is over";
        EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    }
    // Covers all three refusals at once and drains the queue, so the next Of counts the accepted
    // answer alone.
    EXPECT_TRUE(Of(655).empty());
    Answer(13, u"1000000000");
    auto sent = Of(655);
    ASSERT_EQ(sent.size(), 1u);
    // Twelve bytes come before the payload; the target id follows at 12 and the amount at 16, four
    // bytes each.
    EXPECT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(Int(sent[0], 12), 4321);
    EXPECT_EQ(Int(sent[0], 16), 1000000000);
}

// The bank must stay below 100000000000: 99999999999 + 1 reaches it and is refused, 99999999998 +
// 1 stops one short and is sent.
TEST_F(InputBox, ADepositMustLeaveTheBankBelowItsCap) {
    g_MyInfoState.m_i64Money = 5;
    g_MyInfoState.m_i64StoreMoney = 99999999999LL;
    Answer(8, u"1");
    EXPECT_EQ(NewestLine(), u"The bank is full.");
    // With 5 in the purse and a full bank, 6 breaks both rules, and the line shown proves that the
    // purse is checked before the cap.
    Answer(8, u"6");
    EXPECT_EQ(NewestLine(), u"Not enough money.");
    EXPECT_TRUE(Of(174).empty());
    g_MyInfoState.m_i64StoreMoney = 99999999998LL;
    Answer(8, u"1");
    auto sent = Of(174);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(Int64(sent[0], 12), 1);
    EXPECT_NE(Int(sent[0], 8), 0) << "the connection's sequence";
    // The bank holds exactly the amount asked for, so a shortage can't be the reason; 60000000000
    // + 40000000000 reaches the same cap in the purse.
    g_MyInfoState.m_i64StoreMoney = 40000000000LL;
    g_MyInfoState.m_i64Money = 60000000000LL;
    Answer(9, u"40000000000");
    EXPECT_TRUE(Of(175).empty()) << "the purse would reach the cap";
}

// A tenth of 1005 is 100.5 and rounds up to 101, which leaves 904 each and 2712 for three. Cutting
// the tenth to 100 would ask for 2715 and refuse the second answer.
TEST_F(InputBox, APurchasePaysTheDiscountedPriceTimesTheCount) {
    OpenShop(8810001, 1005);
    g_MyInfoState.m_cFaction = 1;
    g_nTerritoryOwner = 1;
    g_MyInfoState.m_i64Money = 904 * 3 - 1;
    Answer(1, u"3");
    EXPECT_EQ(NewestLine(), u"Not enough money.") << "1005 less its rounded tenth is 904";
    EXPECT_TRUE(Of(965).empty());
    g_MyInfoState.m_i64Money = 904 * 3;
    Answer(1, u"3");
    auto sent = Of(965);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(Int(sent[0], 12), 41) << "the store's key, not its number";
    EXPECT_EQ(Int(sent[0], 16), 9);
    EXPECT_EQ(Int(sent[0], 20), 3);

    // Without the discount three cost 3015, more than the 2712 in the purse.
    g_nTerritoryOwner = 2;
    Answer(1, u"3");
    EXPECT_EQ(NewestLine(), u"Not enough money.") << "no discount for another faction's shop";
    Answer(1, u"0");
    EXPECT_TRUE(g_InputBoxDialog2.IsVisible()) << "a count below one leaves the box open";
    EXPECT_EQ(Purpose(), 1);
}

TEST_F(InputBox, APurchaseNeedsRoomInTheItemsTab) {
    const int32_t pack = 8880011;
    OpenShop(pack, 10);
    g_MyInfoState.m_i64Money = 1000;
    const int tab = g_ItemManager.GetInvenTab(pack, -1);
    ASSERT_EQ(tab, 3);
    // Filling the tab with another item leaves neither an empty slot nor a stack to join.
    for (int s = 0; s < MyInfoState::kSlots; ++s) Hold(tab, s, 8810009, 1);
    Answer(1, u"1");
    EXPECT_TRUE(fixture::MessageBoxShows(11051));
    EXPECT_EQ(fixture::MessageBoxText(), u"The third tab is full.");
    // Clears the first refusal so that the next check can't pass on the old box.
    fixture::ResetMessageBox();
    // One count of this item adds a hundred: 950 + 100 passes 1000 and is refused, while 900 + 100
    // below fits exactly.
    Hold(tab, 5, pack, 950);
    Answer(1, u"1");
    EXPECT_TRUE(fixture::MessageBoxShows(11052)) << "a hundred more would pass the stack's thousand";
    EXPECT_TRUE(Of(965).empty());
    Hold(tab, 5, pack, 900);
    Answer(1, u"1");
    EXPECT_EQ(Of(965).size(), 1u);
    g_bShopView = false;
    Answer(1, u"1");
    EXPECT_EQ(fixture::MessageBoxText(), u"[GM]Error: OnGUIEvent [Code:3000]");
}

// A quick slot is matched by page and slot, not by item id alone: the entry at page 3, slot 3 has
// the same id and must survive.
TEST_F(InputBox, ADropFromPageThreeClearsItsQuickSlotsBeforeTheMove) {
    Hold(3, 2, 8810001, 10);
    g_QuickSlots[0][1] = {8810001, 3, 2};
    g_QuickSlots[2][4] = {8810001, 3, 2};
    g_QuickSlots[1][0] = {8810001, 3, 3};
    g_HeldItem.Set(8810001, 3, 2);
    // Eleven of ten is refused and also lets go of the held item, which is why it is set again
    // below.
    Answer(5, u"11");
    EXPECT_EQ(NewestLine(), u"Not that many.");
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_TRUE(Flush().empty());

    g_HeldItem.Set(8810001, 3, 2);
    Answer(5, u"4");
    auto sent = Flush();
    // Two quick slot clears, then the move. The clears carry row, column and -1, in table order: 0
    // and 1, then 2 and 4.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Id(sent[0]), 168);
    EXPECT_EQ(Short(sent[0], 12), 0);
    EXPECT_EQ(Short(sent[0], 14), 1);
    EXPECT_EQ(Int(sent[0], 16), -1);
    EXPECT_EQ(Id(sent[1]), 168);
    EXPECT_EQ(Short(sent[1], 12), 2);
    EXPECT_EQ(Short(sent[1], 14), 4);
    ASSERT_EQ(Id(sent[2]), 108);
    EXPECT_EQ(sent[2].size(), 20u);
    EXPECT_EQ((std::vector<uint8_t>(sent[2].begin() + 12, sent[2].begin() + 16)), (std::vector<uint8_t>{3, 2, 99, 99}));
    EXPECT_EQ(Int(sent[2], 16), 4);
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1);
    EXPECT_EQ(g_QuickSlots[1][0].nID, 8810001) << "another slot's entry stays";

    // Replaces the record loaded by Reset, so the same item that was dropped above is now refused.
    fixture::LoadItemTraits({{.id = 8810001, .tradable = false}});
    g_HeldItem.Set(8810001, 3, 2);
    Answer(5, u"1");
    EXPECT_EQ(NewestLine(), u"Stays with you.");
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_TRUE(Of(108).empty());
}

// Clicks 33004 directly, because Answer would press OK. All three item references are set first so
// that each one's reset can be seen.
TEST_F(InputBox, CancelForgetsThePendingItemsAndThePurpose) {
    g_HeldItem.Set(8810001, 3, 2);
    g_SellCandidate.Set(8810001, 3, 2);
    g_ChosenItem.Set(8810001, 3, 2);
    g_InputBoxDialog2.SetVisible(true);
    g_InputBoxDialog2.GetButton(33003)->m_nKeptValue = 6;
    g_InputBoxDialog2.GetIMEEditBox(33002)->m_Buffer.SetText(u"12", 2);
    Click(g_InputBoxDialog2.GetButton(33004));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_SellCandidate.nItemID, -1);
    EXPECT_EQ(g_ChosenItem.nItemID, -1);
    EXPECT_EQ(Purpose(), 0);
    EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    EXPECT_EQ(std::u16string(g_InputBoxDialog2.GetIMEEditBox(33002)->m_Buffer.GetTextData()), u"");
    EXPECT_TRUE(Flush().empty());
}

// Leading blanks and a sign are accepted, and reading ends at the first other character, so " 12x"
// gives 12. No digits give 0, and twenty nines clamp to the end of the 64-bit range instead of
// wrapping.
TEST(InputNumber, ReadsTheLeadingDecimalNumberAndStopsAtTheRangesEnds) {
    struct Case {
        const char16_t* text;
        int64_t value;
    } cases[] = {{u"", 0},         {u"abc", 0},    {u" 12x", 12}, {u"-5", -5},
                 {u"+7", 7},       {u"x100", 0},   {u"99999999999", 99999999999LL},
                 {u"99999999999999999999", INT64_MAX}, {u"-99999999999999999999", INT64_MIN}};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ParseInputNumber(cases[i].text), cases[i].value) << i;
}

}  // namespace
