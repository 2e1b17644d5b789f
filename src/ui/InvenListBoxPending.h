#pragma once
// TODO(ui): the inventory list control (type 12: 11007 of the inventory windows, 70931, 50527,
// 71612) replaces this; these are the fields the inventory lookups and the dialog routing read.
#include <cstdint>

#include "gui/CGUIControl.h"
#include "gui/CGUIScrollBar.h"

class CGUIInvenListBox : public CGUIControl {
public:
    explicit CGUIInvenListBox(CGUIDialog* dialog = nullptr) : CGUIControl(dialog), m_ScrollBar(dialog) {
        m_nType = GUI_CONTROL_INVENLISTBOX;
    }
    CGUIScrollBar* GetScrollBar() override { return &m_ScrollBar; }
    uint8_t m_abExtCount[10] = {};  // extension count of pages 1-9 (index = page)
    int32_t m_nReservedSlot = -1;   // the slot of page 5 the control keeps back, -1 when none
    int32_t m_nHandlingSlot = -1;   // the page-2 slot whose item the control is handling
    int32_t m_nCellWidth = 0, m_nCellHeight = 0, m_nColumns = 0, m_nRows = 0;
    int32_t m_nSBWidth = 0;
    uint8_t m_byTopOffset = 0;  // 0 or 37
    bool m_bDrag = false;
    CGUIScrollBar m_ScrollBar;
    // The item records the list shows (list 50527: seven rows of three); item id first.
    int32_t m_anShownItem[21] = {};
};

// The built control, or null while the inventory window does not exist.
extern CGUIInvenListBox* g_pInvenListBox;
