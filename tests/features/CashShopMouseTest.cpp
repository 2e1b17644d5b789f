// The shop's mouse: the dialog on top takes a message first, the storage slot under the mouse
// and its option record, the scroll thumb's drag and the double click that asks to take an
// item out of the storage or the gift list.
#include <gtest/gtest.h>

#include <cstring>

#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "features/CashShopMouse.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "support/CashShopWindow.h"
#include "support/CashShopWriter.h"
#include "support/ScopedGameDialog.h"

namespace cashmousetest {

// Feeds mouse messages to the shop and checks what is hovered, scrolled or asked. Storage and gift
// contents go in through the same packet handlers the shop uses for server data, then a move or
// double click at one of the m_aptStorage places is turned into an item. In storage mode the place
// is offset by the first shown row; in gift mode it indexes the gift list directly. A visible
// dialog or message box stops the message before any of this.
constexpr uint32_t kMove = 512, kDouble = 515, kWheel = 522;

class CashShopMouse : public ::testing::Test {
protected:
    void SetUp() override {
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        g_nCashStorageTakeSlot = g_nCashGiftTakeSlot = -1;
        // The tooltip's option buffer is global, so it is zeroed to keep one test's record out of
        // the next.
        std::memset(g_abCashTipOption, 0, sizeof g_abCashTipOption);
    }
    void TearDown() override {
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
    }
    void Storage(const std::vector<fixture::CashStorageSlot>& slots) {
        const auto p = fixture::CashStoragePacket(slots, 0);
        shop.OnStorage(p.data(), p.size());
    }
    // Adds 17 to land in the middle of a slot box, which reaches from 0 to 34 on both axes.
    void Move(CashShopPoint at) { shop.OnMouseMove(0, kMove, 0, 0, at.x + 17, at.y + 17); }
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
};

TEST_F(CashShopMouse, TheHoveredStorageSlotCountsFromTheFirstShownRow) {
    fixture::CashStorageSlot a{15, 8110015};
    fixture::CashStorageSlot b{0, 8110000};
    Storage({a, b});
    // Five slots make a row, so with row 3 on top the first place shows slot 3 * 5 = 15 and the
    // second slot 16, which is empty.
    shop.m_nStorageRow = 3;
    Move(shop.m_aptStorage[0]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 8110015) << "row 3 starts at slot 15";
    EXPECT_EQ(shop.m_Hover.nStorageSlot, 0) << "the shown place is kept, not the slot";
    // An empty slot under the mouse clears the hover.
    Move(shop.m_aptStorage[1]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 0);
    EXPECT_EQ(shop.m_Hover.nStorageSlot, -1);
    shop.m_nStorageRow = 0;
    Move(shop.m_aptStorage[0]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 8110000);
    // The box is 34 pixels wide inclusive.
    shop.m_Hover = {};
    shop.OnMouseMove(0, kMove, 0, 0, shop.m_aptStorage[0].x + 35, shop.m_aptStorage[0].y);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 0);
    shop.OnMouseMove(0, kMove, 0, 0, shop.m_aptStorage[0].x + 34, shop.m_aptStorage[0].y + 34);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 8110000);
}

TEST_F(CashShopMouse, OnlyAnOptionRecordWithAShownByteReachesTheTooltip) {
    Storage({{0, 8110000}});
    uint8_t* option = shop.m_Storage.abBytes + CashShopStorage::kOptionAt;
    // A nonzero byte 0, 5, 13 or 14 lets the whole 20-byte record through. The values put in bytes
    // 6, 12 and 19, and 0x80 in byte 2, do not, and the buffer is then zeroed.
    struct Case {
        int byte;
        uint8_t value;
        bool handed;
    } const cases[] = {{0, 3, true}, {5, 1, true}, {13, 2, true}, {14, 9, true}, {6, 7, false},
                       {12, 7, false}, {19, 1, false}, {2, 0x80, false}};
    for (const Case& c : cases) {
        std::memset(option, 0, 20);
        option[c.byte] = c.value;
        // The 0xEE fill differs from both outcomes, so a buffer that was neither copied to nor
        // cleared fails either check.
        std::memset(g_abCashTipOption, 0xEE, sizeof g_abCashTipOption);
        Move(shop.m_aptStorage[0]);
        if (c.handed) {
            EXPECT_EQ(std::memcmp(g_abCashTipOption, option, 20), 0) << c.byte;
        } else {
            const uint8_t zero[20] = {};
            EXPECT_EQ(std::memcmp(g_abCashTipOption, zero, 20), 0) << c.byte << " clears the buffer";
        }
    }
}

TEST_F(CashShopMouse, TheGiftListIsHoveredInGiftMode) {
    const auto gifts = fixture::CashGiftListPacket({{2, 8110777}});
    shop.OnGiftList(gifts.data(), gifts.size());
    // Storage slot 2 is filled as well, so the id found shows which of the two lists was read.
    Storage({{2, 8110002}});
    shop.m_nInvenMode = 1;
    Move(shop.m_aptStorage[2]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 8110777);
    EXPECT_EQ(shop.m_Hover.nStorageSlot, 2);
}

