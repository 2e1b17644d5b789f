// The inventory grid's drawing, read back from the device's back buffer: icon placement and
// colour, the held item, what an open service window refuses, counts and the extra rows.
#include <gtest/gtest.h>

#include <memory>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleInventory.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"

namespace {

// Checks the inventory grid by putting items straight into the player's global state, drawing one
// frame and reading pixels back. SetUp opens a scoped inventory window on its first tab and gives
// the test items the same 20 by 20 green icon. X and Y turn a displayed cell into screen
// coordinates, and Drawn and AnyLit tell whether something was painted there. Changes to state or
// tab show up in the pixels only after another RenderFrame.
constexpr uint32_t kIcon = 0x00FF00;
// The value of an untouched pixel; the tests rely on the grid lying on a black background.
constexpr uint16_t kBlack = 0;

class InvenGridDraw : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_HeldItem.Reset();
        g_mapItemIcon.clear();
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        m_inv->SelectTab(0);
        ASSERT_TRUE(m_inv->Window()->AddButton(11048, 0, 0, nullptr, 0, true));
        for (int32_t id : {8010001, 8010002, 8810001})
            g_mapItemIcon[id].pSprite = Sprite({{20, 20, kIcon}});
    }
    // The icon map, window mode list, held item and player state are global, so they are emptied
    // here, before the harness goes down, and cannot leak into the next test.
    void TearDown() override {
        m_inv.reset();
        g_mapItemIcon.clear();
        g_WindowModeList.clear();
        g_HeldItem.Reset();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    CGUIInvenListBox* Grid() const { return m_inv->Grid(); }
    // Left edge of a displayed cell, with six cells to a row and 37 pixels between them: cell 7 is
    // column 1 of row 1. Cells count from the top of the visible grid, so after scrolling they
    // differ from the inventory slots.
    int X(int displayCell) const { return Grid()->m_rcBoundingBox.left + (displayCell % 6) * 37; }
    int Y(int displayCell) const { return Grid()->m_rcBoundingBox.top + (displayCell / 6) * 37; }
    // Pages count from 1 here but from 0 in the array, so Put(2, 1, id) writes m_aInven[1][1]. The
    // record is cleared first, so nothing from an earlier item remains.
    static void Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
    }
    // Looks at the cell's centre pixel alone, which a centred icon covers.
    bool Drawn(int displayCell) const { return Px(X(displayCell) + 18, Y(displayCell) + 18) != kBlack; }
    // Any lit pixel in the rectangle [x0, x1) x [y0, y1).
    bool AnyLit(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Px(x, y) != kBlack) return true;
        return false;
    }
    // Takes the six green bits of a 5-6-5 pixel, so full green is 63.
    static int Green(uint16_t px) { return (px >> 5) & 63; }
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
};

TEST_F(InvenGridDraw, IconsAreCentredOnTheirCellsOfTheCheckedTab) {
    Put(1, 0, 8010001);
    Put(1, 7, 8010002);
    Put(2, 1, 8010001);
    RenderFrame();
    EXPECT_EQ(Px(X(0) + 18, Y(0) + 18), fixture::Rgb565(kIcon));
    // A 20-pixel icon centred on (x + 18, y + 18) covers x + 8 .. x + 27.
    EXPECT_EQ(Px(X(7) + 8, Y(7) + 8), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(X(7) + 7, Y(7) + 18), kBlack);
    EXPECT_EQ(Px(X(7) + 28, Y(7) + 18), kBlack);
    EXPECT_FALSE(Drawn(1)) << "tab 2's item is not on tab 1";
    m_inv->SelectTab(-1);
    RenderFrame();
    EXPECT_FALSE(Drawn(0)) << "no checked tab draws no cell";
}

