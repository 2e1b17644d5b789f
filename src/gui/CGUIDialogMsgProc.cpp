// The dialog's window-message handler: caption drag with snapping, keyboard to the focus
// control, mouse to the control under the point, hover upkeep and the per-dialog mouse rules.
#include <cstdlib>

#include "core/SceneIndex.h"
#include "core/ScreenSize.h"
#include "core/jWinApp.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiIdSets.h"
#include "platform/WinCodes.h"
#include "gui/GuiEvents.h"

using namespace plat;

// Turns one window message into dialog movement, control calls and focus changes, in a fixed
// order: the game's key hook, the caption drag, then the focus control for keys or the control
// under the point for the mouse. A caption press sets the drag flag and still travels on, while
// later moves are used up by the drag if the dialog can move. DragTo starts from the position the
// previous move left, settles the snapping, and only then applies the new delta. Drag flags,
// collected snap distance, focus and hover are globals, so handling one dialog changes what the
// next one sees.
bool g_bDialogDrag = false;
bool g_bLayoutDrag = false;
// Pixels dragged while a snap held the dialog still, not yet added to its position. ReleaseSnapX
// and ReleaseSnapY pay them out in one step.
int g_nSnapAccumX = 0, g_nSnapAccumY = 0;

namespace {
// Serves as catch band, release threshold and vertical jump. The catch tests are strict, so a
// dialog 15 pixels from an edge is free, and a release moves it by at least 16. Changing one use
// alone could let a freed dialog be caught again at once.
constexpr int kSnap = 15;
constexpr int kLayoutDialog = 19400;

// Dialogs that never move, and dialogs that move clamped without snapping.
constexpr GuiIdRange kFixedDialogs[] = {{19000, 19000}, {19100, 19100}, {20000, 20000}, {20100, 20101},
                                        {20150, 20150}, {21000, 21000}, {22100, 22100}, {29000, 29000},
                                        {29050, 29053}};
constexpr GuiIdRange kUnsnappedDialogs[] = {{31000, 31000}, {50501, 50501}, {70000, 70000}, {70100, 70100},
                                            {70135, 70135}, {70146, 70146}, {71654, 71654}};

// The 16-bit cast keeps the sign: a low word of 0xFFF6 gives -10, not 65526.
int MsgSignedLo(intptr_t lp) { return static_cast<int16_t>(plat::win::LoWord(static_cast<uintptr_t>(lp))); }
int MsgSignedHi(intptr_t lp) { return static_cast<int16_t>(plat::win::HiWord(static_cast<uintptr_t>(lp))); }

bool DialogShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

// WM_KEYUP is not in the list, so a key release skips HandleKeyboard and reaches the focus control
// through the non-mouse branch of MsgProc.
bool IsKeyboardMessage(uint32_t m) {
    return m == WM_KEY_229 || m == WM_KEYDOWN || m == WM_CHAR || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP ||
           m == WM_IME_COMPOSITION || m == WM_IME_NOTIFY;
}
// The range covers moves and the left and right buttons; the wheel's code lies beyond it and needs
// its own test.
bool IsMouseMessage(uint32_t m) { return (m >= WM_MOUSEMOVE && m <= WM_RBUTTONUP) || m == WM_MOUSEWHEEL; }

// The dialogs touch vertically when one's top or bottom lies within the other's height.
bool TouchVertically(const CGUIDialog& d, const CGUIDialog& o) {
    // Only the edges of d are tested, so the argument order matters: d spanning 0 to 500 against o
    // spanning 100 to 200 gives false, the reverse gives true.
    auto within = [&](int v) { return v >= o.m_y && v <= o.m_y + o.m_height; };
    return within(d.m_y) || within(d.m_y + d.m_height);
}
bool TouchHorizontally(const CGUIDialog& d, const CGUIDialog& o) {
    auto within = [&](int v) { return v >= o.m_x && v <= o.m_x + o.m_width; };
    return within(d.m_x) || within(d.m_x + d.m_width);
}

// Releases a collected horizontal snap once it passed the threshold; true when released.
bool ReleaseSnapX(CGUIDialog& d) {
    // With moves of 6 the sum grows 6, 12, 18; the next call finds 18 above 15, moves the dialog
    // by 18 at once and frees it.
    if (std::abs(g_nSnapAccumX) <= kSnap) return false;
    d.m_x += g_nSnapAccumX;
    g_nSnapAccumX = 0;
    d.m_bSnapX = false;
    return true;
}
bool ReleaseSnapY(CGUIDialog& d) {
    if (std::abs(g_nSnapAccumY) <= kSnap) return false;
    d.m_y += g_nSnapAccumY;
    g_nSnapAccumY = 0;
    d.m_bSnapY = false;
    return true;
}

// The horizontal rule while snapped: release or collect dx.
void SnappedStepX(CGUIDialog& d, int dx) {
    if (!ReleaseSnapX(d)) g_nSnapAccumX += dx;
}
// The vertical rule while snapped: release, jump off when the mouse left the caption strip, or collect dy.
void SnappedStepY(CGUIDialog& d, int mouseY, int dy) {
    if (ReleaseSnapY(d)) return;
    if (mouseY < d.m_y || mouseY > d.m_y + d.m_nCaptionHeight) {
        // A jump of exactly 15 puts the dialog just outside the strict catch band: held at 0 it
        // goes to 15, which the next move no longer catches.
        d.m_y += mouseY < d.m_y ? -kSnap : kSnap;
        d.m_bSnapY = false;
        g_nSnapAccumY = 0;
        return;
    }
    g_nSnapAccumY += dy;
}

// The last mouse position the application object keeps (the one before the current move).
void PreviousMouse(int& x, int& y) {
    x = g_pWinApp ? g_pWinApp->m_nPrevMouseX : 0;
    y = g_pWinApp ? g_pWinApp->m_nPrevMouseY : 0;
}

// A negative value becomes 0 first; then anything past the far limit is held there.
int ClampToScreen(int v, int hi) {
    // The order decides the result for a dialog larger than the screen: width 1000 on 800 gives hi
    // = -200, so 0 becomes -200 and the far edge stays flush.
    if (v < 0) v = 0;
    return v > hi ? hi : v;
}

void ReleaseButtonFocus(CGUIControl* c) {
    // The control must be a CGUIButton because of the cast below; both callers test m_nType first.
    // g_pControlFocus is left for the caller to clear.
    c->m_nState = 0;
    static_cast<CGUIButton*>(c)->m_bPressed = false;
}

void HidePocketInfoOnMove(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    if (!DialogShown(11000)) return;
    if (CGUIDialog* pocket = FindGameDialog(19028); pocket && pocket->m_bVisible) pocket->SetVisible(false);
}

bool AlbumOpen() { return g_GuiGameHooks.albumOpen && g_GuiGameHooks.albumOpen(); }
void AlbumMouse(int id, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (g_GuiGameHooks.albumMouse) g_GuiGameHooks.albumMouse(id, msg, wp, lp);
}

void HintBoxes10000(CGUIDialog& d, int x, int y) {
    CGUIControl* shown = nullptr;
    // All four are hidden on each pass and at most the first hit is shown again, so two hints
    // never stay up together. The hit area is a fixed 33 by 16 whatever the control's own size.
    for (int id = 10026; id <= 10029; ++id) {
        CGUIControl* c = d.GetControl(id, GUI_CONTROL_STATIC);
        if (!c) continue;
        c->m_bVisible = false;
        const int left = d.m_x + c->m_x, top = d.m_y + c->m_y;
        if (!shown && x >= left && x < left + 33 && y >= top && y < top + 16) shown = c;
    }
    if (shown) shown->m_bVisible = true;
}

// Mouse move with no control under the point.
void HoverRules(CGUIDialog& d, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if ((d.m_nID == 18020 || d.m_nID == 18029 || DialogShown(18020)) && g_GuiGameHooks.soulPanelMouse)
        g_GuiGameHooks.soulPanelMouse(d.m_nID, msg, wp, lp);
    if ((d.m_nID == 70521 && AlbumOpen()) || d.m_nID == 18000)
        AlbumMouse(d.m_nID, msg, wp, lp);
    if (d.m_nID == 10000) HintBoxes10000(d, x, y);
    if (d.ContainsPoint(x, y)) {
        // For 11000 and 50512 the hover info survives while any control has focus; the other
        // dialogs drop it as soon as the point is on their bare surface.
        if (d.m_nID != 11000 && d.m_nID != 50512) {
            if (g_pControlMouseOver && !g_pControlMouseOver->ContainsPoint(x, y)) g_pControlMouseOver->OnMouseLeave();
            g_HoverInfo.Reset();
        } else if (!g_pControlFocus) {
            g_HoverInfo.Reset();
        }
    } else {
        g_HoverInfo.Reset();
        g_nHoverSkillId = -1;
    }
}

void PressOutsideControls(CGUIDialog& d, int x, int y, uintptr_t wp, intptr_t lp) {
    if (AlbumOpen()) {
        AlbumMouse(d.m_nID, WM_LBUTTONDOWN, wp, lp);
        return;
    }
    // Buttons and list boxes lose the focus whichever dialog owns them; other controls lose it
    // only when they belong to this dialog. A button gets its state reset here instead of an
    // OnFocusOut call.
    if (CGUIControl* f = g_pControlFocus) {
        if (f->m_nType == GUI_CONTROL_BUTTON) {
            ReleaseButtonFocus(f);
            g_pControlFocus = nullptr;
        } else if (IsListBoxControl(f)) {
            ResetListBoxDrag(f);
            f->OnFocusOut();
            g_pControlFocus = nullptr;
        } else if (f->m_pDialog == &d) {
            f->OnFocusOut();
            g_pControlFocus = nullptr;
        }
    }
    // Runs after the focus has been settled, and is told whether the press fell inside the dialog
    // or beyond it.
    if (g_GuiGameHooks.pressOutsideControls) g_GuiGameHooks.pressOutsideControls(&d, x, y, d.ContainsPoint(x, y));
}
}  // namespace

