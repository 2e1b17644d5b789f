// The shop's update step: the rolling message, the row under the mouse and the buttons' hover
// looks, and what stops while a shop dialog is up.
#include <gtest/gtest.h>

#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "support/CashShopWindow.h"
#include "support/LimitedSaleRecords.h"
#include "support/ScopedGameDialog.h"
#include "tables/TblClasses.h"

namespace cashupdatetest {

// The window member holds an opened shop, and its methods are driven directly. Each test puts
// values into the shop's public fields, calls Update() for one step and reads the fields back.
class CashShopUpdate : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the shop is already open here and what its
    // opening made can be undone.
    void SetUp() override {
        // The opening made the rolling-message table; these tests run without one.
        delete g_pCashShopRollingMsgTbl;
        // Clearing the pointer matters as much as the delete: a replaced message would otherwise
        // be looked up in freed memory.
        g_pCashShopRollingMsgTbl = nullptr;
        // Far from the cells and buttons, so nothing is hovered until a test places the mouse
        // itself.
        g_nMouseX = g_nMouseY = -1000;
    }
    void TearDown() override { g_nMouseX = g_nMouseY = 0; }
    fixture::CashShopWindow window;
    // Bound to the shop inside window, so window has to stay declared above it: members are built
    // in order of declaration.
    CashShop& shop = window.Shop();
};

// A step takes 1 from x, then compares the whole part of x plus the width with 200. At 200 or less
// the message is replaced and x restarts at 700.
TEST_F(CashShopUpdate, TheRollingMessageMovesOnePixelAStepAndIsReplacedAtTheEdge) {
    struct Case {
        float x;
        int width;
        float after;
    } const cases[] = {
        {-399.0f, 600, 700.0f},  // -400 + 600 = 200: replaced
        {-398.0f, 600, -399.0f},  // 201: kept
        {201.0f, 0, 700.0f},     // a message of no width goes at 200
        {202.0f, 0, 201.0f},
        {300.5f, 0, 299.5f},     // int(299.5) = 299 is above 200
    };
    // Both fields are set again for each case, because a replacement changes x and the width
    // together.
    for (const Case& c : cases) {
        shop.m_fRollX = c.x;
        shop.m_nRollWidth = c.width;
        shop.Update();
        EXPECT_FLOAT_EQ(shop.m_fRollX, c.after) << c.x << " " << c.width;
        if (c.after == 700.0f) EXPECT_EQ(shop.m_nRollWidth, 0) << "no message table: an empty message";
    }
}

// Page 1 and cell 4 give position 14, since a page holds ten rows: 1 * 10 + 4. The 35 pixels count
// on both axes and include the edge, so an offset of 35,35 hits and 36,0 misses.
TEST_F(CashShopUpdate, TheRowUnderTheMouseIsFoundWithin35PixelsOfItsCell) {
    window.FillList(1121, 23);
    shop.m_nPage = 1;
    shop.FillPage();
    const CashShopPoint cell = shop.m_aptCell[4];
    struct Case {
        int dx, dy;
        bool hovered;
    } const cases[] = {{0, 0, true}, {35, 35, true}, {-35, -35, true}, {36, 0, false}, {0, -36, false}};
    for (const Case& c : cases) {
        g_nMouseX = cell.x + c.dx, g_nMouseY = cell.y + c.dy;
        shop.Update();
        // The misses come after hits, so they also show that a step clears the row left by the
        // step before.
        if (!c.hovered) {
            EXPECT_EQ(shop.m_Hover.nPosition, -1) << c.dx << "," << c.dy;
            EXPECT_EQ(shop.m_Hover.nItemID, 0);
            continue;
        }
        EXPECT_EQ(shop.m_Hover.nPosition, 14) << c.dx << "," << c.dy;
        EXPECT_EQ(shop.m_Hover.nItemID, 8110001 + 14);
        EXPECT_EQ(shop.m_Hover.nPrice, 150);
        EXPECT_EQ(shop.m_Hover.nCategory, 1) << "1102 is the second category";
        EXPECT_EQ(shop.m_Hover.nSubTab, 0) << "1121 is the first sub-tab of 1102";
    }
    // Past the list's end the position is still kept, without an item.
    shop.m_nPage = 2;
    // Page 2 and cell 5 give 2 * 10 + 5 = 25, while the 23 items fill positions 0 to 22.
    g_nMouseX = shop.m_aptCell[5].x, g_nMouseY = shop.m_aptCell[5].y;
    shop.Update();
    EXPECT_EQ(shop.m_Hover.nPosition, 25);
    EXPECT_EQ(shop.m_Hover.nItemID, 0);
}

