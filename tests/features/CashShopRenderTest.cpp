// The shop panel in the back buffer: a full page with every badge (selected cell, icons, sale
// and corner marks, the seance bonus with its event badge), the prices' colours against the
// balances, the page numbers of the current group and the storage with its selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FrameCounter.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/CashShopWindow.h"
#include "support/CashShopWriter.h"
#include "support/LimitedSaleRecords.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace cashrendertest {

// The colours lie on the steps of RGB565, with red and blue multiples of 8 and green multiples of
// 4. Packing them loses nothing, so two different marks cannot become equal in the back buffer.
constexpr uint32_t kStand0 = 0x081008, kStand1 = 0x4080F8, kStand3 = 0x204060, kStand4 = 0xF8F800;
constexpr uint32_t kIcon = 0x00FC00, kSelect = 0xF80000, kBonus = 0x0000F8, kEvent = 0xF800F8, kThumb = 0x80F080;
// Mini-icon frame n: its own colour.
uint32_t MiniRgb(int n) { return 0x080000u * static_cast<uint32_t>(n + 1) | 0x000408u; }
// Digit frame n (highlight x 10 + digit).
uint32_t DigitRgb(int n) { return 0x000800u * static_cast<uint32_t>(n + 1) | 0x400000u; }

// Builds a shop whose sprites are solid colours, so that one pixel tells which frame was drawn at
// a place. SetUp prepares one page with a different badge on each of its first cells; a test
// changes the state it needs, calls Frame and reads pixels with At or Count.
class CashShopRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        // The position in this list is the frame number the shop asks for. Frame 2 is a black
        // filler that keeps 3 and 4 at their places; frames 1 and 4 belong to the selected cell
        // and 3 to a plain one.
        stand = fixture::MakeSolidSprite({{4, 4, kStand0}, {80, 80, kStand1}, {4, 4, 0}, {62, 62, kStand3}, {20, 20, kStand4}});
        std::vector<fixture::SolidFrame> mini, digits;
        // The frame number goes into the red steps for mini icons and into the green steps for
        // digits. The highest mini frame, 25, gives 26 x 8 = 208, still within one byte.
        for (int n = 0; n < 26; ++n) mini.push_back({3, 3, MiniRgb(n)});
        for (int n = 0; n < 20; ++n) digits.push_back({2, 4, DigitRgb(n)});
        miniIcons = fixture::MakeSolidSprite(mini);
        digitSheet = fixture::MakeSolidSprite(digits);
        icon = fixture::MakeSolidSprite({{8, 8, kIcon}});
        select = fixture::MakeSolidSprite({{36, 36, kSelect}});
        bonus = fixture::MakeSolidSprite({{5, 3, kBonus}});
        event = fixture::MakeSolidSprite({{3, 3, kEvent}});
        thumb = fixture::MakeSolidSprite({{14, 11, kThumb}});
        // The shop gets bare pointers while the fixture keeps the ownership.
        shop.m_pSprStand = stand.get();
        shop.m_pSprMiniIcon = miniIcons.get();
        shop.m_pSprDigits = digitSheet.get();
        shop.m_pSprSelect = select.get();
        shop.m_pSprSeanceBonus = bonus.get();
        shop.m_pSprSeanceEvent = event.get();
        shop.m_pSprThumb = thumb.get();
        // The 30 ids match the rows of the filled list, and 8110500 is used by the storage test.
        // They share one icon, so icon pixels prove that something was drawn, not which item it
        // was.
        for (int i = 0; i < 30; ++i) g_mapItemIcon[8110001 + i].pSprite = icon.get();
        g_mapItemIcon[8110500].pSprite = icon.get();
        // The mouse is kept far off the screen so that no hover effect covers a probed pixel.
        g_nMouseX = g_nMouseY = -1000;
        // Every badge on the first page: a sale, both corner marks, a bonus with its event.
        window.FillList(1121, 30);
        _CASHSHOP_ITEM* list = shop.m_Lists.List(1121);
        // A list price equal to the price means no sale. Setting all rows equal first makes row 0,
        // with its 99, the one cell on sale.
        for (int i = 0; i < 30; ++i) list[i].nListPrice = list[i].nPrice;
        list[0].nListPrice = 99;
        list[1].nMark = 1;
        list[2].nMark = 2;
        list[3].chSeanceBonus = 3;
        list[3].bySeanceEvent = 1;
        list[4].nPrice = list[4].nListPrice = 300;  // the sum of the balances below
        list[5].nPrice = list[5].nListPrice = 301;
        // Selecting the sub-tab copies the rows into the shown page, so the edits above have to
        // come first.
        shop.SelectSubTab(1121);
        shop.SetSelected(1121, 6);
        const auto balance = fixture::CashBalancePacket(100, 200);
        shop.OnBalance(balance.data(), balance.size());
        // The buttons are hidden because they lie over the panel and could cover the pixels that
        // are read.
        for (jObject& b : shop.m_pButtons) b.m_bShow = false;
    }
    void TearDown() override {
        // The icon map is global and outlives the fixture; an entry left in it would point to a
        // destroyed sprite.
        for (int i = 0; i < 30; ++i) g_mapItemIcon.erase(8110001 + i);
        g_mapItemIcon.erase(8110500);
        g_nFrameCount = 0;
        g_nMouseX = g_nMouseY = 0;
        // The sprites are the test's: the shop's closing must not delete them.
        shop.m_pSprStand = shop.m_pSprDigits = shop.m_pSprThumb = nullptr;
        shop.m_pSprSeanceBonus = shop.m_pSprSeanceEvent = nullptr;
    }
    void Frame(int counter) {
        g_nFrameCount = counter;
        // Without the clear, marks of an earlier frame would stay in the buffer and spoil the
        // tests that draw several frames.
        display.Device().Clear(0xFF000000u, 1.0f);
        shop.Render();
    }
    uint16_t At(int x, int y) {
        uint16_t p = 0;
        // A failed read is reported here, because the 0 returned then equals black and would
        // satisfy most checks for a colour's absence.
        EXPECT_TRUE(display.Pixel(x, y, &p)) << x << "," << y;
        return p;
    }
    // The right and bottom edges are left out, so the number of pixels looked at is (right - left)
    // x (bottom - top).
    int Count(int left, int top, int right, int bottom, uint32_t rgb) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) == fixture::Rgb565(rgb);
        return n;
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
    // Declared last, the sprites are destroyed first, before the window with its shop. That is why
    // TearDown has to clear the shop's pointers while the sprites still exist.
    std::unique_ptr<jSprite> stand, miniIcons, digitSheet, icon, select, bonus, event, thumb;
};