CGUIControl* CGUIDialog::OnMouseMove(int x, int y) {
    CGUIControl* c = GetControlAtPoint(x, y);
    if (c && c != g_pControlMouseOver) {
        c->OnMouseEnter();
        if (g_bMapModeNoHover && g_pControlMouseOver) g_pControlMouseOver->m_bMouseOver = false;
    }
    return c;
}

// A true result means the message was used up here. An ordinary mouse move ends in false even when
// a control handled it; only a drag, a focused combo box or the key hook turns it into true.
bool CGUIDialog::MsgProc(plat::win::Wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    const int x = MsgSignedLo(lp), y = MsgSignedHi(lp);

    // Asked before everything else and for every kind of message; when it answers true, not even
    // the drag flags change.
    if (g_GuiGameHooks.dialogKey && g_GuiGameHooks.dialogKey(msg, wp)) return true;

    // Caption drag.
    if (msg == WM_LBUTTONDOWN && x >= m_x && x < m_x + m_width && y >= m_y && y < m_y + m_nCaptionHeight) {
        // The layout dialog must be visible to start a drag, and sets a second flag so that its
        // release saves the settings. The press is not consumed, so a control lying in the caption
        // strip still receives it.
        if (m_nID != kLayoutDialog) {
            g_bDialogDrag = true;
        } else if (m_bVisible) {
            g_bDialogDrag = true;
            g_bLayoutDrag = true;
        }
    } else if (msg == WM_LBUTTONUP && g_bDialogDrag) {
        g_bDialogDrag = false;
        if (m_nID == kLayoutDialog && g_bLayoutDrag) {
            g_bLayoutDrag = false;
            WriteInterfaceSettings();
        }
    } else if (msg == WM_MOUSEMOVE && g_bDialogDrag && !InIdSet(m_nID, kFixedDialogs)) {
        int px = 0, py = 0;
        PreviousMouse(px, py);
        const int dx = x - px, dy = y - py;
        // These dialogs skip DragTo entirely, so neither edges nor neighbours hold them and no
        // distance is collected.
        if (InIdSet(m_nID, kUnsnappedDialogs)) {
            m_x = ClampToScreen(m_x + dx, GetScreenWidth() - m_width);
            m_y = ClampToScreen(m_y + dy, GetScreenHeight() - m_height);
            UpdateRects();
        } else {
            DragTo(x, y, dx, dy);
        }
        // Stops here so that controls get no hover or move handling while the dialog travels under
        // the mouse.
        return true;
    }

    if (IsKeyboardMessage(msg)) {
        CGUIControl* f = g_pControlFocus;
        if (!f || f->m_pDialog != this) return false;
        // HandleKeyboard has the first chance; MsgProc of the control sees only what it declined.
        if (f->HandleKeyboard(msg, wp, lp)) return true;
        return f->MsgProc(msg, wp, lp);
    }
    if (!IsMouseMessage(msg)) {
        CGUIControl* f = g_pControlFocus;
        return f && f->m_pDialog == this && f->MsgProc(msg, wp, lp);
    }

    // Mouse preliminaries.
    if (msg == WM_LBUTTONDOWN) {
        // A press takes the focus flag away while any of these three is shown, the same dialogs
        // that the drawing code puts on a dimmed screen. The pair 33000 and 70000, both shown,
        // overrides that.
        m_bFocus = !(DialogShown(70712) || DialogShown(70692) || DialogShown(70773));
        if (DialogShown(33000) && DialogShown(70000)) m_bFocus = true;
    }
    // A focused combo box receives these messages before any hit test and whichever dialog owns
    // it, so points outside its own area reach it too.
    if (IsComboBoxControl(g_pControlFocus) &&
        (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_MOUSEWHEEL)) {
        g_pControlFocus->HandleMouse(msg, x, y, wp, lp);
        return true;
    }
    // The old control must be told before the hit test below replaces g_pControlMouseOver.
    if (msg == WM_MOUSEMOVE && g_pControlMouseOver && !g_pControlMouseOver->ContainsPoint(x, y))
        g_pControlMouseOver->OnMouseLeave();
    if (g_GuiGameHooks.dialogMouseUpkeep) g_GuiGameHooks.dialogMouseUpkeep(this, msg, x, y, wp, lp);

    if (CGUIControl* c = GetControlAtPoint(x, y)) {
        // Pressed state is dropped from a focused button once the mouse acts on another control,
        // though the button keeps the focus pointer.
        if (g_pControlFocus && g_pControlFocus != c && g_pControlFocus->m_nType == GUI_CONTROL_BUTTON)
            ReleaseButtonFocus(g_pControlFocus);
        g_pControlMouseOver = c;
        c->HandleMouse(msg, x, y, wp, lp);
        if (m_nID == 18000) AlbumMouse(18000, msg, wp, lp);
    } else {
        switch (msg) {
        case WM_LBUTTONDOWN:
            if (AlbumOpen()) {
                AlbumMouse(m_nID, WM_LBUTTONDOWN, wp, lp);
                return true;
            }
            PressOutsideControls(*this, x, y, wp, lp);
            break;
        case WM_MOUSEMOVE:
            HoverRules(*this, msg, x, y, wp, lp);
            break;
        case WM_MOUSEWHEEL:
            if (CGUIControl* over = g_pControlMouseOver; over && over->m_pDialog == this) {
                if (CGUIScrollBar* bar = over->GetScrollBar()) {
                    // The high word is signed, 120 per notch. One notch towards the user is -120,
                    // which with 3 lines per notch scrolls by +3; a delta below 120 either way
                    // divides to 0 and scrolls nothing.
                    const int delta = static_cast<int16_t>(plat::win::HiWord(wp));
                    bar->Scroll(-(delta / 120) * plat::win::WheelScrollLines());
                }
            }
            break;
        case WM_RBUTTONDOWN:
            if (m_nID == 70521 && AlbumOpen()) AlbumMouse(m_nID, msg, wp, lp);
            break;
        default:
            break;
        }
    }
    if (g_GuiGameHooks.dialogMouseRestore) g_GuiGameHooks.dialogMouseRestore(this);

    if (msg == WM_MOUSEMOVE) {
        OnMouseMove(x, y);
        return false;
    }
    if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP) {
        // While 33000 is open, each button release hands the focus back to its edit box 33002.
        if (CGUIDialog* drop = FindGameDialog(33000); drop && drop->m_bVisible)
            if (CGUIControl* edit = drop->GetControl(33002, GUI_CONTROL_EDITBOX)) drop->RequestFocus(edit);
    }
    // The focus is read only now because the handlers and RequestFocus above may have moved it.
    CGUIControl* f = g_pControlFocus;
    return f && f->m_pDialog == this && f->MsgProc(msg, wp, lp);
}

