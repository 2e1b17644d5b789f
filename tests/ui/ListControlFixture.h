#pragma once
// What the list-control tests share: a list as the dialog builders make it (scroll-bar width 16,
// margin 10, rows of 22, a text offset of 2) in a dialog of the harness, and rows of texts.
#include <initializer_list>
#include <string>

#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "support/GuiHarness.h"

namespace fixture {

class ListControlTest : public GuiHarness {
protected:
    static constexpr int kRow = 22;

    // A list at (10, 20) of the dialog, w x h, with the given columns of widths.
    CGUIListControl* MakeList(CGUIDialog* d, int id, std::initializer_list<int> widths, int w = 200, int h = 110,
                              uint32_t style = 0) {
        CGUIListControl* l = nullptr;
        EXPECT_TRUE(d->AddListControl(id, 10, 20, w, h, static_cast<int>(widths.size()), nullptr, 0, style, &l));
        if (!l) return nullptr;
        int k = 0;
        for (int width : widths) l->SetColumnWidth(k++, width);
        l->m_nSBWidth = 16;
        l->m_nMargin = 10;
        l->m_nItemHeight = kRow;
        l->m_cTextOffsetY = 2;
        l->UpdateRects();
        return l;
    }
    CGUIListControl* MakeList(int dialogId, int id, std::initializer_list<int> widths, int w = 200, int h = 110,
                              uint32_t style = 0) {
        return MakeList(MakeDialog(dialogId, 100, 100, 400, 300), id, widths, w, h, style);
    }
    static void AddRows(CGUIListControl* l, std::initializer_list<const char16_t*> firsts, uint32_t colour = 0xFFFFFFFFu) {
        for (const char16_t* t : firsts) l->AddItem(t, colour, 0, 0);
    }
    // The screen point inside row `row` counted from the list's first visible one.
    static int RowY(const CGUIListControl* l, int row) { return l->m_rcText.top + row * l->m_nItemHeight + 5; }
    static int RowX(const CGUIListControl* l) { return l->m_rcText.left + 5; }
};

}  // namespace fixture
