/*
 * Routes mouse input to dialogs and draws them, with the order of m_Dialogs serving as both
 * stacking order and hit priority. MsgProc decodes the message and hands moves to MouseMove and
 * presses to Press, while releases go to g_pDialogActive, which a press sets. A press that
 * activates a foreground dialog moves it to the end of the list, so the next OnRender draws it
 * over the others. Background dialogs see a move or a press only when no foreground dialog has
 * claimed it.
 */
#include "gui/CGUIManager.h"

#include "core/jWinApp.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiGameHooks.h"
#include "platform/WinCodes.h"
#include "gui/GuiEvents.h"

using namespace plat;

CGUIManager g_GUIManager;
CGUIDialog* g_pDialogActive = nullptr;

namespace {
constexpr uint32_t kLastMouseMessage = 522;

// The 16-bit half must be sign-extended: 0xFFFF has to become -1, not 65535, for a point just left
// of the origin.
int SignedLo(intptr_t lp) { return static_cast<int16_t>(plat::win::LoWord(static_cast<uintptr_t>(lp))); }
int SignedHi(intptr_t lp) { return static_cast<int16_t>(plat::win::HiWord(static_cast<uintptr_t>(lp))); }

bool ManagerShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

// Windows' SubtractRect: the result is a only cut by b when b covers a full side band.
RECT SubtractRect(const RECT& a, const RECT& b) {
    // With a = {0,0,100,50}, b = {0,0,100,20} spans the full width and leaves {0,20,100,50}. A b
    // of {40,10,60,20} spans neither direction, so a comes back whole.
    RECT r = a;
    const bool coversX = b.left <= a.left && b.right >= a.right;
    const bool coversY = b.top <= a.top && b.bottom >= a.bottom;
    if (coversX && coversY) return RECT{0, 0, 0, 0};
    if (coversX) {
        if (b.top <= a.top && b.bottom > a.top) r.top = b.bottom;
        else if (b.bottom >= a.bottom && b.top < a.bottom) r.bottom = b.top;
    } else if (coversY) {
        if (b.left <= a.left && b.right > a.left) r.left = b.right;
        else if (b.right >= a.right && b.left < a.right) r.right = b.left;
    }
    return r;
}
RECT IntersectRect(const RECT& a, const RECT& b) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    // Rectangles that only touch count as disjoint and give the all-zero rectangle, which contains
    // no point.
    if (r.left >= r.right || r.top >= r.bottom) return RECT{0, 0, 0, 0};
    return r;
}
bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Which dialogs a press may activate while a modal window is up.
bool MayActivate(const CGUIDialog& d) {
    // The tests run in priority order and the first that matches decides. 70712 alone restricts
    // presses to itself and 70692, but it stops restricting once 70000 is also shown.
    if (ManagerShown(70692) || (ManagerShown(70712) && !ManagerShown(70000))) return d.m_nID == 70712 || d.m_nID == 70692;
    if (ManagerShown(70773)) return d.m_nID == 70773;
    // The lottery's results window, then its main window, keep the mouse to themselves.
    if (ManagerShown(70836)) return d.m_nID == 70836;
    if (ManagerShown(70852)) return d.m_nID == 70836 || d.m_nID == 70852;
    return true;
}

// Must run before g_pDialogActive is replaced, because it compares the new dialog with the old
// active one.
void ActiveOtherLosesFocus(const CGUIDialog& d) {
    if (g_pDialogActive && g_pDialogActive->m_nID != d.m_nID) CGUIDialog::ClearFocus();
}

void AppMouse(int& x, int& y) {
    x = g_pWinApp ? g_pWinApp->m_nMouseX : 0;
    y = g_pWinApp ? g_pWinApp->m_nMouseY : 0;
}
}  // namespace

CGUIManager::~CGUIManager() {
    // Only the global instance raises the flag; destroying another manager leaves it alone.
    if (this == &g_GUIManager) s_bGone = true;
}

