/*
 * Splits a list's bounding box into a selection area, a text area and a scroll bar strip on the
 * right, and turns wheel messages into scrolling. The two layouts differ in which sides the border
 * narrows and in what is added to the height before the page is counted.
 */
#include "gui/ListLayout.h"

#include "gui/CGUIScrollBar.h"
#include "platform/Window.h"

void LayoutInsetList(const InsetListLayout& in, RECT& selection, RECT& text, CGUIScrollBar& bar) {
    selection = in.box;
    selection.right -= in.sbWidth;
    // Copied before the border is applied, so the text's top and bottom are inset from the box
    // itself, not from the selection.
    text = selection;
    selection.top += in.border;
    selection.bottom -= in.border;
    text.left += in.margin;
    text.right -= in.margin;
    text.top += in.rowInset;
    text.bottom -= in.rowInset;
    // The scroll bar takes screen coordinates: its rectangles meet the mouse points as they come.
    bar.SetLocation(in.box.right - in.sbWidth, in.box.top);
    bar.SetSize(in.sbWidth, in.height);
    bar.UpdateRects();
    // Integer division keeps whole rows: a box 100 high with inset 5 and rows of 15 gives 105 / 15
    // = 7. The test also prevents a division by zero.
    if (in.itemHeight > 0) bar.SetPageSize((in.box.bottom - in.box.top + in.rowInset) / in.itemHeight);
}

void LayoutBorderedList(const BorderedListLayout& in, RECT& selection, RECT& text, CGUIScrollBar& bar) {
    selection = in.box;
    selection.right -= in.sbWidth;
    selection.left += in.border;
    selection.top += in.border;
    selection.right -= in.border;
    selection.bottom -= in.border;
    // Copied after the border is applied, so here the text area lies inside it on all four sides.
    text = selection;
    text.left += in.margin;
    text.right -= in.margin;
    bar.SetLocation(in.box.right - in.sbWidth, in.box.top);
    bar.SetSize(in.sbWidth, in.height);
    bar.UpdateRects();
    if (in.itemHeight > 0) bar.SetPageSize((in.box.bottom - in.box.top + in.textOffsetY) / in.itemHeight);
}

void ScrollByWheel(CGUIScrollBar& bar, uintptr_t wp) {
    // The cast to 16 bits restores the sign: 0xFF88 becomes -120.
    const int delta = static_cast<int16_t>(plat::win::HiWord(wp));
    // A delta of 120 with 3 lines scrolls by -3, and -120 by 3. A delta smaller than 120 either
    // way divides to 0.
    bar.Scroll(-(delta / 120) * plat::win::WheelScrollLines());
}
