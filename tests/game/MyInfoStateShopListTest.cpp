// The personal shop: the permit and row items of page 4, the sale items and their cells, and
// the fifteen rows of message 421 from the loopback field server.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "protocol/ConsignmentShopMessages.h"
#include "ui/CGUIListBoxPShop.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "gui/CGUIInvenListBox.h"
#include "support/SampleInventory.h"

namespace {

// Shop window 15000 in the manager, so that a stored row rebuilds it.
struct ShopListWindow {
    // The manager is given the address of the member, so this object must stay in place for as
    // long as the dialog is registered.
    ShopListWindow() {
        shop.SetVisible(false);
        g_GUIManager.m_Dialogs.Add(&shop);
    }
    // The destructor body runs before the member dialog is destroyed, so the manager lets go of
    // the pointer while it is still valid. RemoveAll empties the whole dialog list, not just this
    // entry.
    ~ShopListWindow() {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_nOwnShopState = 0;
        g_i64OwnShopEarnings = 0;
    }
    // Null until a stored row has built the controls, which the tests use to tell whether a
    // rebuild took place.
    CGUIListBoxPShop* List() { return static_cast<CGUIListBoxPShop*>(shop.GetControl(15003, GUI_CONTROL_LISTBOX_PSHOP)); }
    CGUIDialog shop{15000};
};

// These tests work on the global state rather than on one of their own, so it is reset on both
// sides of each test.
class ShopList : public ::testing::Test {
protected:
    void SetUp() override { fixture::ResetMyInfoState(); }
    void TearDown() override { fixture::ResetMyInfoState(); }
    // Pages count from 1 and the array from 0, so page 4 is index 3.
    _ITEM_INFO* Page4() { return g_MyInfoState.m_aInven[3]; }
    MyInfoState& s = g_MyInfoState;
};

TEST_F(ShopList, OnlyTheUsableSlotsPage4OffersNowCount) {
    Page4()[30].nItemID = 8996005;  // beyond the 24 slots of a page without extensions
    EXPECT_EQ(s.GetShopPermitItem(), -1);
    fixture::ScopedInventoryWindow window;
    // Each extra row adds six slots: 24 + 2 * 6 = 36, which brings slots 30 and 31 into the
    // search.
    window.Grid()->m_anTabExtraRows[3] = 2;  // 36 slots
    EXPECT_EQ(s.GetShopPermitItem(), 8996005);
    Page4()[30].byFlag = 1;  // bound: not usable
    Page4()[31].nItemID = 8996999;
    EXPECT_EQ(s.GetShopPermitItem(), 8996999);
    // Slot 2 lies within the page even without extensions, so only its id can rule this item out:
    // 8996999 is still a permit and 8997000 is not.
    Page4()[2].nItemID = 8997000;  // outside the permit ids
    EXPECT_EQ(s.GetShopPermitItem(), 8996999);
}

TEST_F(ShopList, TheRowItemsAllowTwelveOrFifteenRows) {
    // The twelve-row check takes ids from 8950201 to 8950303, both ends included, and the
    // fifteen-row check only 8950231 to 8950233. An item that allows fifteen rows therefore passes
    // both checks.
    struct Case {
        int32_t item;
        bool rows12, rows15;
    } cases[] = {
        {8950232, true, true}, {8950231, true, true},  {8950233, true, true},   {8950201, true, false},
        {8950303, true, false}, {8950230, true, false}, {8950234, true, false}, {8950200, false, false},
        {8950304, false, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        Page4()[5].nItemID = c.item;
        EXPECT_EQ(s.HasShopRowsItem12(), c.rows12) << c.item;
        EXPECT_EQ(s.HasShopRowsItem15(), c.rows15) << c.item;
    }
}

TEST_F(ShopList, TwelveSaleItemsAtMostAndAClearStartsAtEntryZero) {
    // Thirteen items are offered to twelve entries. The last one, 1012, finds no free entry and is
    // dropped without replacing another.
    for (int i = 0; i < 13; ++i) {
        _ITEM_INFO it;
        it.nItemID = 1000 + i;
        s.AddShopItem(it);
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.m_aShopItem[i].nItemID, 1000 + i);
    s.m_aShopItem[4].nItemID = -1;  // a free entry in the middle takes the next one
    _ITEM_INFO next;
    next.nItemID = 2000;
    s.AddShopItem(next);
    EXPECT_EQ(s.m_aShopItem[4].nItemID, 2000);
    s.ClearShopItems();
    // Clearing leaves every byte 0 instead of setting the ids to -1. An id of 0 must therefore
    // count as free as well, or the next item could not go into entry 0.
    for (const _ITEM_INFO& it : s.m_aShopItem) {
        const auto* b = reinterpret_cast<const uint8_t*>(&it);
        for (size_t k = 0; k < sizeof it; ++k) ASSERT_EQ(b[k], 0) << k;
    }
    s.AddShopItem(next);
    EXPECT_EQ(s.m_aShopItem[0].nItemID, 2000);
}

TEST_F(ShopList, SourceCellsAreKeptOnlyWhileLoadedAndAHalfFreeCellIsTaken) {
    // The return value is the index of the entry used; 12, one past the last index, means that
    // nothing was stored.
    EXPECT_EQ(s.AddShopSourceCell(4, 2), 12);  // not loaded: nothing stored
    EXPECT_EQ(s.m_aShopSourceCell[0].sPage, -1);
    s.m_bLoaded = true;
    // A cell is free only when page and slot are both -1, so this entry is passed over and the
    // next cell goes into entry 1.
    s.m_aShopSourceCell[0] = REC_CELL16{-1, 3};  // page -1 but slot 3: not free
    EXPECT_EQ(s.AddShopSourceCell(4, 2), 1);
    EXPECT_EQ(s.m_aShopSourceCell[1].sPage, 4);
    EXPECT_EQ(s.m_aShopSourceCell[1].sSlot, 2);
    for (int i = 2; i < 12; ++i) EXPECT_EQ(s.AddShopSourceCell(4, static_cast<int16_t>(i)), i);
    // Entries 1 to 11 are now in use and entry 0 still counts as taken, so the list is full.
    EXPECT_EQ(s.AddShopSourceCell(4, 40), 12);
    s.m_bLoaded = false;
    s.ClearShopSourceCells();  // not loaded: kept
    EXPECT_EQ(s.m_aShopSourceCell[5].sSlot, 5);
    s.m_bLoaded = true;
    s.ClearShopSourceCells();
    for (const REC_CELL16& c : s.m_aShopSourceCell) EXPECT_TRUE(c.sPage == -1 && c.sSlot == -1);
}

TEST_F(ShopList, ARowOutsideTheFifteenIsRefusedAndAStoredRowRebuildsTheWindow) {
    ShopListWindow window;
    int32_t values[32];
    for (int i = 0; i < 32; ++i) values[i] = 100 + i;
    s.SetShopRow(15, values);
    // Valid rows are 0 to 14. A refused row does not even rebuild the window, so the list does not
    // exist yet.
    s.SetShopRow(-1, values);
    EXPECT_EQ(window.List(), nullptr);
    // The amount is larger than 32 bits can hold, so the text checked below is right only if the
    // full 64-bit value is formatted.
    g_i64OwnShopEarnings = int64_t{5000000000};
    s.SetShopRow(14, values);
    EXPECT_EQ(s.m_aRecord128[14].nValue0, 100);
    // A row is 32 values of four bytes each. The field at byte 40 is value number 10, hence 100 +
    // 10 = 110.
    EXPECT_EQ(s.m_aRecord128[14].nValue40, 110);
    ASSERT_NE(window.List(), nullptr);
    // The rebuild lists all fifteen rows although one was stored; the others show item id 0.
    ASSERT_EQ(window.List()->GetSize(), 15);
    EXPECT_EQ(window.List()->GetItem(14)->Item.nItemID, 100);
    EXPECT_EQ(window.List()->GetItem(0)->Item.nItemID, 0);
    EXPECT_EQ(window.List()->m_nMargin, 16);
    ASSERT_NE(window.shop.GetStatic(15009), nullptr);
    EXPECT_EQ(std::u16string(window.shop.GetStatic(15009)->GetText()), u"5000000000");
    // An open shop offers its second button in place of the first.
    EXPECT_NE(window.shop.FindControl(15001), nullptr);
    g_nOwnShopState = 2;
    // The buttons are chosen when the window is rebuilt, so a row is stored again after the shop
    // state changes.
    s.SetShopRow(0, values);
    EXPECT_EQ(window.shop.FindControl(15001), nullptr);
    EXPECT_NE(window.shop.FindControl(15223), nullptr);
    // A second rebuild replaces the rows; if it appended them there would be 30.
    EXPECT_EQ(window.List()->GetSize(), 15);
}

class ShopMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        // The reset comes before Start, so the rows are clear before the test sends anything.
        fixture::ResetMyInfoState();
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        fixture::ResetMyInfoState();
    }
};

