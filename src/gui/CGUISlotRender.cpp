// The slot's drawing: the game draws a slot by its id; any other slot shows its sprite's first frame.
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jSprite.h"

void CGUISlot::Render() {
    if (g_GuiGameHooks.drawSlot && g_GuiGameHooks.drawSlot(*this)) return;
    if (m_pSprite && m_pDialog) m_pSprite->Draw(0, m_pDialog->m_x + m_x, m_pDialog->m_y + m_y);
}
