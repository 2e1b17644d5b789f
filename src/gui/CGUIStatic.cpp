#include "gui/CGUIStatic.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIButton.h"
#include "media/text/jFontManager.h"

CGUIStatic::CGUIStatic(CGUIDialog* dialog) : CGUIControl(dialog) { m_nType = GUI_CONTROL_STATIC; }
CGUIStatic::~CGUIStatic() = default;

bool CGUIStatic::SetTextAutoSize(const char16_t* text) {
    SetText(text);
    if (!text) return true;
    const int w = g_pFontManager ? g_pFontManager->GetTextWidth(m_szText) : 0;
    const int limit = (m_pDialog ? m_pDialog->m_width : 0) - 40;
    // A dialog 40 pixels wide or narrower has no wrap width: the caption stays one line.
    if (limit <= 0 || w < limit) SetSize(w, 15);
    else SetSize(limit, 15 * (w / limit + 1));
    return true;
}

void CGUIStatic::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    g_bButtonHintHover = false;
    if (m_nButtonState != 0) m_nButtonState = 1;
}

bool CGUIStatic::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }

CGUISlot::CGUISlot(CGUIDialog* dialog) : CGUIControl(dialog) { m_nType = GUI_CONTROL_SLOT; }
CGUISlot::~CGUISlot() = default;
bool CGUISlot::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }
