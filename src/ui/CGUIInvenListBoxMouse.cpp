// The grid's mouse handler.
#include "gui/CGUIInvenListBox.h"

bool CGUIInvenListBox::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) {
    if (!m_bVisible) return false;
    return false;
}