// Snapping is judged before dx and dy are added, so a catch shows one move late: at x 18 a dx of
// -8 leaves 10, and the next move pulls 10 to 0 and collects its own dx. A release skips the catch
// tests of that axis for this call.
void CGUIDialog::DragTo(int, int mouseY, int dx, int dy) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    const int others = list.GetSize() - 1;

    // Horizontal check.
    if (m_bSnapX) {
        if (!ReleaseSnapX(*this)) {
            for (int i = 0; i < others; ++i) {
                CGUIDialog* o = list[i];
                if (!o || !o->m_bVisible || o == this) continue;
                // While held sideways, a top edge less than 15 below a neighbour's is aligned with
                // it: 108 against 100 becomes 100. The vertical check then starts out snapped.
                if (m_y > o->m_y && m_y < o->m_y + kSnap) {
                    m_y = o->m_y;
                    m_bSnapY = true;
                }
            }
        }
    } else if (m_x > 0 && m_x < kSnap) {
        m_x = 0;
        m_bSnapX = true;
    } else if (W - kSnap < m_x + m_width && m_x + m_width < W) {
        // On a screen 1024 wide, a dialog 200 wide at 815 ends at 1015, past 1009, and moves to
        // 824.
        m_x = W - m_width;
        m_bSnapX = true;
    } else {
        for (int i = 0; i < others; ++i) {
            CGUIDialog* o = list[i];
            if (!o || !o->m_bVisible || o == this) continue;
            const int R = o->m_x + o->m_width;
            // An exact touch does not count as a catch. The loop goes on after a hit, so a later
            // dialog in the list is compared with the adjusted position and can move it again.
            if (R < m_x && m_x < R + kSnap && TouchVertically(*this, *o)) {
                m_x = R;
            } else if (o->m_x - kSnap < m_x + m_width && m_x + m_width < o->m_x && TouchVertically(*this, *o)) {
                m_x = o->m_x - m_width;
            } else {
                continue;
            }
            m_bSnapX = true;
            g_nSnapAccumX = 0;
        }
    }

    // Vertical check.
    if (m_bSnapY) {
        if (!ReleaseSnapY(*this)) {
            for (int i = 0; i < others; ++i) {
                CGUIDialog* o = list[i];
                if (!o || !o->m_bVisible || o == this) continue;
                if (o->m_x - kSnap < m_x && m_x < o->m_x + kSnap && m_x != o->m_x) {
                    m_x = o->m_x;
                    m_bSnapX = true;
                }
            }
        }
    } else if (m_y > 0 && m_y < kSnap) {
        m_y = 0;
        m_bSnapY = true;
    } else if (H - kSnap < m_y + m_height && m_y + m_height < H) {
        m_y = H - m_height;
        m_bSnapY = true;
    } else {
        for (int i = 0; i < others; ++i) {
            CGUIDialog* o = list[i];
            if (!o || !o->m_bVisible || o == this) continue;
            const int B = o->m_y + o->m_height;
            if (B < m_y && m_y < B + kSnap && TouchHorizontally(*this, *o)) {
                m_y = B;
            } else if (o->m_y - kSnap < m_y + m_height && m_y + m_height < o->m_y && TouchHorizontally(*this, *o)) {
                m_y = o->m_y - m_height;
            } else {
                continue;
            }
            m_bSnapY = true;
        }
    }

    // Uses the snap flags as the checks left them, before the steps below can release an axis.
    if (!m_bSnapX && !m_bSnapY) HidePocketInfoOnMove(dx, dy);

    // Apply the movement.
    if (!m_bSnapX && !m_bSnapY) {
        m_x += dx;
        m_y += dy;
    } else if (m_bSnapX && !m_bSnapY) {
        SnappedStepX(*this, dx);
        m_y += dy;
    } else if (!m_bSnapX && m_bSnapY) {
        SnappedStepY(*this, mouseY, dy);
        m_x += dx;
    } else {
        SnappedStepX(*this, dx);
        SnappedStepY(*this, mouseY, dy);
    }

    // Clamp to the screen.
    if (m_y < 0) m_y = 0;
    else if (m_y + m_height > H) m_y = H - m_height;
    if (m_x < 0) m_x = 0;
    else if (m_x + m_width > W) m_x = W - m_width;
    // ContainsPoint reads m_rcBoundingBox, not m_x and m_y, so the rectangles are refreshed once
    // the position is final.
    UpdateRects();
}