void CGUIManager::OnRender() {
    // Background entries get OnRender whatever their m_bVisible says, unlike the foreground ones
    // below.
    for (int i = 0; i < m_BackgroundDialogs.GetSize(); ++i)
        if (CGUIDialog* d = m_BackgroundDialogs[i]) d->OnRender();
    for (int i = 0; i < m_Dialogs.GetSize();) {
        CGUIDialog* d = m_Dialogs[i];
        if (!d || !d->m_bVisible) {
            ++i;
            continue;
        }
        // The test for the last place stops a focused dialog from being moved again and again. For
        // [A, B, C] with B focused, the list becomes [A, C, B] and i stays at 1, so C is drawn
        // next and B last.
        if (d->m_bFocus && i != m_Dialogs.GetSize() - 1) {
            if (CGUIDialog* top = Topmost()) top->OnFocusOut();
            m_Dialogs.Remove(i);
            m_Dialogs.Add(d);
            continue;  // the moved dialog is drawn when the walk reaches the end
        }
        d->OnRender();
        ++i;
    }
}

bool CGUIManager::MsgProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    // While input is locked or the hook reports it taken, the message is reported as handled and
    // no dialog sees it.
    if (g_bInterfaceLock || (g_GuiGameHooks.inputTaken && g_GuiGameHooks.inputTaken())) return true;
    if (msg < WM_MOUSEMOVE || msg > kLastMouseMessage) return false;
    const int x = SignedLo(lp), y = SignedHi(lp);
    switch (msg) {
    case WM_MOUSEMOVE:
        return MouseMove(wnd, msg, wp, lp, x, y);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        Press(wnd, msg, wp, lp, x, y);
        return false;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // A release follows the dialog that took the press, even if the pointer has since moved
        // off it.
        if (g_pDialogActive && g_pDialogActive->m_bVisible && g_pDialogActive->m_bFocus) {
            g_pDialogActive->MsgProc(wnd, msg, wp, lp);
            // Dialog 800000 shares its focus: if it is still shown and focused after the release,
            // the visible ones of 70891 and 800018 are marked focused too.
            if (g_pDialogActive->m_nID == 800000 && g_pDialogActive->m_bVisible && g_pDialogActive->m_bFocus) {
                for (int id : {70891, 800018})
                    if (CGUIDialog* d = FindGameDialog(id); d && d->m_bVisible) d->m_bFocus = true;
            }
        }
        return false;
    case WM_MOUSEWHEEL: {
        // In Win32 a wheel message carries screen coordinates in lp, unlike the other mouse
        // messages, so the position comes from g_pWinApp instead.
        int mx = 0, my = 0;
        AppMouse(mx, my);
        // The hovered control's dialog gets the wheel, whether or not it is the active one. Only
        // with nothing hovered does a focused combo box receive it.
        if (CGUIControl* over = g_pControlMouseOver) {
            if (over->m_pDialog) over->m_pDialog->MsgProc(wnd, msg, wp, lp);
            // The scroll may have deleted or moved what was hovered: refresh at the mouse.
            if (g_pControlMouseOver == over) over->HandleMouse(WM_MOUSEMOVE, mx, my, wp, lp);
        } else if (g_pDialogActive && g_pDialogActive->m_bVisible && IsComboBoxControl(g_pControlFocus)) {
            g_pControlFocus->HandleMouse(WM_MOUSEWHEEL, mx, my, wp, lp);
        }
        return false;
    }
    default:
        return false;
    }
}