TEST_F(ShopMessages, Message421FillsTheFifteenRowsInOrder) {
    std::vector<uint8_t> body(1920, 0);
    for (int row = 0; row < 15; ++row)
        for (int k = 0; k < 32; ++k) {
            // Each value names its own row and position, so a swapped or shifted row shows up: the
            // last value of row 14 is 14031.
            const int32_t v = row * 1000 + k;
            std::memcpy(body.data() + 128 * row + 4 * k, &v, 4);
        }
    ShopListWindow window;
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(421, body), true));
    // The rows are filled in order, so once the first value of row 14 has arrived the other rows
    // are in place too.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.m_aRecord128[14].nValue0 == 14000; }, 3000));
    ASSERT_NE(window.List(), nullptr);
    ASSERT_EQ(window.List()->GetSize(), 15);
    for (int row = 0; row < 15; ++row) EXPECT_EQ(window.List()->GetItem(row)->Item.nItemID, row * 1000) << row;
    for (int row = 0; row < 15; ++row) {
        int32_t first, last;
        std::memcpy(&first, &g_MyInfoState.m_aRecord128[row], 4);
        // Byte 124 is the last of the 32 values (31 * 4), so checking both ends shows that the
        // whole row was copied.
        std::memcpy(&last, reinterpret_cast<const uint8_t*>(&g_MyInfoState.m_aRecord128[row]) + 124, 4);
        EXPECT_EQ(first, row * 1000) << row;
        EXPECT_EQ(last, row * 1000 + 31) << row;
    }
    // A message shorter than its fifteen rows is dropped whole.
    std::vector<uint8_t> shorter(1000, 7);
    // 1000 bytes would hold seven whole rows of 128, yet none of them is taken.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(421, shorter), true));
    std::vector<uint8_t> marker(1920, 0);
    marker[0] = 42;
    // Messages are handled in the order sent, so when the marker's 42 shows up the short message
    // has already been dealt with. The marker's other rows are 0, which turns row 1 from 1000 back
    // to 0.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(421, marker), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aRecord128[0].nValue0 == 42; }, 3000));
    EXPECT_EQ(window.List()->GetItem(0)->Item.nItemID, 42);
    EXPECT_EQ(window.List()->GetItem(1)->Item.nItemID, 0);
}

}  // namespace
