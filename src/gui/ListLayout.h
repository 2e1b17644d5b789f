#pragma once
// The layout shared by the lists whose rows sit a row inset in from the top and bottom of their
// text area: selection and text rectangles inside the bounding box, and the scroll bar at its
// right edge with a page of whole rows.
#include "platform/WinRect.h"

class CGUIDialog;
class CGUIScrollBar;

struct InsetListLayout {
    RECT box;            // the control's bounding box, screen coordinates
    int sbWidth;         // scroll bar width
    int border, margin;  // selection border and text margin
    int rowInset;        // rows start this far below the text top
    int height;          // the control's height
    int itemHeight;      // one row; 0 gives the scroll bar no page
};

void LayoutInsetList(const InsetListLayout& in, const CGUIDialog* dialog, RECT& selection, RECT& text,
                     CGUIScrollBar& bar);
