#pragma once
// The frame the single-column and personal-shop list boxes share: rows of one height over a
// text area, an embedded vertical scroll bar at the right, a selection and a row under the
// mouse, and the list of heap items the control owns.
#include <cstdint>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGrowableArray.h"
#include "gui/ListLayout.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

template <class Item>
class CGUIRowList : public CGUIControl {
public:
    explicit CGUIRowList(CGUIDialog* dialog) : CGUIControl(dialog), m_ScrollBar(dialog) {}
    ~CGUIRowList() override { RemoveAllItems(); }

    void UpdateRects() override {
        CGUIControl::UpdateRects();
        LayoutInsetList({m_rcBoundingBox, m_nSBWidth, m_nBorder, m_nMargin, m_cRowInset, m_height, m_nItemHeight},
                        m_rcSelection, m_rcText, m_ScrollBar);
    }
    void OnMouseLeave() override {
        m_bMouseOver = false;
        g_pControlMouseOver = nullptr;
        m_ScrollBar.OnMouseLeave();
    }
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    bool OnInit() { return m_pDialog ? m_pDialog->InitControl(&m_ScrollBar) : false; }

    // The placement every dialog adder gives a new list; false when the scroll bar cannot be registered.
    bool Setup(int id, int x, int y, int itemWidth, int itemHeight, int rows, bool keep) {
        m_nID = id;
        SetLocation(x, y);
        m_nItemWidth = itemWidth;
        m_nItemHeight = itemHeight;
        m_nRows = rows;
        SetSize(itemWidth, itemHeight * rows);
        m_bKeep = keep;
        m_bVisible = true;
        return OnInit();
    }

    Item* GetItem(int index) {
        return index >= 0 && index < m_Items.GetSize() ? m_Items.GetAt(index) : nullptr;
    }
    int GetSize() const { return m_Items.GetSize(); }
    void RemoveItem(int index) {
        if (index < 0 || index >= m_Items.GetSize()) return;
        delete m_Items.GetAt(index);
        m_Items.Remove(index);
        m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
        if (m_nSelected >= m_Items.GetSize()) m_nSelected = m_Items.GetSize() - 1;
    }
    void SelectItem(int index) {
        const int n = m_Items.GetSize();
        if (n == 0) return;
        m_nSelected = index < 0 ? 0 : (index >= n ? n - 1 : index);
    }
    void RemoveAllItems() {
        for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
        m_Items.RemoveAll();
        m_nSelected = m_nMouseOver = -1;
        m_ScrollBar.SetTrackRange(0, 1);
    }

    RECT m_rcText{0, 0, 0, 0};
    RECT m_rcSelection{0, 0, 0, 0};
    CGUIScrollBar m_ScrollBar;
    int32_t m_nBorder = 0;
    int32_t m_nMargin = 0;
    int32_t m_nSBWidth = 0;
    int32_t m_nItemWidth = 0;
    int32_t m_nItemHeight = 0;
    int32_t m_nRows = 0;
    int32_t m_nSelected = -1;
    int32_t m_nMouseOver = -1;
    int8_t m_cRowInset = 0;
    CGrowableArray<Item*> m_Items;

protected:
    // The routing both lists share: focus on a press, the scroll bar first, then moves and
    // presses to the list's own rules; a release marks the selected item clicked.
    bool RouteMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
        if (!m_bVisible) return false;
        if (msg == plat::WM_LBUTTONDOWN && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
        if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
        switch (msg) {
        case plat::WM_MOUSEMOVE:
            if (ContainsPoint(x, y)) OnMouseEnter();
            return RowMove(msg, x, y, wp, lp);
        case plat::WM_LBUTTONDOWN:
        case plat::WM_LBUTTONDBLCLK:
            return RowPress(msg, x, y);
        case plat::WM_LBUTTONUP:
            if (m_nSelected != -1 && m_nSelected < m_Items.GetSize()) m_Items.GetAt(m_nSelected)->bClicked = 1;
            return true;
        case plat::WM_MOUSEWHEEL:
            ScrollByWheel(m_ScrollBar, wp);
            return true;
        default:
            return false;
        }
    }
    virtual bool RowMove(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) = 0;
    virtual bool RowPress(uint32_t msg, int x, int y) = 0;

    // Appends or inserts an item the caller allocated; the list owns it on success.
    int32_t Place(int index, Item* item) {
        if (!item) return kE_OUTOFMEMORY;
        const int32_t hr = index < 0 ? m_Items.Add(item) : m_Items.Insert(index, item);
        if (hr < 0) {
            delete item;
            return hr;
        }
        m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
        return kS_OK;
    }
    // The row under a point inside the selection area: its index (or -1) and its rectangle.
    int RowAt(int x, int y, RECT& row) const {
        if (m_Items.GetSize() == 0 || !PtInRect(m_rcSelection, x, y) || m_nItemHeight == 0) return -1;
        const int first = m_ScrollBar.GetTrackPos();
        const int index = (y - m_rcText.top + m_nBorder + m_cRowInset) / m_nItemHeight + first;
        // One row past the page is accepted.
        if (index < first || index >= m_Items.GetSize() || index > first + m_ScrollBar.GetPageSize()) return -1;
        row = m_rcText;
        const int dy = (index - first) * m_nItemHeight + m_nBorder;
        row.top += dy;
        row.bottom += dy;
        return index;
    }
    // Visits the rows from the first visible one while they fit; draw(index, rect) returns
    // whether the row took its place (a skipped item moves nothing).
    template <class Draw>
    void VisitRows(Draw draw) {
        RECT r = m_rcText;
        r.bottom = r.top + m_nItemHeight;
        for (int i = m_ScrollBar.GetTrackPos();
             i < m_Items.GetSize() && r.bottom <= m_rcText.bottom + m_nRows + m_cRowInset; ++i) {
            if (draw(i, r)) {
                r.top += m_nItemHeight;
                r.bottom += m_nItemHeight;
            }
        }
    }
    // The page size recomputed at the first drawing of any list of the class.
    void FitPageOnce(bool& done) {
        if (done) return;
        done = true;
        const int h = m_rcBoundingBox.bottom - m_rcBoundingBox.top;
        m_ScrollBar.SetPageSize(m_nItemHeight ? h / m_nItemHeight : h);
    }
    void RenderScrollBar() {
        if (m_ScrollBar.m_bShowThumb && RectHeight(m_ScrollBar.m_rcThumb) > 7 && m_ScrollBar.m_height > 35) m_ScrollBar.Render();
    }
};