TEST_F(CashShopRender, AFullPageDrawsEveryCellWithItsMarks) {
    Frame(10);
    const CashShopPoint* cell = shop.m_aptCell;
    // The stand at the panel, the icon of each cell at scale 2 over its stand frame.
    EXPECT_EQ(At(shop.m_nX + 43, shop.m_nY + 144), fixture::Rgb565(kStand0));
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(At(cell[k].x + 2, cell[k].y + 1), fixture::Rgb565(kIcon)) << k;
        // The 8 x 8 icon at scale 2 covers 16 x 16 pixels around (x + 2, y + 1). Its first pixel
        // is therefore 8 to the left and above; the check at 9 is just outside and would catch a
        // larger scale.
        EXPECT_EQ(At(cell[k].x + 2 - 8, cell[k].y + 1 - 8), fixture::Rgb565(kIcon)) << k;
        EXPECT_NE(At(cell[k].x + 2 - 9, cell[k].y + 1 - 9), fixture::Rgb565(kIcon)) << k;
        // The plain frame is 62 wide and centred, hence 31. Cell 6 is the selected one and is
        // checked on its own below.
        if (k != 6) EXPECT_EQ(At(cell[k].x - 31, cell[k].y - 31), fixture::Rgb565(kStand3)) << k;
    }
    // The selected cell: its two frames and no plain stand frame.
    EXPECT_EQ(At(cell[6].x - 40, cell[6].y - 40), fixture::Rgb565(kStand1));
    // The same offset shows the plain frame's colour in the other cells, so this also proves that
    // frame 3 was replaced.
    EXPECT_EQ(At(cell[6].x - 31, cell[6].y - 31), fixture::Rgb565(kStand4));
    // The sale mark of counter 10 (below 20): frame 18 at (x + 1, y - 24).
    EXPECT_EQ(At(cell[0].x + 1, cell[0].y - 24), fixture::Rgb565(MiniRgb(18)));
    EXPECT_NE(At(cell[1].x + 1, cell[1].y - 24), fixture::Rgb565(MiniRgb(18))) << "no sale";
    // Corner marks: 1 draws frame 22, 2 frame 24 before the half of 60.
    EXPECT_EQ(At(cell[1].x - 19, cell[1].y - 26), fixture::Rgb565(MiniRgb(22)));
    EXPECT_EQ(At(cell[2].x - 19, cell[2].y - 26), fixture::Rgb565(MiniRgb(24)));
    // The bonus and its event badge, up while the counter mod 40 is below 20.
    EXPECT_EQ(At(cell[3].x + 137, cell[3].y + 14), fixture::Rgb565(kBonus));
    EXPECT_EQ(At(cell[3].x + 131, cell[3].y + 10), fixture::Rgb565(kEvent));
    // Cell 4 has no bonus set, so a badge drawn for all cells would fail here.
    EXPECT_NE(At(cell[4].x + 137, cell[4].y + 14), fixture::Rgb565(kBonus));
}