bool CGUIManager::MouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    // The old hover is ended before routing, so a control entered by this same move is not cleared
    // afterwards.
    if (g_pControlMouseOver && !g_pControlMouseOver->ContainsPoint(x, y)) g_pControlMouseOver->OnMouseLeave();
    // Must precede routing: it undoes the temporary check, so re-entering the same button reads
    // its real state rather than the one hovering gave it.
    ReleaseHoveredRadio();
    // During a chat resize the foreground dialogs get no move; only the chat's rectangles are
    // refreshed and its control 20012 follows the mouse.
    if (g_bChatResizing) {
        if (CGUIDialog* chat = FindGameDialog(20000)) {
            for (int i = 0; i < chat->GetControlCount(); ++i)
                if (CGUIControl* c = chat->GetControlAt(i)) c->UpdateRects();
            if (CGUIControl* handle = chat->GetControl(20012, GUI_CONTROL_BUTTON))
                handle->HandleMouse(WM_MOUSEMOVE, x, y, wp, lp);
        }
    } else {
        bool overDialog = false;
        CGUIDialog* top = Topmost();
        if (top && top->m_bVisible) {
            top->MsgProc(wnd, msg, wp, lp);
            overDialog = top->ContainsPoint(x, y);
        }
        // Lower dialogs are searched only when the topmost one has no control at the point. This
        // lets a control that shows beside a covering dialog still react to hovering.
        if (!top || !top->GetControlAtPoint(x, y)) {
            const int n = m_Dialogs.GetSize();
            for (int i = 0; i < n - 1; ++i) {
                CGUIDialog* d = m_Dialogs[i];
                if (!d || !d->m_bVisible) continue;
                if (d->ContainsPoint(x, y)) overDialog = true;
                CGUIControl* c = d->GetControlAtPoint(x, y);
                if (!c || c->m_nType == GUI_CONTROL_RADIOBUTTON) continue;
                // part is what remains of the control after each dialog above cuts it. For a box
                // {0,0,100,50} under a dialog {50,-10,200,60}, part shrinks to {0,0,50,50}, so x =
                // 30 hovers and x = 70 does not.
                RECT part = c->m_rcBoundingBox, overlap{0, 0, 0, 0};
                for (int j = i + 1; j < n; ++j) {
                    CGUIDialog* above = m_Dialogs[j];
                    if (!above || !above->m_bVisible) continue;
                    part = SubtractRect(part, above->m_rcBoundingBox);
                    // Covers the case SubtractRect leaves uncut. A dialog {60,30,200,200} over a
                    // corner of {0,0,100,50} gives the overlap {60,30,100,50}, and a point in
                    // there belongs to the dialog above.
                    overlap = IntersectRect(part, above->m_rcBoundingBox);
                    if (IsEmpty(part) || PtInRect(overlap, x, y)) break;
                }
                if (PtInRect(part, x, y) && !PtInRect(overlap, x, y)) {
                    g_pControlMouseOver = c;
                    c->HandleMouse(WM_MOUSEMOVE, x, y, wp, lp);
                    break;
                }
            }
        }
        // Being over a visible foreground dialog blocks the background ones even if no control was
        // hit.
        if (overDialog) return false;
    }
    // A hidden background dialog over the point has its say, but it does not hide the shown
    // one under it: the skill bar's switch lies under the hidden last submenu of the menu bar,
    // and would otherwise never be under the mouse.
    for (int i = m_BackgroundDialogs.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = m_BackgroundDialogs[i];
        if (d && d->ContainsPoint(x, y)) {
            d->MsgProc(wnd, msg, wp, lp);
            if (d->m_bVisible) break;
        }
    }
    return false;
}

