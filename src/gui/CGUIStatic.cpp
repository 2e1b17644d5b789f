/*
 * Keeps the text of statics in their fixed buffers, sizes captions to the dialog and records what
 * a slot shows. The text setters all go through CopyCut, which bounds and terminates the copy. The
 * slot setters build on one another, each adding a field to the one before.
 */
#include "gui/CGUIStatic.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIButton.h"
#include "media/text/jFontManager.h"

CGUIStatic::RowValueFiller CGUIStatic::s_pfnSelectedRowValue = nullptr;

CGUIStatic::CGUIStatic(CGUIDialog* dialog) : CGUIControl(dialog) { m_nType = GUI_CONTROL_STATIC; }
CGUIStatic::~CGUIStatic() = default;

void CGUIStatic::CopyCut(char16_t* out, size_t cap, const char16_t* text) {
    if (!out || cap == 0) return;
    size_t n = 0;
    // Stopping at n + 1 leaves room for the terminator: a cap of 4 keeps "hel" of "hello".
    while (text && n + 1 < cap && text[n]) {
        out[n] = text[n];
        ++n;
    }
    out[n] = 0;
}

bool CGUIStatic::SetText(const char16_t* text) {
    CopyCut(m_szText, kTextChars, text);
    return true;
}

void CGUIStatic::SetTextInBand(int top, int bottom, const char16_t* text) {
    m_nTextTop = top;
    m_nTextBottom = bottom;
    SetText(text);
}

bool CGUIStatic::SetTextAutoSize(const char16_t* text) {
    CopyCut(m_szText, kAutoSizeChars, text);
    // Null empties the caption but leaves the control's size as it was.
    if (!text) return true;
    const int w = g_pFontManager ? g_pFontManager->GetTextWidth(m_szText) : 0;
    // In a dialog 240 wide the limit is 200, so a 450-pixel caption gets 450 / 200 + 1 = 3 lines,
    // a size of 200 by 45.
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
    // State 0 is left alone, so leaving a static whose button look is off doesn't switch it on.
    if (m_nButtonState != 0) m_nButtonState = 1;
}

bool CGUIStatic::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }

CGUISlot::CGUISlot(CGUIDialog* dialog) : CGUIControl(dialog) { m_nType = GUI_CONTROL_SLOT; }
CGUISlot::~CGUISlot() = default;
bool CGUISlot::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }

void CGUISlot::SetSlot(int id, int page, int index) {
    m_nShownId = id;
    m_nSourcePage = page;
    m_nSourceIndex = index;
}

void CGUISlot::SetSlotWithCount(int id, int page, int index, int count) {
    SetSlot(id, page, index);
    m_nCount = count;
}

void CGUISlot::SetSlotEx(int id, int page, int index, int count, bool enabled) {
    SetSlotWithCount(id, page, index, count);
    m_bCountFlag = enabled;
}
