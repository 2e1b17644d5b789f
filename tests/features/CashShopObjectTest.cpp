// The shop object: the records a new shop holds, the try-on list, and closing (also of a shop
// that never opened) with the layout points and the thumb back where the first opening put them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "features/CashShop.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "support/CashShopTables.h"

namespace cashobjecttest {

// The bytes are copied out because a record is a plain byte buffer and the offset may not suit an
// aligned 16-bit read. The value comes out in the machine's byte order, so 05 01 reads as 0x0105
// on a little-endian one. No length is checked: at + 2 must lie inside the record.
uint16_t Word(const uint8_t* r, size_t at) {
    uint16_t v;
    std::memcpy(&v, r + at, 2);
    return v;
}
int32_t Int(const uint8_t* r, size_t at) {
    int32_t v;
    std::memcpy(&v, r + at, 4);
    return v;
}

TEST(CashShopObject, ANewShopHoldsItsFramedRecordsAndDefaults) {
    const auto shop = std::make_unique<CashShop>();
    struct Header {
        const uint8_t* record;
        uint16_t id, length, check;
    } const headers[] = {
        {shop->m_Storage.abBytes, 230, 5056, 0x15AB}, {shop->m_Balance.abBytes, 243, 20, 0x020C},
        {shop->m_Mileage.abBytes, 242, 16, 0x0207},   {shop->m_GiftList.abBytes, 460, 372, 0x0445},
        {shop->m_CharInfo, 92, 192, 0x0105 + 92 + 192},
    };
    // The check word is the sum of the three words before it. For the storage record that is
    // 0x0105 + 230 + 5056 = 5547, which is 0x15AB, so a changed id or length needs a new check
    // too.
    for (const Header& h : headers) {
        EXPECT_EQ(Word(h.record, 0), 0x0105) << h.id;
        EXPECT_EQ(Word(h.record, 2), h.id);
        EXPECT_EQ(Word(h.record, 4), h.length) << h.id;
        EXPECT_EQ(Word(h.record, 6), h.check) << h.id;
        EXPECT_EQ(Int(h.record, 8), 0) << h.id;
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shop->m_GiftList.ItemId(i), 0);
        EXPECT_EQ(Int(shop->m_GiftList.abBytes, 72 + 4 * i), -1) << "the third array of an empty gift list";
    }
    // A fresh look: 152 clear, 153..160 and the two shown bytes set.
    EXPECT_EQ(shop->m_CharInfo[152], 0);
    for (int i = 153; i <= 160; ++i) EXPECT_EQ(shop->m_CharInfo[i], 1) << i;
    EXPECT_EQ(shop->m_CharInfo[178], 1);
    EXPECT_EQ(shop->m_CharInfo[179], 1);
    EXPECT_EQ(std::memcmp(shop->m_CharInfo, shop->m_PreviewCharInfo, 192), 0);
    EXPECT_EQ(shop->m_nX, 0);
    // The thumb's numbers are relative to the panel until an opening adds the panel's position:
    // left 758 later becomes 758 + 112 = 870.
    EXPECT_EQ(shop->m_rcThumb.left, 758);
    EXPECT_EQ(shop->m_rcThumb.bottom, 517);
    EXPECT_EQ(shop->m_nCategory, 1101);
    // The remembered sub-tabs are indexed by category minus 1101, so entry 7 belongs to category
    // 1108.
    EXPECT_EQ(shop->m_anSubTab[7], 1181);
    // Rows count from 0, so "nothing selected" has to be -1; a zero would select the first row.
    for (int32_t s : shop->m_anSelected) EXPECT_EQ(s, -1);
    EXPECT_EQ(shop->m_nPage, -1);
    EXPECT_EQ(shop->m_nStorageSel, -1);
    EXPECT_EQ(shop->m_nGiftSel, -1);
}

