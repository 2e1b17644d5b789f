// The grid's drawing.
#include "gui/CGUIInvenListBox.h"

void CGUIInvenListBox::Render() {
    if (!m_bVisible) return;
}
