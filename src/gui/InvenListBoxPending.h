#pragma once
// TODO(gui): the inventory list control (control 11007 of the inventory window) replaces this;
// these are the fields the inventory lookups read.
#include <cstdint>

class CGUIInvenListBox {
public:
    uint8_t m_abExtCount[10] = {};  // extension count of pages 1-9 (index = page)
    int32_t m_nReservedSlot = -1;   // the slot of page 5 the control keeps back, -1 when none
    int32_t m_nHandlingSlot = -1;   // the page-2 slot whose item the control is handling
};

// The built control, or null while the inventory window does not exist.
extern CGUIInvenListBox* g_pInvenListBox;