void CGUIManager::Press(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    // Pressing outside the active dialog drops the control focus first, even if no other dialog is
    // hit.
    if (g_pDialogActive && !g_pDialogActive->ContainsPoint(x, y)) {
        CGUIDialog::ClearFocus();
        g_pDialogActive = nullptr;
    }
    bool activated = false;
    // Walks from the topmost dialog down. A dialog that MayActivate refuses still becomes
    // g_pDialogActive, but it is not raised and the search continues below it.
    for (int i = m_Dialogs.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = m_Dialogs[i];
        if (!d) continue;
        if (d->m_bVisible && d->ContainsPoint(x, y)) {
            // The focus marks of the whole foreground list are cleared before OnFocusIn, so an
            // earlier holder does not keep its mark and get raised by OnRender.
            for (int k = 0; k < m_Dialogs.GetSize(); ++k)
                if (m_Dialogs[k]) m_Dialogs[k]->m_bFocus = false;
            ActiveOtherLosesFocus(*d);
            g_pDialogActive = d;
            if (!MayActivate(*d)) continue;
            d->OnFocusIn();
            // Changing the list inside the loop is acceptable only because the loop ends right
            // after.
            m_Dialogs.Remove(i);
            m_Dialogs.Add(d);
            activated = true;
            break;
        }
        if (d->m_bFocus) CGUIDialog::ClearFocus();
    }
    // Runs after the reordering, so Topmost() is the dialog just activated and it handles the
    // press that raised it.
    if (CGUIDialog* top = Topmost(); top && top->m_bVisible && top->m_bFocus) top->MsgProc(wnd, msg, wp, lp);
    if (activated) return;

    for (int i = m_BackgroundDialogs.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = m_BackgroundDialogs[i];
        if (!d) continue;
        if (d->m_bVisible && d->ContainsPoint(x, y)) {
            ActiveOtherLosesFocus(*d);
            g_pDialogActive = d;
            d->OnFocusIn();
            d->MsgProc(wnd, msg, wp, lp);
            break;
        }
        if (d->m_bFocus) {
            CGUIDialog::ClearFocus();
            // The chat window also has to leave its input state when a press lands elsewhere,
            // hence the extra focus-out and the hook.
            if (d->m_nID == 20000) {
                d->OnFocusOut();
                if (g_GuiGameHooks.resetChatInput) g_GuiGameHooks.resetChatInput();
            }
        }
    }

    // Reached only when no foreground dialog was activated. A press outside popup 22000 hides it,
    // except on button 22001 of dialog 22100, where its visibility is left alone here.
    if (CGUIDialog* popup = FindGameDialog(22000); popup && popup->m_bVisible && !popup->ContainsPoint(x, y)) {
        CGUIDialog* hud = FindGameDialog(22100);
        CGUIControl* opener = hud ? hud->GetControl(22001, GUI_CONTROL_BUTTON) : nullptr;
        if (!opener || !opener->ContainsPoint(x, y)) popup->SetVisible(false);
    }
    // Button 29527 is fired by position alone, without passing through the control's own mouse
    // handling.
    if (CGUIDialog* guide = FindGameDialog(29526); guide && guide->m_bVisible) {
        if (CGUIControl* b = guide->GetControl(29527, GUI_CONTROL_BUTTON); b && b->ContainsPoint(x, y))
            guide->SendEvent(EVENT_BUTTON_CLICKED, true, b);
    }
    if (msg == WM_RBUTTONDOWN && ManagerShown(18621)) BuffIconPress(wnd, wp, lp);
}

void CGUIManager::BuffIconPress(plat::win::Wnd wnd, uintptr_t wp, intptr_t lp) {
    int mx = 0, my = 0;
    AppMouse(mx, my);
    if (CGUIDialog* second = FindGameDialog(18609)) {
        for (int k = 0; k < second->GetControlCount(); ++k) {
            // Cells run leftwards in steps of 32: for k = 2 the cell spans m_x - 59 up to, but not
            // including, m_x - 27. Neighbours touch without overlapping.
            const int left = second->m_x - 32 * k + 5, top = second->m_y;
            if (second->GetControlAt(k) && mx >= left && mx < left + 32 && my >= top && my < top + 30)
                second->MsgProc(wnd, WM_RBUTTONDOWN, wp, lp);
        }
    }
    CGUIDialog* bar = FindGameDialog(18621);
    if (!bar) return;
    int chosen = 0;
    for (int id = 18622; id <= 18648; ++id) {
        if (!bar->FindControl(id)) continue;
        // Ids fill rows of 12, going left and then up. Id 18635 gives k = 13, so c = 1 and r = 1:
        // x from m_x - 29 to m_x - 1 and y from m_y - 32 to m_y - 4. The cells are disjoint, so a
        // point matches at most one id.
        const int k = id - 18622, c = k % 12, r = k / 12;
        const int left = bar->m_x + 3 - 32 * c, right = left + (c == 0 ? 30 : 28);
        const int top = bar->m_y - 32 * r, bottom = top + (r == 0 ? 30 : 28);
        if (mx < left || mx >= right || my < top || my >= bottom) continue;
        chosen = id;
        if (id == 18648) break;
    }
    if (chosen && g_GuiGameHooks.offerBuffCancel) g_GuiGameHooks.offerBuffCancel(chosen, mx, my);
}