TEST_F(CashShopRender, TheMarksCycleWithTheCounter) {
    const CashShopPoint c0 = shop.m_aptCell[0], c1 = shop.m_aptCell[1], c3 = shop.m_aptCell[3];
    struct Case {
        // The three marks run on separate cycles, and the cases sit at their edges. The sale
        // frames fit a period of 35: 59 leaves 24, so frame 19, and 60 leaves 25, so frame 20. The
        // corner mark fits a period of 60 and the event badge one of 40, where 59 leaves 19 and is
        // up again.
        int counter, saleFrame, saleY, cornerFrame, eventY;
    } const cases[] = {
        {19, 18, -24, 22, 10}, {20, 19, -26, 22, 9},  {24, 19, -26, 22, 9}, {25, 20, -26, 22, 9},
        {34, 21, -26, 23, 9},  {35, 18, -24, 23, 9},  {59, 19, -26, 23, 10}, {60, 20, -26, 22, 9},
    };
    for (const Case& c : cases) {
        Frame(c.counter);
        EXPECT_EQ(At(c0.x + 1, c0.y + c.saleY), fixture::Rgb565(MiniRgb(c.saleFrame))) << c.counter;
        EXPECT_EQ(At(c1.x - 19, c1.y - 26), fixture::Rgb565(MiniRgb(c.cornerFrame))) << c.counter;
        // The badge is 3 pixels high, so eventY + 2 is its last row and eventY + 3 the first below
        // it. The pair tells offset 9 from 10, which a single pixel inside the badge could not.
        EXPECT_EQ(At(c3.x + 131, c3.y + c.eventY + 2), fixture::Rgb565(kEvent)) << c.counter;
        EXPECT_NE(At(c3.x + 131, c3.y + c.eventY + 3), fixture::Rgb565(kEvent)) << c.counter;
    }
}

TEST_F(CashShopRender, APriceUpToCashPlusTheSecondBalanceIsAffordable) {
    Frame(0);
    const uint32_t kAffordable = 0xACFFDF, kGrey = 0x969696;
    // Row 4 costs 300, exactly the 100 + 200 of the balances, and row 5 costs 301. Equality must
    // still count as affordable.
    for (const auto& [k, affordable] : {std::pair{4, true}, std::pair{5, false}}) {
        const CashShopPoint c = shop.m_aptCell[k];
        // The text is found by counting its colour in the price's area, since the glyph shapes are
        // not known here. One colour must be present and the other absent, so a price drawn twice
        // fails as well.
        EXPECT_EQ(Count(c.x + 130, c.y - 8, c.x + 171, c.y + 8, kAffordable) > 0, affordable) << k;
        EXPECT_EQ(Count(c.x + 130, c.y - 8, c.x + 171, c.y + 8, kGrey) > 0, !affordable) << k;
    }
}

