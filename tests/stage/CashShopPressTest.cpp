// The cash shop's left-button press through the stage: the pop-ups take it first, the scroll
// buttons move the inventory and its thumb, the gift radio asks the loopback field server for
// the gift list once, the page numbers, the inventory cells and a grid without a page; a double
// click on a stored item or a gift asks to take it, and Enter sends the kept request when the
// inventory has room for what the item holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "MouseStageFixture.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "net/PacketRecords.h"
#include "ui/GameLookups.h"
#include "ui/events/PreparedRequest.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/CashShopTables.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"

namespace cashpresstest {

// Opens the stage's cash shop with every button hidden. A test shows just the buttons it needs
// with Put and clicks with Press, so no other button can take the press.
class CashShopPress : public fixture::MouseStage {
protected:
    void SetUp() override {
        MouseStage::SetUp();
        Start();
        fixture::MotionRecord rec;
        rec.name = "button";
        // Actions 0 to 2 exist, so Put can set a button to any of them; the radio test uses 1 for
        // checked and 0 for unchecked.
        for (int a = 0; a < 3; ++a) rec.actions.push_back({a, "a", {fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader reader(bytes);
        ASSERT_TRUE(motion.Read(reader));
        sprite = fixture::MakeSolidSprite({{20, 20, 0x808080}});
        shop = stage->m_pCashShop;
        fixture::GiveCashShopTables(*shop);
        shop->Open(nullptr, 0);
        // A pop-up takes a press before the shop does, so none may be left from opening.
        CashShop::DropOwnDialogs();
        shop->m_LimitedEdition.Release();
        ASSERT_EQ(shop->m_bActive, 1);
        // All buttons share one motion and one 20 by 20 sprite. Both belong to the fixture.
        for (int i = 0; i < shop->m_nButtonCount; ++i) {
            shop->m_pButtons[i].m_pMotion = &motion;
            shop->m_pButtons[i].SetSprite(sprite.get());
            shop->m_pButtons[i].m_bShow = false;
        }
        stage->m_bCashShopOpen = 1;
    }
    // The shop is closed while the stage still exists, and the global mouse position is put back
    // because it outlives the fixture.
    void TearDown() override {
        shop->Close();
        stage->m_bCashShopOpen = 0;
        g_nMouseX = g_nMouseY = 0;
        MouseStage::TearDown();
    }
    // Shows the first button whose m_nKind is id at the given place. An unknown id fails the test
    // but still returns button 0, so that the reference is valid; this needs at least one button.
    jObject& Put(int id, int x, int y, int action = 0) {
        for (int i = 0; i < shop->m_nButtonCount; ++i)
            if (shop->m_pButtons[i].m_nKind == id) {
                jObject& b = shop->m_pButtons[i];
                b.SetPos(x, y);
                b.m_bShow = true;
                b.SetAction(action);
                return b;
            }
        ADD_FAILURE() << "no button " << id;
        return shop->m_pButtons[0];
    }
    // The position is kept both in the globals and in the app, so both are set before the button
    // message goes out.
    void Press(int x, int y) {
        g_nMouseX = x, g_nMouseY = y;
        app.m_nMouseX = x, app.m_nMouseY = y;
        LDown(x, y);
    }
    jMotion motion;
    std::unique_ptr<jSprite> sprite;
    // Belongs to the stage; the fixture only borrows it.
    CashShop* shop = nullptr;
};

// Button 1012 scrolls down and 1011 up. Row 14 is the last, so the fifteenth press changes
// nothing. The thumb is 11 pixels high and its top travels from 590 to 622, 32 pixels for 14 rows,
// or about 2.3 a row: one row back from the end puts it at 620.
TEST_F(CashShopPress, TheScrollButtonsMoveTheInventoryAndItsThumb) {
    Put(1012, 10, 10);
    Put(1011, 10, 60);
    for (int i = 0; i < 15; ++i) Press(10, 10);
    EXPECT_EQ(shop->m_nStorageRow, 14);
    EXPECT_EQ(shop->m_rcThumb.top, 622);
    EXPECT_EQ(shop->m_rcThumb.bottom, 633);
    Press(10, 60);
    EXPECT_EQ(shop->m_nStorageRow, 13);
    EXPECT_EQ(shop->m_rcThumb.top, 620);
    EXPECT_EQ(shop->m_rcThumb.bottom, 631);
    // More presses than the 13 rows left, to show that the row stops at 0.
    for (int i = 0; i < 20; ++i) Press(10, 60);
    EXPECT_EQ(shop->m_nStorageRow, 0);
    EXPECT_EQ(shop->m_rcThumb.top, 590);
    EXPECT_EQ(shop->m_rcThumb.bottom, 601);
}

TEST_F(CashShopPress, APopUpTakesThePressAndTheMessageBoxAloneStopsIt) {
    Put(1012, 10, 10);
    {
        // The dialog lives only in this block, so it no longer stands in the way of the presses
        // below.
        fixture::ScopedGameDialog buy{70000, 0, 0};
        Press(10, 10);
        EXPECT_EQ(shop->m_nStorageRow, 0) << "the buy dialog took the press";
    }
    g_MessageBoxDialog.SetVisible(true);
    Press(10, 10);
    EXPECT_EQ(shop->m_nStorageRow, 0) << "the message box is the scene's";
    g_MessageBoxDialog.SetVisible(false);
    Press(10, 10);
    EXPECT_EQ(shop->m_nStorageRow, 1);
    // Set once a press has got through to the shop.
    EXPECT_EQ(shop->m_bButtonDown, 1);
}

TEST_F(CashShopPress, TheGiftRadioAsksForTheGiftListOnce) {
    Put(1015, 10, 10, 1);
    Put(1016, 10, 60, 0);
    Press(10, 60);
    EXPECT_EQ(shop->m_nInvenMode, 1);
    const auto asked = Received(459);
    ASSERT_EQ(asked.size(), 1u);
    // Bytes 2 and 3 hold the request's number, low byte first: 0x01CB is 459.
    const uint8_t want[12] = {0x05, 0x01, 0xCB, 0x01, 0x0C, 0x00, 0xDC, 0x02, 0, 0, 0, 0};
    ASSERT_EQ(asked[0].size(), 12u);
    EXPECT_EQ(std::memcmp(asked[0].data(), want, 12), 0);
    // Empties the record of requests, so that the loop below sees only what the second press
    // sends.
    RequestsSinceLast();
    Press(10, 60);  // already checked
    for (const auto& r : RequestsSinceLast()) EXPECT_NE(r.size() >= 4 ? r[2] | r[3] << 8 : 0, 459);
    Press(10, 10);
    EXPECT_EQ(shop->m_nInvenMode, 0);
}

// Pages count from 0 and the numbers show them in groups of five. Page 7 lies in the group 5 to 9,
// so anchor i leads to page 5 + i, and anchor 2 is the current page itself.
TEST_F(CashShopPress, OnPageSevenOfTwelveTheOtherNumbersOfItsGroupAreClickable) {
    const CashShopPoint* anchors = shop->m_aptPageButton;
    struct Case {
        int anchor, page;
    } const cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}};
    for (const Case& c : cases) {
        // Each case starts from page 7 again, since the press before may have moved it.
        shop->m_nPageCount = 12;
        shop->m_nPage = 7;
        Press(anchors[c.anchor].x, anchors[c.anchor].y);
        EXPECT_EQ(shop->m_nPage, c.page) << c.anchor;
    }
    // The boxes reach 10 pixels to each side: the first number in order takes the press.
    shop->m_nPage = 7;
    Press(anchors[0].x - 10, anchors[0].y + 12);
    EXPECT_EQ(shop->m_nPage, 5);
    shop->m_nPage = 10;  // the last group holds pages 10 and 11 only
    Press(anchors[2].x, anchors[2].y);
    // Anchor 2 would be page 12, but twelve pages end at 11, so the press changes nothing.
    EXPECT_EQ(shop->m_nPage, 10);
}

TEST_F(CashShopPress, InventoryCellsToggleTheirEntryOnlyWhenItHoldsAnItem) {
    // The item ids start at byte 12, four bytes to a slot; memcpy writes them without needing the
    // buffer to be aligned for int32_t.
    const auto setItem = [&](int slot, int32_t id) { std::memcpy(shop->m_Storage.abBytes + 12 + 4 * slot, &id, 4); };
    shop->m_nStorageRow = 2;
    // A row holds five cells, so with the view scrolled to row 2, cell 6 shows slot 5 * 2 + 6 =
    // 16.
    setItem(5 * 2 + 6, 8110001);
    const CashShopPoint cell = shop->m_aptStorage[6];
    Press(cell.x + 34, cell.y + 34);
    EXPECT_EQ(shop->m_nStorageSel, 16);
    // A second press on the selected cell clears the selection.
    Press(cell.x, cell.y);
    EXPECT_EQ(shop->m_nStorageSel, -1);
    Press(shop->m_aptStorage[7].x, shop->m_aptStorage[7].y);
    EXPECT_EQ(shop->m_nStorageSel, -1) << "an empty cell";
    // The gift view: the same cells address the ten gifts directly.
    shop->m_nInvenMode = 1;
    const int32_t gift = 9510001;
    std::memcpy(shop->m_GiftList.abBytes + 12 + 4 * 6, &gift, 4);
    Press(cell.x + 1, cell.y + 1);
    // The storage row is still 2, yet cell 6 selects gift 6: scrolling does not shift the gifts.
    EXPECT_EQ(shop->m_nGiftSel, 6);
}

// Cell 0 is entry 0 on page 0. On page -1 there is no entry behind the cell, so the press must
// leave both the selection and the preview mode as they were.
TEST_F(CashShopPress, AGridPressWithoutAPageTriesNothingOn) {
    _CASHSHOP_ITEM* list = shop->m_Lists.List(1181);
    list[0].nItemID = 8410001;
    shop->m_nPage = -1;
    const uint8_t mode = shop->m_byPreviewMode;
    Press(shop->m_aptCell[0].x, shop->m_aptCell[0].y);
    EXPECT_EQ(shop->Selected(1181), -1);
    EXPECT_EQ(shop->m_byPreviewMode, mode) << "no look composed";
    shop->m_nPage = 0;
    Press(shop->m_aptCell[0].x, shop->m_aptCell[0].y);
    EXPECT_EQ(shop->Selected(1181), 0) << "with a page the entry is tried on";
}

// A double click opens a question and Enter answers it. Room on inventory page 2 matters only for
// the boxes, whose contents go there: the plain item is taken even with that page full.
TEST_F(CashShopPress, EnterTakesTheDoubleClickedStoredItemOrGiftOnlyWithRoomForIt) {
    // The storage and gift messages as the field server sends them.
    std::vector<uint8_t> storage(CashShopStorage::kBytes), gifts(CashShopGiftList::kBytes);
    const int32_t stored = 9150000, gift = 9020001, plain = 8110001;
    // The view is scrolled to row 1 below, so cells 6 and 7 show slots 11 and 12.
    std::memcpy(storage.data() + CashShopStorage::kItemAt + 4 * (5 + 6), &stored, 4);
    std::memcpy(storage.data() + CashShopStorage::kItemAt + 4 * (5 + 7), &plain, 4);
    std::memcpy(gifts.data() + 12 + 4 * 6, &gift, 4);
    shop->OnStorage(storage.data(), storage.size());
    shop->OnGiftList(gifts.data(), gifts.size());
    shop->m_nStorageRow = 1;
    g_bInCashShopMap = 1;
    // The prepared request is a global, so it is saved here and put back at the end.
    const PreparedRequest kept = g_PreparedRequest;
    ASSERT_TRUE(InitRecord(302, g_PreparedRequest.abRecord, sizeof g_PreparedRequest.abRecord));
    // A mark in the record, so that the comparison shows that this very request was sent and not a
    // fresh one.
    g_PreparedRequest.abRecord[12] = 9;
    const std::vector<uint8_t> request(g_PreparedRequest.abRecord, g_PreparedRequest.abRecord + 16);
    // The slots in use, but no more than the array holds. Page 2 is index 1 of m_aInven.
    const int slots = std::min(GetInvenSlotCount(2), MyInfoState::kInvenSlots);
    // With no slots at all, a full page and an empty one would be the same and the cases would
    // prove nothing.
    ASSERT_GT(slots, 0);
    struct Case {
        const char* what;
        int mode, cell, kind;
        bool full, sent;
    } cases[] = {
        {"a stored box, page 2 full", 0, 6, 37570, true, false},
        {"a stored box with room", 0, 6, 37570, false, true},
        {"a stored plain item, page 2 full", 0, 7, 37570, true, true},
        {"a gift box, page 2 full", 1, 6, 37703, true, false},
        {"a gift box with room", 1, 6, 37703, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Any item id other than 0 makes a slot taken, so the page is either wholly full or wholly
        // empty.
        for (int i = 0; i < slots; ++i) g_MyInfoState.m_aInven[1][i].nItemID = c.full ? 8010001 : 0;
        shop->m_nInvenMode = c.mode;
        // Drops the requests of the case before, so that only this one's are counted.
        RequestsSinceLast();
        const CashShopPoint cell = shop->m_aptStorage[c.cell];
        DblClk(cell.x + 1, cell.y + 1);
        ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_nMessageBoxKind, c.kind);
        ASSERT_TRUE(stage->ProcessEnterKeys(me));
        // The question closed; only the refusal's notice shows.
        EXPECT_EQ(g_MessageBoxDialog.IsVisible(), !c.sent);
        // A refusal leaves its notice open, and an open message box would stop the next case's
        // double click.
        fixture::ResetMessageBox();
        std::vector<std::vector<uint8_t>> sent;
        for (const auto& r : RequestsSinceLast())
            if (r.size() >= 4 && (r[2] | (r[3] << 8)) == 302) sent.push_back(r);
        // Either the kept request exactly once and byte for byte, or no request 302 at all.
        EXPECT_EQ(sent, c.sent ? std::vector<std::vector<uint8_t>>{request} : std::vector<std::vector<uint8_t>>{});
    }
    // All of this is global state that later tests would otherwise inherit.
    for (int i = 0; i < slots; ++i) g_MyInfoState.m_aInven[1][i].nItemID = 0;
    g_PreparedRequest = kept;
    g_bInCashShopMap = 0;
    g_nCashStorageTakeSlot = g_nCashGiftTakeSlot = -1;
}

}  // namespace cashpresstest
