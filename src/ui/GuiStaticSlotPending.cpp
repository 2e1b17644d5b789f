// TODO(ui): the slot-and-static game code replaces these: the bounded caption copy, the
// picture-and-text drawing of a static and a slot, and their mouse handling.
#include <cstring>

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"

void CGUIStatic::SetText(const char16_t* text) {
    if (!text) {
        m_szText[0] = 0;
        return;
    }
    int n = 0;
    while (n < kTextChars - 1 && text[n]) {
        m_szText[n] = text[n];
        ++n;
    }
    m_szText[n] = 0;
}

bool CGUIStatic::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) { return false; }

void CGUIStatic::Render() {
    if (m_pSprite && m_pDialog) m_pSprite->Draw(m_nButtonState, m_pDialog->m_x + m_x, m_pDialog->m_y + m_y);
}

bool CGUISlot::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) { return false; }

void CGUISlot::Render() {
    if (m_pSprite && m_pDialog) m_pSprite->Draw(0, m_pDialog->m_x + m_x, m_pDialog->m_y + m_y);
}