TEST_F(CashShopRender, ThePageNumbersOfTheCurrentGroupWithTheCurrentOneHighlighted) {
    // Pages are stored from 0 and shown from 1, in groups of five. Index 7 is page 8 and lies in
    // the group that starts at index 5, so the first button shows 6.
    shop.m_nPageCount = 12, shop.m_nPage = 7;
    Frame(0);
    // Pages 6-10: buttons 0-4; the third (page 8) in the highlighted digits.
    const CashShopPoint* b = shop.m_aptPageButton;
    EXPECT_EQ(At(b[0].x, b[0].y - 1), fixture::Rgb565(DigitRgb(6)));
    EXPECT_EQ(At(b[1].x, b[1].y - 1), fixture::Rgb565(DigitRgb(7)));
    // Highlighted digits are the second ten frames of the sheet, so the current page 8 uses frame
    // 10 + 8 = 18.
    EXPECT_EQ(At(b[2].x, b[2].y - 1), fixture::Rgb565(DigitRgb(10 + 8)));
    EXPECT_EQ(At(b[3].x, b[3].y - 1), fixture::Rgb565(DigitRgb(9)));
    // 10: the tens at x - 4, the ones at x + 3.
    EXPECT_EQ(At(b[4].x - 4, b[4].y - 1), fixture::Rgb565(DigitRgb(1)));
    EXPECT_EQ(At(b[4].x + 3, b[4].y - 1), fixture::Rgb565(DigitRgb(0)));
    // Index 11 opens the group of pages 11 to 15, of which only 11 and 12 exist with 12 pages.
    shop.m_nPage = 11;
    Frame(0);
    EXPECT_EQ(At(b[0].x - 4, b[0].y - 1), fixture::Rgb565(DigitRgb(1)));
    EXPECT_EQ(At(b[0].x + 3, b[0].y - 1), fixture::Rgb565(DigitRgb(1)));
    EXPECT_EQ(At(b[1].x - 4, b[1].y - 1), fixture::Rgb565(DigitRgb(10 + 1))) << "page 12 highlighted";
    EXPECT_NE(At(b[2].x, b[2].y - 1), fixture::Rgb565(DigitRgb(3))) << "no page 13";
}