TEST_F(InvenGridDraw, TheHeldItemIsLargerAndTranslucentOnItsOwnCellOnly) {
    Put(1, 3, 8010001);
    Put(2, 3, 8010001);
    // The held item is named by id, page and slot together. Page 2 has the same id in the same
    // slot, so only the page can tell the two apart.
    g_HeldItem.Set(8010001, 1, 3);
    RenderFrame();
    // Scale 1.35 makes the icon 27 pixels wide: x + 5 .. x + 31.
    EXPECT_NE(Px(X(3) + 6, Y(3) + 18), kBlack);
    // Alpha 200 of 255 over black leaves about 49 of 63; the limits allow for rounding.
    const int g = Green(Px(X(3) + 18, Y(3) + 18));
    EXPECT_LT(g, 63) << "alpha 200 over black";
    EXPECT_GT(g, 40);
    m_inv->SelectTab(1);
    RenderFrame();
    // A plain icon begins at x + 8, so a lit pixel at x + 6 would mean the enlarged one.
    EXPECT_EQ(Px(X(3) + 6, Y(3) + 18), kBlack) << "the same id on another page is drawn normally";
    EXPECT_EQ(Px(X(3) + 18, Y(3) + 18), fixture::Rgb565(kIcon));
}

TEST_F(InvenGridDraw, WhatTheOpenServiceWindowRefusesIsGrey) {
    Put(1, 0, 8010001);
    Put(1, 1, 8010002);
    CGUIDialog* window = MakeDialog(800000, 800, 100, 100, 100);
    window->SetVisible(true);
    RegisterWindowModes(false);
    // Leaves exactly one mode open, so the expected grey cannot come from another window's rules.
    for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == 500014;  // takes only charms
    RenderFrame();
    const int g = Green(Px(X(0) + 18, Y(0) + 18));
    // 0x5A of 0xFF: about 35 percent of the green.
    EXPECT_GE(g, 20);
    // 90 of 255 times 63 is about 22, and the range leaves two steps on either side.
    EXPECT_LE(g, 24);
    EXPECT_EQ(Green(Px(X(1) + 18, Y(1) + 18)), g);
}

TEST_F(InvenGridDraw, CountsAboveOneArePrintedOnPagesThreeToFiveOnly) {
    Put(1, 0, 8010001, 5);
    Put(3, 0, 8810001, 5);
    Put(3, 1, 8810001, 1);
    RenderFrame();
    // The icon starts 8 pixels in from the cell's corner, so anything lit in this corner square
    // has to be the printed count.
    EXPECT_FALSE(AnyLit(X(0) + 1, Y(0) + 1, X(0) + 8, Y(0) + 8)) << "page 1 prints no count";
    m_inv->SelectTab(2);
    RenderFrame();
    EXPECT_TRUE(AnyLit(X(0) + 1, Y(0) + 1, X(0) + 8, Y(0) + 8)) << "a count of 5";
    EXPECT_FALSE(AnyLit(X(1) + 1, Y(1) + 1, X(1) + 8, Y(1) + 8)) << "a count of 1 prints nothing";
}

TEST_F(InvenGridDraw, ExtraRowsBoundTheDrawnCellsAndShowTheExtendButton) {
    // Two extra rows give the tab 36 cells, which is six rows of six.
    Grid()->m_anTabExtraRows[0] = 2;
    Grid()->m_ScrollBar.SetTrackRange(0, 7);
    Grid()->m_ScrollBar.SetTrackPos(3);
    // Stops the test if the scroll bar did not accept the position, since every cell number below
    // depends on it. At position 3, displayed cell 0 is slot 18, cell 17 is slot 35 and cell 18 is
    // slot 36.
    ASSERT_EQ(Grid()->m_ScrollBar.GetTrackPos(), 3);
    Put(1, 18, 8010001);  // row 3: the first row shown
    Put(1, 35, 8010001);  // row 5
    Put(1, 36, 8010001);  // row 6: beyond the 36 cells of the tab
    RenderFrame();
    EXPECT_TRUE(Drawn(0));
    EXPECT_TRUE(Drawn(17));
    EXPECT_FALSE(Drawn(18));
    CGUIControl* extend = m_inv->Window()->FindControl(11048);
    EXPECT_TRUE(extend->m_bVisible) << "3 above 2, and 2 below 8";
    // Eight is the upper limit, so there is nothing left to extend and the button goes, though the
    // scroll position has not changed.
    Grid()->m_anTabExtraRows[0] = 8;
    RenderFrame();
    EXPECT_FALSE(extend->m_bVisible);
    EXPECT_TRUE(Drawn(18)) << "with 8 extra rows row 6 is a cell of the tab";
    // Stored values out of 0-8 are used clamped: 9 counts as 8.
    Grid()->m_anTabExtraRows[0] = 9;
    RenderFrame();
    EXPECT_FALSE(extend->m_bVisible);
}

}  // namespace