// Action 0 is the idle look, 1 the hover look and 2 the pressed one. A step leaves 2 alone while
// the mouse is over the button, but sets it back to 0 once the mouse has left.
TEST_F(CashShopUpdate, CommandButtonsTakeTheHoverLookAndKeepAPress) {
    jObject& exit = window.Place(1001, 600, 300);
    g_nMouseX = 600, g_nMouseY = 300;
    shop.Update();
    EXPECT_EQ(exit.GetAction(), 1);
    exit.ChangeAction(2);
    shop.Update();
    EXPECT_EQ(exit.GetAction(), 2) << "a pressed button stays pressed under the mouse";
    g_nMouseX = 611;  // the 20-pixel box ends at 610
    shop.Update();
    EXPECT_EQ(exit.GetAction(), 0);
    // The scroll buttons only hover while the storage is shown.
    jObject& up = window.Place(1011, 400, 300);
    // The mouse's y is still 300 from above, which is the scroll button's row too, so x alone has
    // to change.
    g_nMouseX = 400;
    shop.m_nInvenMode = 1;
    shop.Update();
    EXPECT_EQ(up.GetAction(), 0);
    shop.m_nInvenMode = 0;
    shop.Update();
    EXPECT_EQ(up.GetAction(), 1);
}

// Pages count from 0 and go in groups of five. Of 23 pages, page 3 lies in the first group, so the
// previous button stays idle; page 20 lies in the last, so the next button does; page 17 has
// groups on both sides.
TEST_F(CashShopUpdate, PageGroupButtonsStayIdleAtTheEndsAndWithFivePagesOrFewer) {
    jObject& prev = window.Place(1009, 300, 500);
    jObject& next = window.Place(1010, 340, 500);
    struct Case {
        int pages, page;
        bool prevHover, nextHover;
    } const cases[] = {
        {5, 2, false, false},  {23, 17, true, true},  {23, 3, false, true},
        {23, 20, true, false}, {6, 0, false, true},   {10, 7, true, true},
    };
    for (const Case& c : cases) {
        shop.m_nPageCount = c.pages, shop.m_nPage = c.page;
        // The box reaches 12 pixels sideways and 13 up and down, edges included. This is one
        // corner for the previous button; the next button is tried at the opposite corner,
        // 328,487.
        g_nMouseX = 312, g_nMouseY = 513;  // the edge of the previous button's box
        shop.Update();
        EXPECT_EQ(prev.GetAction(), c.prevHover ? 1 : 0) << c.pages << "/" << c.page;
        g_nMouseX = 340 - 12, g_nMouseY = 500 - 13;
        shop.Update();
        EXPECT_EQ(next.GetAction(), c.nextHover ? 1 : 0) << c.pages << "/" << c.page;
    }
    g_nMouseX = 313, g_nMouseY = 500;
    // Page 17 of 23 lets the previous button hover, so the idle look below can come from the mouse
    // position alone.
    shop.m_nPageCount = 23, shop.m_nPage = 17;
    shop.Update();
    EXPECT_EQ(prev.GetAction(), 0) << "13 pixels to the side is outside";
}

