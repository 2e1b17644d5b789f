#pragma once
// The layout shared by the lists whose rows sit a row inset in from the top and bottom of their
// text area: selection and text rectangles inside the bounding box, and the scroll bar at its
// right edge with a page of whole rows.
#include <cstdint>

#include "platform/WinRect.h"

class CGUIScrollBar;

struct InsetListLayout {
    RECT box;            // the control's bounding box, screen coordinates
    int sbWidth;         // scroll bar width
    int border, margin;  // selection border and text margin
    int rowInset;        // rows start this far below the text top
    int height;          // the control's height
    int itemHeight;      // one row; 0 gives the scroll bar no page
};

void LayoutInsetList(const InsetListLayout& in, RECT& selection, RECT& text, CGUIScrollBar& bar);

// The layout of the lists whose selection area is inset by a border on all four sides: the text
// area narrowed by the margin at the left and right, the scroll bar at the right edge and a page
// of (height + text offset) / row height rows.
struct BorderedListLayout {
    RECT box;
    int sbWidth, border, margin;
    int height;
    int textOffsetY;
    int itemHeight;  // 0 leaves the page as it was
};
void LayoutBorderedList(const BorderedListLayout& in, RECT& selection, RECT& text, CGUIScrollBar& bar);

// The wheel over a list: -(delta / 120) notches of the system's lines each, the delta being the
// signed high word of wParam.
void ScrollByWheel(CGUIScrollBar& bar, uintptr_t wp);
