#include "gui/ListLayout.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "platform/Window.h"

void LayoutInsetList(const InsetListLayout& in, const CGUIDialog* dialog, RECT& selection, RECT& text,
                     CGUIScrollBar& bar) {
    selection = in.box;
    selection.right -= in.sbWidth;
    text = selection;
    selection.top += in.border;
    selection.bottom -= in.border;
    text.left += in.margin;
    text.right -= in.margin;
    text.top += in.rowInset;
    text.bottom -= in.rowInset;
    // The scroll bar is placed relative to its dialog.
    const int dx = dialog ? dialog->m_x : 0, dy = dialog ? dialog->m_y : 0;
    bar.SetLocation(in.box.right - in.sbWidth - dx, in.box.top - dy);
    bar.SetSize(in.sbWidth, in.height);
    bar.UpdateRects();
    if (in.itemHeight > 0) bar.SetPageSize((in.box.bottom - in.box.top + in.rowInset) / in.itemHeight);
}

void LayoutBorderedList(const BorderedListLayout& in, const CGUIDialog* dialog, RECT& selection, RECT& text,
                        CGUIScrollBar& bar) {
    selection = in.box;
    selection.right -= in.sbWidth;
    selection.left += in.border;
    selection.top += in.border;
    selection.right -= in.border;
    selection.bottom -= in.border;
    text = selection;
    text.left += in.margin;
    text.right -= in.margin;
    const int dx = dialog ? dialog->m_x : 0, dy = dialog ? dialog->m_y : 0;
    bar.SetLocation(in.box.right - in.sbWidth - dx, in.box.top - dy);
    bar.SetSize(in.sbWidth, in.height);
    bar.UpdateRects();
    if (in.itemHeight > 0) bar.SetPageSize((in.box.bottom - in.box.top + in.textOffsetY) / in.itemHeight);
}

void ScrollByWheel(CGUIScrollBar& bar, uintptr_t wp) {
    const int delta = static_cast<int16_t>(plat::win::HiWord(wp));
    bar.Scroll(-(delta / 120) * plat::win::WheelScrollLines());
}
