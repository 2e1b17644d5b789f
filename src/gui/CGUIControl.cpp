/*
 * Gives controls their default behaviour: input is declined, and the screen rectangle is the
 * dialog's position plus the control's own offset. Hover and focus are kept twice, as flags in the
 * control and as one global pointer each; the hover pointer is set here, the focus pointer by the
 * dialog.
 */
#include "gui/CGUIControl.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "gui/MessageBox.h"
#include "gui/GuiEvents.h"

CGUIControl* g_pControlFocus = nullptr;
CGUIControl* g_pControlMouseOver = nullptr;

CGUIControl::CGUIControl(CGUIDialog* dialog) : m_pDialog(dialog) {}
CGUIControl::~CGUIControl() = default;

bool CGUIControl::MsgProc(uint32_t, uintptr_t, intptr_t) { return false; }
bool CGUIControl::HandleKeyboard(uint32_t, uintptr_t, intptr_t) { return false; }
bool CGUIControl::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) { return false; }

void CGUIControl::UpdateRects() {
    if (!m_pDialog) return;
    m_rcBoundingBox.left = m_pDialog->m_x + m_x;
    m_rcBoundingBox.top = m_pDialog->m_y + m_y;
    m_rcBoundingBox.right = m_rcBoundingBox.left + m_width;
    m_rcBoundingBox.bottom = m_rcBoundingBox.top + m_height;
}

void CGUIControl::OnMouseEnter() {
    // The old control leaves first, because OnMouseLeave clears the global; in the other order the
    // new control would be lost.
    if (g_pControlMouseOver) g_pControlMouseOver->OnMouseLeave();
    m_bMouseOver = true;
    g_pControlMouseOver = this;
}

void CGUIControl::OnMouseLeave() {
    m_bMouseOver = false;
    g_pControlMouseOver = nullptr;
    // The tooltip drawer reads what hovered game controls left; leaving any control ends it.
    ResetHoverOnLeave();
    if (g_nHoverSkillId > 0) g_nHoverSkillId = -1;
}

void CGUIControl::OnFocusIn() {
    // While the message box is up the flag stays false, though RequestFocus still records the
    // control, so callers test m_bHasFocus.
    if (g_MessageBoxDialog.m_bVisible) return;
    m_bHasFocus = true;
}

void CGUIControl::OnFocusOut() {
    if (g_pControlMouseOver && g_pControlMouseOver->m_nID == m_nID) {
        g_pControlMouseOver->m_bHasFocus = false;
        g_pControlMouseOver->m_bMouseOver = false;
        g_pControlMouseOver = nullptr;
        return;
    }
    m_bHasFocus = false;
    m_bMouseOver = false;
}

void CGUIControl::SetX(int x) {
    m_x = x;
    UpdateRects();
}
void CGUIControl::SetY(int y) {
    m_y = y;
    UpdateRects();
}
void CGUIControl::SetLocation(int x, int y) {
    m_x = x;
    m_y = y;
    UpdateRects();
}
// Unlike SetLocation this leaves the bounding rectangle alone; a new size reaches it with the next
// UpdateRects.
void CGUIControl::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
}
bool CGUIControl::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }
void CGUIControl::Render() {}
