// The static's picture-and-caption drawing and the selected row value of the skill-learning list's
// statics. A static takes no mouse: the windows that own them read the presses.
#include <cstring>

#include "media/text/FontSlots.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"

bool CGUIStatic::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) { return false; }

void CGUIStatic::Render() {
    // A static the game draws by its id queues its text, which is drawn before the next control.
    if (g_GuiGameHooks.drawStatic && g_GuiGameHooks.drawStatic(*this)) {
        if (g_pFontManager) g_pFontManager->Flush();
        return;
    }
    if (m_pSprite && m_pDialog) m_pSprite->Draw(m_nButtonState, m_pDialog->m_x + m_x, m_pDialog->m_y + m_y);
    // The caption (the message box's text): wrapped at the width, centred on the dialog and in the band.
    if (!m_szText[0] || !m_pDialog || !g_pFontManager || m_width <= 0) return;
    SelectGuiFontSlot(1);
    char mb[1024] = {};
    WideToAnsi(mb, m_szText, g_nCodePage, sizeof mb);
    const CGUIDialog& d = *m_pDialog;
    const int y = g_pFontManager->GetWrappedTextCentreY(mb, jTextRect{d.m_x, d.m_y, d.m_width, d.m_height},
                                                        static_cast<float>(m_width), m_nTextTop, m_nTextBottom);
    g_pFontManager->DrawTextExA(d.m_x + d.m_width / 2, y, static_cast<float>(m_width),
                                static_cast<float>(g_pFontManager->GetFontHeight()), mb, kTextDraw | kTextCentre, 1.0f,
                                m_dwTextColor, false, false, false);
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