TEST_F(CashShopMouse, TheThumbFollowsTheMouseWithinItsTrack) {
    const int y0 = shop.m_nY;
    // The thumb's top follows the mouse between y0 + 506 and y0 + 538. The rows fit half the
    // distance from 506, rounded down and held to 14: 521 gives 15 / 2 = 7, 535 gives 29 / 2 = 14,
    // and 538 would give 16 and becomes 14.
    struct Case {
        int mouseY, top, row;
    } const cases[] = {{y0 + 521, y0 + 521, 7}, {y0 + 400, y0 + 506, 0}, {y0 + 700, y0 + 538, 14},
                       {y0 + 507, y0 + 507, 0}, {y0 + 535, y0 + 535, 14}, {y0 + 534, y0 + 534, 14}};
    shop.m_bThumbDrag = 1;
    for (const Case& c : cases) {
        shop.OnMouseMove(0, kMove, 0, 0, 0, c.mouseY);
        EXPECT_EQ(shop.m_rcThumb.top, c.top) << c.mouseY - y0;
        EXPECT_EQ(shop.m_rcThumb.bottom, c.top + 11);
        EXPECT_EQ(shop.m_nStorageRow, c.row) << c.mouseY - y0;
    }
    shop.m_bThumbDrag = 0;
    // With a drag this position would scroll to row 0; the row staying at 14 shows that the flag
    // is needed.
    shop.OnMouseMove(0, kMove, 0, 0, 0, y0 + 506);
    EXPECT_EQ(shop.m_nStorageRow, 14) << "without a drag the thumb stays";
}

TEST_F(CashShopMouse, ADialogOnTopTakesTheMoveFirst) {
    Storage({{0, 8110000}});
    // Each dialog is tried alone, as it leaves at the end of its round. The hover is cleared in
    // between.
    for (int id : {70000, 70100, 37000, 71654, 70138, 70135}) {
        fixture::ScopedGameDialog dialog(id, 0, 0);
        shop.m_Hover = {};
        Move(shop.m_aptStorage[0]);
        EXPECT_EQ(shop.m_Hover.nStorageItemID, 0) << id;
    }
    g_MessageBoxDialog.SetVisible(true);
    Move(shop.m_aptStorage[0]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 0) << "the message box holds the shop";
    g_MessageBoxDialog.SetVisible(false);
    // The same move works once nothing is on top, so the zeros above were due to the dialogs and
    // not to the position.
    Move(shop.m_aptStorage[0]);
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 8110000);
}

TEST_F(CashShopMouse, ADoubleClickAsksToTakeTheItemUnderTheMouse) {
    Storage({{17, 8110017}});
    shop.m_nStorageRow = 3;
    // Place 2 with row 3 on top is slot 3 * 5 + 2 = 17, the one that was filled.
    const CashShopPoint p = shop.m_aptStorage[2];
    // A leftover hover that the double click must clear when it raises the question.
    shop.m_Hover.nStorageItemID = 5;
    shop.OnDoubleClick(0, kDouble, 0, 0, p.x + 5, p.y + 5);
    EXPECT_EQ(g_nCashStorageTakeSlot, 17);
    EXPECT_EQ(g_nMessageBoxKind, 37570);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(shop.m_Hover.nStorageItemID, 0);

    g_MessageBoxDialog.SetVisible(false);
    g_nMessageBoxKind = -1;
    const auto gifts = fixture::CashGiftListPacket({{4, 8110444}});
    shop.OnGiftList(gifts.data(), gifts.size());
    shop.m_nInvenMode = 1;
    shop.OnDoubleClick(0, kWheel, 0, 0, shop.m_aptStorage[4].x, shop.m_aptStorage[4].y);
    EXPECT_EQ(g_nMessageBoxKind, -1) << "a wheel message is no click";
    shop.OnDoubleClick(0, kDouble, 0, 0, shop.m_aptStorage[3].x, shop.m_aptStorage[3].y);
    EXPECT_EQ(g_nMessageBoxKind, -1) << "an empty gift entry";
    // Place 4 is gift entry 4 although the storage row was set to 3 above: the row offset does not
    // apply to gifts.
    shop.OnDoubleClick(0, kDouble, 0, 0, shop.m_aptStorage[4].x, shop.m_aptStorage[4].y);
    EXPECT_EQ(g_nCashGiftTakeSlot, 4);
    EXPECT_EQ(g_nMessageBoxKind, 37703);
}

TEST_F(CashShopMouse, ADoubleClickUnderADialogDoesNotReachTheStorage) {
    Storage({{0, 8110000}});
    // The slot under the mouse is filled, so without this dialog the double click would ask its
    // question.
    fixture::ScopedGameDialog dialog(71654, 0, 0);
    shop.OnDoubleClick(0, kDouble, 0, 0, shop.m_aptStorage[0].x, shop.m_aptStorage[0].y);
    EXPECT_EQ(g_nCashStorageTakeSlot, -1);
    EXPECT_EQ(g_nMessageBoxKind, -1);
}

}  // namespace cashmousetest
