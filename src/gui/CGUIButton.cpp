/*
 * Turns mouse messages into the button's hover and pressed state and into its click event. A press
 * inside sets m_bPressed; moving off clears it, so a later release does nothing. A release inside
 * runs the release rule, then the click hook, then sends the event to the dialog.
 */
#include "gui/CGUIButton.h"

#include "core/jWinApp.h"
#include "media/misc/CSystemMsg.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "platform/WinCodes.h"

using namespace plat;

bool g_bButtonHintHover = false;
int g_nChatResizeAccum = 0;
bool g_bChatResizing = false;
bool g_bChatAreaPressed = false;

CGUIButton::CGUIButton(CGUIDialog* dialog) : CGUIStatic(nullptr) {
    m_pDialog = dialog;
    m_nType = GUI_CONTROL_BUTTON;
}
CGUIButton::~CGUIButton() = default;

void CGUIButton::OnMouseLeave() {
    m_bMouseOver = false;
    m_bPressed = false;
    g_pControlMouseOver = nullptr;
    g_bButtonHintHover = false;
}

bool CGUIButton::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y); }

bool CGUIButton::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    const bool inside = ContainsPoint(x, y);
    switch (msg) {
    case WM_MOUSEMOVE:
        if (g_pControlMouseOver) g_pControlMouseOver->m_bHasFocus = false;
        // While the chat window is being resized the mouse may run off the button, so the press is
        // kept and the drag rule goes on receiving moves.
        if (!inside && !g_bChatResizing) {
            m_bPressed = false;
            m_nState = 0;
            g_bButtonHintHover = false;
            OnMouseLeave();
            return false;
        }
        if (!m_bPressed && !g_bChatResizing) {
            OnMouseEnter();
            if (m_nID == 29001) g_bButtonHintHover = true;
            return true;
        }
        if (const ButtonDragRule* r = FindButtonDragRule(m_nID)) r->hook(*this);
        return false;
    case WM_LBUTTONDOWN:
        g_nChatResizeAccum = 0;
        if (!inside) return false;
        m_bPressed = true;
        if (!m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
        // A press rule returns before m_nState becomes 2, so the hook decides the state; focus has
        // already been requested.
        if (const ButtonPressRule* r = FindButtonPressRule(m_nID)) {
            r->hook(*this);
            return true;
        }
        m_nState = 2;
        return true;
    case WM_LBUTTONUP: {
        g_nChatResizeAccum = 0;
        if (!m_bPressed) return false;
        // Cleared before any hook or event runs, so they see the button as released.
        m_bPressed = false;
        // Released outside: the message is consumed without a click.
        if (!inside) return true;
        OnMouseEnter();
        ButtonAfter after = ButtonAfter::Event;
        if (const ButtonReleaseRule* r = FindButtonReleaseRule(m_nID)) after = r->hook(*this, wp, lp);
        if (after == ButtonAfter::FalseNoEvent) return false;
        if (after == ButtonAfter::TrueNoEvent) return true;
        RunButtonClickHook(*this);
        if (m_pDialog) m_pDialog->SendEvent(EVENT_BUTTON_CLICKED, true, this);
        return true;
    }
    default:
        return false;
    }
}