TEST_F(CashShopUpdate, NothingBelowMovesWhileAShopDialogIsUp) {
    window.FillList(1121, 5);
    jObject& exit = window.Place(1001, 600, 300);
    for (int id : {70000, 70100, 37000}) {
        // Lives for one pass of the loop, so the dialogs are up one at a time and the last is gone
        // before the step after the loop.
        fixture::ScopedGameDialog dialog(id, 0, 0);
        g_nMouseX = 600, g_nMouseY = 300;
        shop.m_fRollX = 500.0f;
        shop.Update();
        EXPECT_EQ(exit.GetAction(), 0) << id;
        EXPECT_FLOAT_EQ(shop.m_fRollX, 499.0f) << "the message rolls on under dialog " << id;
        g_nMouseX = shop.m_aptCell[0].x, g_nMouseY = shop.m_aptCell[0].y;
        shop.Update();
        EXPECT_EQ(shop.m_Hover.nPosition, -1) << id;
    }
    // The same spot as in the loop, now without a dialog: the row is found again, so it was the
    // dialog that held it back.
    g_nMouseX = shop.m_aptCell[0].x, g_nMouseY = shop.m_aptCell[0].y;
    shop.Update();
    EXPECT_EQ(shop.m_Hover.nPosition, 0);
}

TEST_F(CashShopUpdate, TheLimitedEditionWindowTakesTheStepWhileItIsUp) {
    ASSERT_NE(CashShop::GetItemKind(8110001), -1);
    fixture::ClearSaleRecords();
    // In the braces each item has its id, price and period: the second comes back below as 8110002
    // with price 40 and period 9.
    fixture::SetSaleRecord(0, 2, 9650071, {{8110001, 30, 7}, {8110002, 40, 9}});
    jObject& exit = window.Place(1001, 600, 300);
    shop.m_LimitedEdition.Init();
    CGUIDialog* d = FindGameDialog(CLimitedEdition::kDialog);
    ASSERT_NE(d, nullptr);
    CGUIComboBox* combo = d->GetComboBox(CLimitedEdition::kCombo);
    ASSERT_NE(combo, nullptr);
    // The entry carries 9650071, the number given to the sale record above; selecting it ties the
    // window to that record's items.
    combo->AddItem(9650071, u"sale");
    combo->SetSelectedByIndex(0);
    d->SetVisible(true);
    // The second contents slot, 17 pixels off its centre; the exit button under the mouse too.
    exit.SetPos(d->m_x + 85 + 17, d->m_y + 170);
    g_nMouseX = d->m_x + 85 + 17, g_nMouseY = d->m_y + 170;
    shop.m_fRollX = 500.0f;
    shop.Update();
    EXPECT_FLOAT_EQ(shop.m_fRollX, 499.0f) << "the message rolls on";
    EXPECT_EQ(shop.m_Hover.nItemID, 8110002) << "the window's contents hint";
    EXPECT_EQ(shop.m_Hover.nPeriod, 9);
    EXPECT_EQ(shop.m_Hover.nPrice, 40);
    EXPECT_EQ(exit.GetAction(), 0) << "the shop's buttons stay still under the window";
    EXPECT_EQ(shop.m_LimitedEdition.m_Pager.m_Left.GetX(), d->m_x + 108.0);
    EXPECT_EQ(shop.m_LimitedEdition.m_Pager.m_Left.GetY(), d->m_y + 484.0);
    // The mouse has not moved, so the same point now reaches the exit button, which the window had
    // kept idle.
    d->SetVisible(false);
    shop.Update();
    EXPECT_EQ(shop.m_Hover.nItemID, 0) << "hidden, the window is not asked";
    EXPECT_EQ(exit.GetAction(), 1);
    shop.m_LimitedEdition.Release();
    // The sale records outlive the fixture, so they are emptied again for the tests that follow.
    fixture::ClearSaleRecords();
}

TEST_F(CashShopUpdate, AClosedShopDoesNothing) {
    shop.m_bActive = 0;
    shop.m_fRollX = 500.0f;
    // With the mouse at -1000 a running step would set this to -1 and move the message to 499, so
    // unchanged values show that the step returned early.
    shop.m_Hover.nPosition = 7;
    shop.Update();
    EXPECT_FLOAT_EQ(shop.m_fRollX, 500.0f);
    EXPECT_EQ(shop.m_Hover.nPosition, 7);
}

}  // namespace cashupdatetest
