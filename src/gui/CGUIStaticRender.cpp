// The static's frame drawing and the selected row value of the skill-learning list's statics.
// A static uses a mouse message only where the game gives its id a rule.
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"

bool CGUIStatic::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    return g_GuiGameHooks.staticMouse && g_GuiGameHooks.staticMouse(*this, msg, x, y, wp, lp);
}

void CGUIStatic::Render() {
    // The game draws the ids it knows (their values, their captions, or nothing at all); any
    // other static shows its sprite's frame and never its text.
    const bool drawn = g_GuiGameHooks.drawStatic && g_GuiGameHooks.drawStatic(*this);
    if (!drawn && m_pSprite && m_pDialog) m_pSprite->Draw(m_nButtonState, m_pDialog->m_x + m_x, m_pDialog->m_y + m_y);
    // Whatever this static queued is drawn now, in the font current at this moment, before the
    // next control draws; an early end of a drawing still comes here.
    if (g_pFontManager) g_pFontManager->Flush();
}

void CGUIStatic::DrawSelectedRowValue() {
    if (!m_pDialog || !g_pFontManager || !s_pfnSelectedRowValue) return;
    char16_t text[kRowValueChars] = {};
    if (!s_pfnSelectedRowValue(*this, text, kRowValueChars) || !text[0]) return;
    text[kRowValueChars - 1] = 0;
    const uint32_t style = (m_nID == 30040 || m_nID == 30041) ? 0x10001u : 0x11001u;
    SelectFontSlot(0);
    g_pFontManager->DrawTextEx(m_pDialog->m_x + m_x, m_pDialog->m_y + m_y, static_cast<float>(m_width), 15.0f, text,
                               style, 1.0f, 0xFFFFFFFFu, false, false, false);
    SelectFontSlot(0);
}