TEST(CashShopObject, TheTryOnListKeepsOneEntryPerSubTabInTheOrderChosen) {
    CashShop shop;
    shop.SetTryOn(1101, 1111, 3);
    shop.SetTryOn(1102, 1121, 5);
    // After two calls the list is 1111, 1121. This one takes out the old 1111 entry and appends
    // the new one, giving 1121, 1111 with position 7.
    shop.SetTryOn(1101, 1111, 7);  // the same sub-tab again moves to the end
    ASSERT_EQ(shop.m_PreviewHistory.size(), 2u);
    EXPECT_EQ(shop.m_PreviewHistory[0].nSubTab, 1121);
    EXPECT_EQ(shop.m_PreviewHistory[1].nSubTab, 1111);
    EXPECT_EQ(shop.m_PreviewHistory[1].nPosition, 7);
    shop.RemoveTryOn(1103, 1131);  // not in the list
    EXPECT_EQ(shop.m_PreviewHistory.size(), 2u);
    // Tab and sub-tab must both match for a removal: 1121 is in the list, but under tab 1102.
    shop.RemoveTryOn(1101, 1121);  // the sub-tab of another tab
    EXPECT_EQ(shop.m_PreviewHistory.size(), 2u);
    shop.RemoveTryOn(1102, 1121);
    ASSERT_EQ(shop.m_PreviewHistory.size(), 1u);
    EXPECT_EQ(shop.m_PreviewHistory[0].nSubTab, 1111);
}

TEST(CashShopObject, ClosingANeverOpenedShopLeavesTheLayoutAtTheOrigin) {
    CashShop shop;
    // Closing has to know that no position was added yet. Taking off the usual 112 here would put
    // the first cell at 87 - 112 = -25.
    shop.Close();
    EXPECT_EQ(shop.m_aptCell[0].x, 87);
    EXPECT_EQ(shop.m_aptStorage[9].y, 529);
    EXPECT_EQ(shop.m_aptPageButton[0].x, 242);
    EXPECT_EQ(shop.m_rcThumb.top, 506);
    EXPECT_EQ(shop.m_nButtonCount, 0);
    EXPECT_EQ(shop.m_bActive, 0);
}

TEST(CashShopObject, TwentyOpenCloseCyclesKeepEveryLayoutPointAndRebuildTheControls) {
    CashShop shop;
    fixture::GiveCashShopTables(shop);
    shop.Open(nullptr, 0);
    CashShopPoint cells[10], storage[10], pages[5];
    // The copies are taken after the first opening and compared in each cycle, so a shift of one
    // pixel that is not undone shows up at once and would grow to 20 by the end.
    std::memcpy(cells, shop.m_aptCell, sizeof cells);
    std::memcpy(storage, shop.m_aptStorage, sizeof storage);
    std::memcpy(pages, shop.m_aptPageButton, sizeof pages);
    const RECT thumb = shop.m_rcThumb;
    const int controls = shop.m_Dialog.GetControlCount();
    ASSERT_GT(controls, 0);
    for (int cycle = 0; cycle < 20; ++cycle) {
        // Row and thumb are left scrolled, and only the thumb's top is moved, so closing must
        // restore the rectangle itself and not merely subtract the panel's position.
        shop.m_nStorageRow = 9;
        shop.m_rcThumb.top += 18;
        shop.Close();
        EXPECT_EQ(shop.m_bActive, 0);
        EXPECT_EQ(shop.m_Dialog.GetControlCount(), 0) << "the next opening builds them again";
        EXPECT_EQ(shop.m_nStorageRow, 0);
        EXPECT_EQ(shop.m_pMenuTbl, nullptr);
        EXPECT_TRUE(shop.m_PreviewHistory.empty());
        // Closing cleared the table pointer, so the tables have to be given again before the next
        // opening.
        fixture::GiveCashShopTables(shop);
        shop.Open(nullptr, 0);
        ASSERT_EQ(shop.m_bActive, 1);
        EXPECT_EQ(std::memcmp(cells, shop.m_aptCell, sizeof cells), 0) << cycle;
        EXPECT_EQ(std::memcmp(storage, shop.m_aptStorage, sizeof storage), 0) << cycle;
        EXPECT_EQ(std::memcmp(pages, shop.m_aptPageButton, sizeof pages), 0) << cycle;
        EXPECT_EQ(shop.m_rcThumb.top, thumb.top);
        EXPECT_EQ(shop.m_rcThumb.bottom, thumb.bottom);
        EXPECT_EQ(shop.m_Dialog.GetControlCount(), controls);
        // The count must restart at each opening: 85 buttons added to 85 kept ones would pass the
        // shop's limit.
        EXPECT_EQ(shop.m_nButtonCount, 85);
    }
    EXPECT_EQ(thumb.left, 870);
    EXPECT_EQ(thumb.top, 590);
    EXPECT_EQ(thumb.right, 884);
    EXPECT_EQ(thumb.bottom, 601);
}

}  // namespace cashobjecttest
