// The item grid's construction, geometry, hit test and tab lookups.
#include <gtest/gtest.h>

#include <memory>

#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "support/SampleInventory.h"

namespace {

// A grid laid out as the dialog builder lays out the given instance, its dialog at (100, 50).
struct Grid {
    // AddInvenListBox first sizes the grid by its cells, for the inventory 6 * 37 = 222 wide. The
    // real windows are a little wider, so the width is then replaced, here by 226, while the
    // height is kept. UpdateRects has to come last, because the new width and scroll bar width
    // reach the rectangles only there.
    Grid(int dialogId, int x, int y, int cell, int columns, int rows, int width, int sb = 16)
        : window(std::make_unique<CGUIDialog>(dialogId)) {
        window->SetLocation(100, 50);
        EXPECT_TRUE(window->AddInvenListBox(dialogId + 7, x, y, cell, cell, columns, rows, &grid));
        grid->m_nSBWidth = sb;
        grid->SetSize(width, grid->m_height);
        grid->UpdateRects();
    }
    // Tests add their offsets to the box that UpdateRects computed, so the points follow the
    // dialog's position without repeating it.
    int Left() const { return grid->m_rcBoundingBox.left; }
    int Top() const { return grid->m_rcBoundingBox.top; }
    // The dialog lives as long as this struct. The grid pointer below is filled by AddInvenListBox
    // in the constructor's body and is not deleted here, so it must not be used once the Grid is
    // gone.
    std::unique_ptr<CGUIDialog> window;
    CGUIInvenListBox* grid = nullptr;
};

// The grid is constructed directly instead of through AddInvenListBox, which would set its sizes
// and show it. That leaves the bare constructor's state to check.
TEST(InvenListBox, ANewGridSelectsNothingHasNoSizesAndIsNotShown) {
    CGUIDialog d(11000);
    CGUIInvenListBox g(&d);
    EXPECT_EQ(g.GetType(), GUI_CONTROL_INVENLISTBOX);
    EXPECT_EQ(g.m_nSelected, -1);
    EXPECT_EQ(g.m_nMouseOver, -1);
    // One sum stands for seven members that each start at 0. A builder has to fill them before the
    // geometry means anything.
    EXPECT_EQ(g.m_nCellWidth + g.m_nCellHeight + g.m_nColumns + g.m_nRows + g.m_nSBWidth + g.m_nBorder + g.m_nMargin, 0);
    EXPECT_FALSE(g.m_bVisible);
    EXPECT_FALSE(g.m_bKeep);
    EXPECT_EQ(g.GetDialog(), &d);
    for (int v : g.m_anTabExtraRows) EXPECT_EQ(v, 0);
}

// The size is the cell size times the counts: 6 * 37 = 222 wide and 4 * 37 = 148 high. The new
// control can also be found by its id and type, so it is registered in the dialog and not just
// returned.
TEST(InvenListBox, AddingAGridSizesItByItsCellsAndShowsIt) {
    CGUIDialog d(11000);
    CGUIInvenListBox* g = nullptr;
    ASSERT_TRUE(d.AddInvenListBox(11007, 15, 257, 37, 37, 6, 4, &g));
    EXPECT_EQ(g->m_nID, 11007);
    EXPECT_EQ(g->m_width, 222);
    EXPECT_EQ(g->m_height, 148);
    EXPECT_TRUE(g->m_bVisible);
    EXPECT_TRUE(g->m_bKeep);
    EXPECT_EQ(d.GetControl(11007, GUI_CONTROL_INVENLISTBOX), g);
}

// Each row spoils one argument, and the last shows that a negative width is refused like a zero. A
// refusal has to clear the out pointer and leave the dialog without a control. The pointer starts
// as a non-null value that is compared but not followed, so a call that leaves it untouched fails
// the test.
TEST(InvenListBox, AddingRefusesASizeOrCountOfZero) {
    struct Case {
        int w, h, columns, rows;
    };
    const Case cases[] = {{0, 37, 6, 4}, {37, 0, 6, 4}, {37, 37, 0, 4}, {37, 37, 6, 0}, {-1, 37, 6, 4}};
    for (const Case& c : cases) {
        CGUIDialog d(11000);
        CGUIInvenListBox* g = reinterpret_cast<CGUIInvenListBox*>(&d);  // overwritten by the call
        EXPECT_FALSE(d.AddInvenListBox(11007, 0, 0, c.w, c.h, c.columns, c.rows, &g)) << c.w << c.h << c.columns << c.rows;
        EXPECT_EQ(g, nullptr);
        EXPECT_EQ(d.GetControlCount(), 0);
    }
}

// The column comes from the widened grid and the row from the cell height. On the box list a
// column is 123 / 3 = 41 pixels wide, so the point (82, 40) lies in column 2 and row 40 / 37 = 1,
// which is cell 1 * 3 + 2 = 5.
TEST(InvenListBox, CellsAtPointsOfTheInventoryAndTheBoxList) {
    Grid inv(11000, 15, 257, 37, 6, 4, 226);
    Grid box(50519, 9, 28, 37, 3, 3, 123);
    struct Case {
        Grid* g;
        int dx, dy, scroll;
        bool cap;
        int cell;
    };
    const Case cases[] = {
        {&inv, 40, 10, 0, true, 1},    // 40 / (226 / 6)
        {&inv, 40, 10, 2, true, 13},   // two rows scrolled away
        {&inv, 0, 0, 0, true, 0},
        {&inv, 36, 36, 0, true, 0},
        {&inv, 37, 37, 0, true, 7},
        {&inv, 222, 0, 0, true, 5},    // the column never passes 5 on a press or move
        {&inv, 222, 0, 0, false, 6},   // the double click's column 6 is the next row's first cell
        {&inv, 225, 147, 0, true, 23},
        {&box, 78, 0, 0, true, 1},     // 78 / 41, although 78 / 37 is 2
        {&box, 82, 40, 0, true, 5},
    };
    for (const Case& c : cases) {
        // The range is set before the position so that a position of 2 lies inside it. Both are
        // set for each case because the two grids are shared, and an earlier scroll would
        // otherwise shift the later cells.
        c.g->grid->m_ScrollBar.SetTrackRange(0, 10);
        c.g->grid->m_ScrollBar.SetTrackPos(c.scroll);
        EXPECT_EQ(c.g->grid->GetCellAtPoint(c.g->Left() + c.dx, c.g->Top() + c.dy, c.cap), c.cell)
            << c.g->grid->m_nID << " " << c.dx << "," << c.dy << " scroll " << c.scroll;
    }
}

// Points outside the selection area give -1. With no border the area ends just before 226 across
// and 148 down, so the left and top edges count and the right and bottom ones do not.
TEST(InvenListBox, TheHitTestCountsOnlyInsideTheSelectionAndSkipsTheGaps) {
    Grid inv(11000, 15, 257, 37, 6, 4, 226);
    const int l = inv.Left(), t = inv.Top();
    EXPECT_EQ(inv.grid->GetCellAtPoint(l - 1, t), -1);
    EXPECT_EQ(inv.grid->GetCellAtPoint(l + 226, t), -1);
    EXPECT_EQ(inv.grid->GetCellAtPoint(l, t + 148), -1);
    // A border of 2 insets the area and leaves the last 4 pixels of each cell a gap.
    inv.grid->m_nBorder = 2;
    // The selection rectangle is recomputed only by this call. Without it the new border would not
    // yet have moved the left edge from l to l + 2.
    inv.grid->UpdateRects();
    EXPECT_EQ(inv.grid->m_rcSelection.left, l + 2);
    // Of the 37 pixels of a cell the offsets 0 to 32 hit and 33 to 36 are the gap, twice the
    // border of 2. The same holds downwards.
    EXPECT_EQ(inv.grid->GetCellAtPoint(l + 2 + 32, t + 2), 0);
    EXPECT_EQ(inv.grid->GetCellAtPoint(l + 2 + 33, t + 2), -1);
    EXPECT_EQ(inv.grid->GetCellAtPoint(l + 2, t + 2 + 33), -1);
    EXPECT_EQ(inv.grid->GetCellAtPoint(l + 1, t + 5), -1);
}

// The box is half open in both directions, so two boxes that share an edge never both contain the
// same point.
TEST(InvenListBox, ContainsPointLeavesOutTheRightAndBottomEdges) {
    Grid inv(11000, 15, 257, 37, 6, 4, 226);
    const RECT& r = inv.grid->m_rcBoundingBox;
    EXPECT_TRUE(inv.grid->ContainsPoint(r.left, r.top));
    EXPECT_TRUE(inv.grid->ContainsPoint(r.right - 1, r.bottom - 1));
    EXPECT_FALSE(inv.grid->ContainsPoint(r.right, r.top));
    EXPECT_FALSE(inv.grid->ContainsPoint(r.left, r.bottom));
}

// The bar stands directly right of the grid, at dialog x 100 + grid x 15 + width 226 = 341, and
// takes the grid's height. Its page is the number of whole rows in that height: 148 / 37 = 4, and
// after the change 74 / 37 = 2.
TEST(InvenListBox, UpdateRectsPlacesTheScrollBarAndItsPage) {
    Grid inv(11000, 15, 257, 37, 6, 4, 226);
    CGUIScrollBar& sb = inv.grid->m_ScrollBar;
    EXPECT_EQ(sb.m_x, 100 + 15 + 226);
    EXPECT_EQ(sb.m_y, 50 + 257);
    EXPECT_EQ(sb.m_width, 16);
    EXPECT_EQ(sb.m_height, 148);
    EXPECT_EQ(sb.GetPageSize(), 4);
    // SetSize alone moves nothing until the next UpdateRects.
    inv.grid->SetSize(226, 74);
    EXPECT_EQ(sb.GetPageSize(), 4);
    EXPECT_EQ(sb.m_height, 148);
    inv.grid->UpdateRects();
    EXPECT_EQ(sb.GetPageSize(), 2);
    EXPECT_EQ(sb.m_height, 74);
}

// The scroll position counts rows, so position 1 with 6 columns starts at cell 6. A cell height of
// 0 gives cell 0 even though the bar still stands at position 1.
TEST(InvenListBox, TheFirstVisibleCellFollowsTheScrollPosition) {
    Grid inv(11000, 15, 257, 37, 6, 4, 226);
    inv.grid->m_ScrollBar.SetTrackRange(0, 12);
    EXPECT_EQ(inv.grid->GetFirstVisibleCell(), 0);
    inv.grid->m_ScrollBar.SetTrackPos(1);
    EXPECT_EQ(inv.grid->GetFirstVisibleCell(), 6);
    inv.grid->m_nCellHeight = 0;
    EXPECT_EQ(inv.grid->GetFirstVisibleCell(), 0);
}

// SelectTab(-1) leaves no button checked, and the lookup then answers -1. The window's id matters
// too: 70712 answers like 11000, but the storage 24000 gives -1 although one of its buttons is
// checked.
TEST(InvenListBox, TheTabIsTheFirstCheckedButtonOfAnInventoryWindow) {
    fixture::ScopedInventoryWindow inv;
    CGUIInvenListBox* g = inv.Grid();
    inv.SelectTab(0);
    EXPECT_EQ(g->GetTabIndex(), 0);
    inv.SelectTab(4);
    EXPECT_EQ(g->GetTabIndex(), 4);
    // The button is checked directly because SelectTab would uncheck tab 4, and the case needs two
    // checked buttons at once.
    inv.Tab(2)->m_bChecked = true;  // two checked: the first wins
    EXPECT_EQ(g->GetTabIndex(), 2);
    inv.SelectTab(-1);
    EXPECT_EQ(g->GetTabIndex(), -1);

    fixture::ScopedInventoryWindow second(70712);
    second.SelectTab(1);
    EXPECT_EQ(second.Grid()->GetTabIndex(), 1);
    // The storage has tab buttons of its own, but no inventory tab.
    fixture::ScopedInventoryWindow storage(24000);
    storage.SelectTab(1);
    EXPECT_EQ(storage.Grid()->GetTabIndex(), -1);
}

// Index 8 is the last one accepted; 9 and -1 answer -1. GetTabExtraRows keeps the low byte and
// reads it as signed, so 0x1FF becomes 0xFF, which is -1, and 0x102 becomes 2. GetUsableExtraRows
// then clamps that to 0 through 8, so 9 becomes 8 and -3 becomes 0.
TEST(InvenListBox, ExtraRowsReadTheLowByteSignedAndAreUsedClamped) {
    CGUIDialog d(11000);
    CGUIInvenListBox g(&d);
    g.m_anTabExtraRows[8] = 3;
    EXPECT_EQ(g.GetTabExtraRows(8), 3);
    EXPECT_EQ(g.GetTabExtraRows(9), -1);
    EXPECT_EQ(g.GetTabExtraRows(-1), -1);
    struct Case {
        int32_t stored;
        int low, usable;
    };
    const Case cases[] = {{0, 0, 0}, {8, 8, 8}, {9, 9, 8}, {0x1FF, -1, 0}, {0x102, 2, 2}, {-3, -3, 0}};
    for (const Case& c : cases) {
        g.m_anTabExtraRows[0] = c.stored;
        EXPECT_EQ(g.GetTabExtraRows(0), c.low) << c.stored;
        EXPECT_EQ(g.GetUsableExtraRows(0), c.usable) << c.stored;
    }
}

}  // namespace