TEST_F(CashShopRender, TheStorageShowsTheScrolledRowsAndItsSelection) {
    // The pairs are slot and item. Slot 0 is filled as well, but it lies above the scrolled view
    // and must not appear.
    const auto storage = fixture::CashStoragePacket({{15, 8110500}, {16, 8110001}, {0, 8110002}}, 0);
    shop.OnStorage(storage.data(), storage.size());
    // A row holds five slots, so row 3 starts at slot 3 x 5 = 15 and slot 16 takes the second
    // place.
    shop.m_nStorageRow = 3;
    shop.m_nStorageSel = 16;
    Frame(0);
    const CashShopPoint* s = shop.m_aptStorage;
    EXPECT_EQ(At(s[0].x + 18, s[0].y + 18), fixture::Rgb565(kIcon)) << "slot 15 first";
    EXPECT_EQ(At(s[1].x - 1, s[1].y - 1), fixture::Rgb565(kSelect)) << "slot 16 selected";
    EXPECT_NE(At(s[0].x - 1, s[0].y - 1), fixture::Rgb565(kSelect));
    // Slot 17 is empty; the item of slot 0 would show here or in another cell if scrolling were
    // ignored.
    EXPECT_NE(At(s[2].x + 18, s[2].y + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(At(shop.m_rcThumb.left, shop.m_rcThumb.top), fixture::Rgb565(kThumb));
    // Mode 1 puts the gift list in the storage's place. That list does not scroll, so the thumb
    // goes too.
    shop.m_nInvenMode = 1;
    Frame(0);
    EXPECT_NE(At(s[0].x + 18, s[0].y + 18), fixture::Rgb565(kIcon)) << "the gift list is empty";
    EXPECT_NE(At(shop.m_rcThumb.left, shop.m_rcThumb.top), fixture::Rgb565(kThumb)) << "no thumb for gifts";
}

TEST_F(CashShopRender, NamesWiderThan130PixelsAreCutTo120AndDots) {
    // The test font: 6 pixels a character, 3 a space.
    struct Case {
        std::u16string name, shown;
    } const cases[] = {
        {std::u16string(21, u'A'), std::u16string(21, u'A')},             // 126 pixels: whole
        {std::u16string(21, u'A') + u" ", std::u16string(21, u'A') + u" "}, // 129
        {std::u16string(22, u'A'), std::u16string(20, u'A') + u"..."},    // 132: cut
        {std::u16string(19, u'A') + u"  BBBB", std::u16string(19, u'A') + u"  ..."},  // 114 + 3 + 3
        {u"", u""},
    };
    // A name over 130 pixels keeps what fits into 120 before the dots are added. 22 letters are
    // 132 pixels and are cut to 20, which are exactly 120. In the mixed name 114 + 3 + 3 reaches
    // 120, so both spaces stay and the first B is dropped.
    for (const Case& c : cases) EXPECT_EQ(CashShop::CutItemName(c.name.c_str()), c.shown) << c.name.size();
    // A null name gives an empty string, as an empty name does.
    EXPECT_EQ(CashShop::CutItemName(nullptr), u"");
}

TEST_F(CashShopRender, TheLimitedEditionWindowIsDrawnWithItsStampOverThePanel) {
    constexpr uint32_t kWindow = 0x102030, kStamp = 0xC03030;
    // The sale records outlive the test, so they are cleared at both ends.
    fixture::ClearSaleRecords();
    fixture::SetSaleRecord(0, 0, 9650071);
    CLimitedEdition& sale = shop.m_LimitedEdition;
    sale.Init();
    CGUIDialog* d = FindGameDialog(CLimitedEdition::kDialog);
    ASSERT_NE(d, nullptr);
    delete sale.m_pSprMain;
    sale.m_pSprMain = fixture::MakeSolidSprite({{300, 500, kWindow}, {220, 50, 0x30C030}, {40, 20, kStamp}}).release();
    // Window and dialog must both point to the new sprite, since the one made by Init has just
    // been deleted. The release above hands the new sprite's ownership to the sale window.
    d->m_pBackgroundSprite = sale.m_pSprMain;
    CGUIComboBox* combo = d->GetComboBox(CLimitedEdition::kCombo);
    ASSERT_NE(combo, nullptr);
    // The entry's value is the id of the record set above; choosing it gives the window a current
    // sale to draw.
    combo->AddItem(9650071, u"sale");
    combo->SetSelectedByIndex(0);
    d->SetVisible(true);
    Frame(0);
    EXPECT_EQ(At(d->m_x + 35, d->m_y + 200), fixture::Rgb565(kStamp)) << "the sold-out stamp";
    EXPECT_EQ(At(d->m_x + 150, d->m_y + 20), fixture::Rgb565(kWindow)) << "the window's own frame";
    d->SetVisible(false);
    // A second frame with the dialog hidden proves that the two colours came from the window and
    // not from the panel below.
    Frame(0);
    EXPECT_NE(At(d->m_x + 35, d->m_y + 200), fixture::Rgb565(kStamp));
    EXPECT_NE(At(d->m_x + 150, d->m_y + 20), fixture::Rgb565(kWindow));
    sale.Release();
    fixture::ClearSaleRecords();
}

TEST_F(CashShopRender, AClosedShopDrawsNothing) {
    // The page, the cells and the sprites stay in place, so the flag alone must stop the drawing.
    // The buffer then keeps its black from the clear.
    shop.m_bActive = 0;
    Frame(0);
    EXPECT_EQ(Count(shop.m_nX, shop.m_nY, shop.m_nX + 100, shop.m_nY + 200, kStand0), 0);
    EXPECT_NE(At(shop.m_aptCell[0].x + 2, shop.m_aptCell[0].y + 1), fixture::Rgb565(kIcon));
}

}  // namespace cashrendertest
