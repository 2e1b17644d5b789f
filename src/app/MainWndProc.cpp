/*
 * Routes the main window's messages to the current scene, the dialogs and the network connections.
 * MainWndProc sorts by message and uses the platform's default handler where a case does not end
 * the message itself. Key presses, IME messages and mouse input for the scene pass IsInputGated
 * first, which depends on the scene phase and the message box. Socket notices carry the event in
 * the low word of lp and the error in the high word. Mouse position, Alt flag and drag state are
 * kept between messages, so several cases build on an earlier message.
 */
#include "app/MainWndProc.h"

#include <cstdio>
#include <string>

#include "core/QuitFlag.h"
#include "app/SceneDriver.h"
#include "app/ShellRecords.h"
#include "core/jWinApp.h"
#include "core/CMonitorWnd.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "features/CashShop.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CIMEInput.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CMessengerServer.h"
#include "platform/WinCodes.h"
#include "scenes/Scenes.h"
#include "core/ScreenSize.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "core/CLog.h"
#include "core/MainThreadCall.h"
#include "tables/StringTbl.h"

using namespace plat;
using plat::win::Wnd;

int g_bMouseButtonDown = 0;
// While this is set, key presses are dropped, so Alt combinations reach neither the scene nor a
// dialog.
bool g_bAltDown = false;
int g_nDisconnectCode = 0;

namespace {

constexpr intptr_t kAltKeyLParam = 0x20380001;

intptr_t Default(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) { return win::DefProc(wnd, msg, wp, lp); }

bool IsAltKey(uintptr_t wp, intptr_t lp) { return wp == static_cast<uintptr_t>(VK_MENU) || lp == kAltKeyLParam; }

// A missing text gives an empty string instead of null, so a notice built on it still shows its
// number.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

// "%s[<number>]" of text 100032: the number tells where the connection failed.
void DisconnectNotice(int number, int x = 0, int y = 0) {
    std::u16string text = Text(100032) + u"[";
    for (char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
    text += u"]";
    ShowMessageBox(text, 31103, 1, x, y, 0, 0, 0.0f, 0.0f, -1);
}

// The request has to go out before Close, which ends the connection it travels on.
void CloseMessenger() {
    g_MessengerServer.SendReq3208();
    g_MessengerServer.Close();
}

// Only passes the message on; it does not show anything. Null is allowed. Visibility is read at
// the moment of the call, so a dialog opened by an earlier handler of the same message gets that
// message too.
void ShowIfVisible(CGUIDialog* d, Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (d && d->IsVisible()) d->MsgProc(wnd, msg, wp, lp);
}

// A press or release inside the shown message box is the box's alone: the scene beneath took it
// too, and the trade question's button emptied the quick slot under it.
bool MessageBoxHolds(intptr_t lp) {
    const CGUIDialog& box = g_MessageBoxDialog;
    if (!box.IsVisible()) return false;
    // The coordinates are signed 16-bit values: with the mouse captured, a point left of or above
    // the window is negative, and read unsigned, -5 would become 65531. The right and bottom edges
    // lie outside: a box at x 300 with width 200 holds 300 to 499.
    const int x = static_cast<int16_t>(win::LoWord(static_cast<uintptr_t>(lp)));
    const int y = static_cast<int16_t>(win::HiWord(static_cast<uintptr_t>(lp)));
    return x >= box.m_x && x < box.m_x + box.m_width && y >= box.m_y && y < box.m_y + box.m_height;
}

// The two-player board game's window, while that game object exists.
CGUIDialog* BoardGameDialog() { return g_pVLKeeper ? &g_pVLKeeper->m_DuelDialog : nullptr; }

// Hands a key or IME message to the receivers of the current scene number, in a fixed order.
// Several of them can get the same message. The result is 0 in every case, and the callers return
// it, so the default handler does not run for what comes here.
intptr_t KeyboardRouting(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!IsInputGated()) return 0;
    CMyChapter* scene = CurrentScene();
    switch (g_nScene.load()) {
    case 1:
        if (CGUIDialog* login = GetLoginDialog()) login->MsgProc(wnd, msg, wp, lp);
        ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        break;
    case 2:
        if (scene) scene->OnKeyDown(wnd, msg, wp, lp);
        ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        break;
    case 3:
        if (scene) scene->OnKeyDown(wnd, msg, wp, lp);
        if (CGUIDialog* create = GetCharCreateDialog()) create->MsgProc(wnd, msg, wp, lp);
        ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        break;
    case 5: {
        if (scene) scene->OnKeyDown(wnd, msg, wp, lp);
        CGUIDialog* top = g_GUIManager.Topmost();
        CGUIDialog* board = BoardGameDialog();
        // The topmost dialog must also have the focus. The board game's window is left out because
        // it gets the message at the end of this list and would otherwise get it twice.
        if (top && top->IsVisible() && top->m_bFocus && top != board) top->MsgProc(wnd, msg, wp, lp);
        if (CGUIDialog* chat = FindGameDialog(20000)) chat->MsgProc(wnd, msg, wp, lp);
        ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        ShowIfVisible(FindGameDialog(70100), wnd, msg, wp, lp);
        ShowIfVisible(FindGameDialog(70937), wnd, msg, wp, lp);
        ShowIfVisible(FindGameDialog(70135), wnd, msg, wp, lp);
        ShowIfVisible(board, wnd, msg, wp, lp);
        break;
    }
    default:
        break;
    }
    return 0;
}

// In scene 1 Escape ends the game, unless g_bAutoRelogin is set. Otherwise it works only while
// m_bMapFlag is set, and toggles dialog 29501.
void EscapeKey() {
    if (g_nScene.load() == 1 && !g_bAutoRelogin.load()) {
        SetGameExit(1);
        return;
    }
    if (!g_FieldServer.m_bMapFlag) return;
    CGUIDialog* menu = FindGameDialog(29501);
    if (menu) menu->SetVisible(!menu->IsVisible());
    // Focus is taken from the topmost dialog first. That can be the menu itself once it is shown,
    // so the menu's own flag has to be set after this.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    if (menu) menu->m_bFocus = true;
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav");
}

bool QuietClose() { return g_MessageBoxDialog.IsVisible(); }
int ReconnectAllowance() {
    const CashShop* shop = GetCashShop();
    return shop && shop->IsPayPageOpen() ? 1 : 0;
}

void FieldNotification(uintptr_t socket, intptr_t lp) {
    // A notification of a socket that is no longer the field connection (one queued before a
    // quit or a return to character select closed it) speaks of a game that is over: acted on,
    // its close would end the connection that replaced it.
    const int current = g_FieldServer.GetSocket();
    if (current < 0 || static_cast<uintptr_t>(current) != socket) return;
    // What the shell decides when the server ends the game: a box already up keeps it quiet.
    if (!g_FieldServerHooks.dispatch) RegisterFieldServerHooks();
    g_FieldServerHooks.quietClose = QuietClose;
    g_FieldServerHooks.reconnectAllowance = ReconnectAllowance;
    // The shell keeps its own copy of the code: a path that sets none leaves it as it was.
    g_nFieldErrorCode = g_nDisconnectCode;
    g_FieldServer.OnSocketEvent(win::LoWord(static_cast<uintptr_t>(lp)), win::HiWord(static_cast<uintptr_t>(lp)));
    g_nDisconnectCode = g_nFieldErrorCode;
}

void MessengerNotification(uintptr_t socket, intptr_t lp) {
    // As for the field: a notice of a socket that is no longer the messenger connection (the
    // connect thread opens a new one after a loss) speaks of the old one, and its close or error
    // would end the connection that replaced it.
    const int current = g_MessengerServer.GetSocket();
    if (current < 0 || static_cast<uintptr_t>(current) != socket) return;
    uint16_t event = win::LoWord(static_cast<uintptr_t>(lp));
    uint16_t error = win::HiWord(static_cast<uintptr_t>(lp));
    if (error > 0) {
        g_MessengerServer.Close();
        return;
    }
    if (event == FD_READ) {
        g_MessengerServer.Receive();
    } else if (event == FD_WRITE) {
        g_MessengerServer.OnWritable();
    } else if (event == FD_CLOSE) {
        g_MessengerServer.OnServerClose();
    }
}

// Returns true when the notification was handled (otherwise the default runs).
bool SocketNotification(uint32_t msg, uintptr_t wp, intptr_t lp) {
    uint16_t event = win::LoWord(static_cast<uintptr_t>(lp));
    uint16_t error = win::HiWord(static_cast<uintptr_t>(lp));
    switch (msg) {
    case WM_SOCKET_CHANNEL:
        // The error is tested before the event, so a failed read closes the connection instead of
        // receiving. In the notice numbers the last digit is 1 for an error and 2 for a close: 111
        // and 112 here, 121 and 122 for character select.
        if (error > 0) {
            g_ChannelServer.Close();
            DisconnectNotice(111);
        } else if (event == FD_READ) {
            g_ChannelServer.Receive();
        } else if (event == FD_CLOSE) {
            g_ChannelServer.Close();
            DisconnectNotice(112);
        } else {
            return false;
        }
        return true;
    case WM_SOCKET_CHARSEL:
        if (error > 0) {
            g_CharSelServer.Close();
            DisconnectNotice(121);
        } else if (event == FD_READ) {
            g_CharSelServer.Receive();
            g_CharSelServer.ProcessPackets();
        } else if (event == FD_CLOSE) {
            g_CharSelServer.Close();
            DisconnectNotice(122);
        } else {
            return false;
        }
        return true;
    case WM_SOCKET_FIELD:
        // Only errors, reads and closes go further; an FD_CONNECT without error is left to the
        // default handler. A notice of an old socket still counts as handled, since
        // FieldNotification reports nothing back.
        if (error == 0 && event != FD_READ && event != FD_CLOSE) return false;
        FieldNotification(wp, lp);
        return true;
    case WM_SOCKET_MESSENGER:
        if (error == 0 && event != FD_READ && event != FD_CLOSE) return false;
        MessengerNotification(wp, lp);
        return true;
    case WM_SOCKET_UDP:
        if (error == 0 && event == FD_READ) {
            g_UdpClient.Receive();
            return true;
        }
        return error > 0 || event == FD_CLOSE;
    default:
        return false;
    }
}

// Closes the four server connections, then shows the reason. The code is narrowed to int and
// printed as a signed number: 7 puts "[code:7]" after the text.
void ForcedDisconnect(uintptr_t code) {
    g_ChannelServer.Close();
    g_CharSelServer.Close();
    g_FieldServer.Close();
    CloseMessenger();
    std::u16string text = Text(1160133) + u"[code:";
    for (char c : std::to_string(static_cast<int>(code))) text.push_back(static_cast<char16_t>(c));
    text += u"]";
    ShowMessageBox(text, 31103, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// Needs a non-null g_pWinApp, which the caller tests. Moves the window by the cursor's way since
// the last call: from (400, 50) to (410, 45) shifts it by 10 and -5. The cursor position is stored
// each time, so a step is counted once.
void DragWindow(Wnd wnd) {
    jWinApp* app = g_pWinApp;
    app->m_rcDrag = win::WindowRect(wnd);
    win::Point cur = win::CursorPos();
    int dx = cur.x - app->m_ptDragCursor.x, dy = cur.y - app->m_ptDragCursor.y;
    app->m_rcDrag = {app->m_rcDrag.left + dx, app->m_rcDrag.top + dy, app->m_rcDrag.right + dx, app->m_rcDrag.bottom + dy};
    app->m_ptDragCursor = cur;
    // The size is worked out anew from the screen size plus caption and frame, so only the
    // position follows the drag.
    win::Rect outer = win::AdjustWindowRect({0, 0, GetScreenWidth(), GetScreenHeight()}, WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
    win::SetWindowPos(wnd, app->m_rcDrag.left, app->m_rcDrag.top, outer.Width(), outer.Height());
}

}  // namespace

// True means that input is let through, despite the name: in scene phase 4, or while the message
// box is up, so that it can be answered in any phase.
bool IsInputGated() { return g_nScenePhase.load() == 4 || g_MessageBoxDialog.IsVisible(); }

intptr_t MainWndProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    jWinApp* app = g_pWinApp;
    // Read before the switch, so this is the position stored before the current message, as
    // WM_MOUSEMOVE does below. The button cases pass it to the scene, while MessageBoxHolds reads
    // the position in lp.
    int mx = g_nMouseX, my = g_nMouseY;
    switch (msg) {
    case WM_MAIN_THREAD_CALL:
        HandleMainThreadCall(lp);
        return 0;
    case WM_CREATE:
        SetWindowTimer(wnd, 1, 2000);
        g_IMEInput.OnInputLangChange(wnd, 0, win::KeyboardLayout());
        return 0;
    case WM_DESTROY:
        SetGameExit(1);
        g_ChannelServer.Close();
        g_CharSelServer.Close();
        g_FieldServer.Close();
        CloseMessenger();
        return 0;
    case WM_MOVE:
        // The shop's payment page never opens here (no browser window), so nothing is placed for it.
        if (g_MyStage.m_hWebWindow) g_MyStage.MoveWebWindow(g_MyStage.m_nWebWindowX, g_MyStage.m_nWebWindowY);
        if (CEncyclopedia* guide = g_MyStage.m_pGuideBook; guide && guide->m_hWnd && win::IsVisible(guide->m_hWnd))
            guide->MoveTo(GetScreenWidth() / 2 - 300, GetScreenHeight() / 2 - 250);
        return 0;
    case WM_CLOSE:
        SetGameExit(1);
        return Default(wnd, msg, wp, lp);
    case WM_SETCURSOR:
        // The non-client cases below read this stored value to tell which part of the frame the
        // cursor is on, so they count on a WM_SETCURSOR arriving before them. Without an app
        // object they use 0, which matches none of the buttons they test.
        if (app) app->m_nHitTest = win::LoWord(static_cast<uintptr_t>(lp));
        return Default(wnd, msg, wp, lp);
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
        if (app && lp) {
            const auto* pos = reinterpret_cast<const win::WindowPos*>(lp);
            app->UpdatePosition(pos->x, pos->y);
        }
        return Default(wnd, msg, wp, lp);
    case WM_INPUTLANGCHANGE:
        g_IMEInput.OnInputLangChange(wnd, wp, static_cast<uintptr_t>(lp));
        return Default(wnd, msg, wp, lp);
    case WM_NCMOUSEMOVE: {
        int ht = app ? app->m_nHitTest : 0;
        if (ht == HTCLOSE || ht == HTMINBUTTON || ht == HTMAXBUTTON) return Default(wnd, msg, wp, lp);
        return 1;
    }
    case WM_NCLBUTTONDOWN: {
        int ht = app ? app->m_nHitTest : 0;
        if (ht == HTMAXBUTTON || ht == HTMINBUTTON) return 1;
        win::SetFocus(wnd);
        win::SetCapture(wnd);
        if (app) {
            win::Rect outer = win::WindowRect(wnd);
            int clientTop = outer.top + win::Metric(SM_CYCAPTION) + win::Metric(SM_CYDLGFRAME);
            int clientY = static_cast<int>(win::HiWord(static_cast<uintptr_t>(lp))) - clientTop;
            // The caption lies above the client area, so a press on it gives a negative value.
            // HiWord is unsigned, hence the second test: with the window top at -20, a caption of
            // 23 and a frame of 3, clientTop is 6; a press at y -10 arrives as 65526, gives 65520
            // and passes the limit of 65512.
            if (clientY < 0 || clientY >= 65535 - win::Metric(SM_CYCAPTION)) {
                app->m_ptDragCursor = win::CursorPos();
                app->m_bDragging = 1;
            }
        }
        return Default(wnd, msg, wp, lp);
    }
    case WM_NCLBUTTONUP: {
        int ht = app ? app->m_nHitTest : 0;
        if (ht == HTCLOSE || ht == HTMINBUTTON || ht == HTMAXBUTTON) return 1;
        win::ReleaseCapture();
        if (app) app->m_bDragging = 0;
        return 1;
    }
    case WM_NCLBUTTONDBLCLK:
        if (app && app->m_nHitTest == HTSYSMENU) return 1;
        return Default(wnd, msg, wp, lp);
    case WM_NCRBUTTONDOWN:
        return 1;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_KEY_229:
        if (g_bAltDown) return 0;
        if (IsAltKey(wp, lp)) {
            g_bAltDown = true;
            return 0;
        }
        return KeyboardRouting(wnd, msg, wp, lp);
    case WM_KEYUP:
        if (IsAltKey(wp, lp)) {
            g_bAltDown = true;
            return 0;
        }
        g_bAltDown = false;
        if (IsInputGated()) {
            if (CMyChapter* s = CurrentScene()) s->OnKeyUp(wnd, msg, wp, lp);
        }
        // Handled on release, so holding the key does not repeat it, and outside the gate, so it
        // is reached even when the scene gets no input.
        if (wp == static_cast<uintptr_t>(VK_ESCAPE)) EscapeKey();
        return Default(wnd, msg, wp, lp);
    case WM_SYSKEYDOWN:
        if (g_bAltDown) return 0;
        if (IsAltKey(wp, lp)) {
            g_bAltDown = true;
            return 0;
        }
        return KeyboardRouting(wnd, msg, wp, lp);
    case WM_SYSKEYUP:
        if (IsAltKey(wp, lp)) {
            g_bAltDown = false;
            return 0;
        }
        if (g_bAltDown) return 0;
        return KeyboardRouting(wnd, msg, wp, lp);
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_NOTIFY:
        return KeyboardRouting(wnd, msg, wp, lp);
    case WM_SYSCOMMAND: {
        // Windows uses the low four bits of the command itself, so they are masked off before
        // comparing: 0xF012 becomes 0xF010, which is SC_MOVE. The system's own move is refused
        // here; DragWindow moves the window instead.
        uintptr_t cmd = wp & 0xFFF0;
        if (cmd == SC_SIZE || cmd == SC_MOVE || cmd == SC_MAXIMIZE || cmd == SC_MOUSEMENU || cmd == SC_KEYMENU ||
            cmd == SC_MONITORPOWER)
            return 1;
        return Default(wnd, msg, wp, lp);
    }
    case WM_TIMER:
        return Default(wnd, msg, wp, lp);
    case WM_ENTERIDLE:
        if (wp == 0 || wp == 2) return 1;  // no menus or dialog loops exist to end here
        return Default(wnd, msg, wp, lp);
    case WM_MOUSEMOVE: {
        int x = win::LoWord(static_cast<uintptr_t>(lp)), y = win::HiWord(static_cast<uintptr_t>(lp));
        if (app) {
            app->m_nPrevMouseX = app->m_nMouseX;
            app->m_nPrevMouseY = app->m_nMouseY;
            app->m_nMouseX = x;
            app->m_nMouseY = y;
        }
        g_nMouseX = x;
        g_nMouseY = y;
        if (app && app->m_bDragging) {
            DragWindow(wnd);
        } else if (IsInputGated()) {
            if (CMyChapter* s = CurrentScene()) s->OnMouseMove(wnd, msg, wp, lp, g_nMouseX, g_nMouseY);
            ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        }
        return Default(wnd, msg, wp, lp);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        g_bMouseButtonDown = 1;
        win::SetFocus(wnd);
        // Capture keeps the release coming to this window even when the button is let go outside
        // it; the release case gives it up.
        win::SetCapture(wnd);
        if (IsInputGated()) {
            if (CMyChapter* s = CurrentScene(); s && !MessageBoxHolds(lp)) {
                if (msg == WM_LBUTTONDBLCLK) s->OnLButtonDblClk(wnd, msg, wp, lp, mx, my);
                else if (msg == WM_LBUTTONDOWN) s->OnLButtonDown(wnd, msg, wp, lp, mx, my);
                else s->OnRButtonDown(wnd, msg, wp, lp, mx, my);
            }
            ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        }
        return Default(wnd, msg, wp, lp);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
        g_bMouseButtonDown = 0;
        win::ReleaseCapture();
        if (app) app->m_bDragging = 0;
        if (IsInputGated()) {
            // The wheel is exempt from the box test: its lp holds screen coordinates, while the
            // button messages carry client coordinates.
            if (CMyChapter* s = CurrentScene(); s && (msg == WM_MOUSEWHEEL || !MessageBoxHolds(lp))) {
                if (msg == WM_MOUSEWHEEL) s->OnLButtonDblClk(wnd, msg, wp, lp, mx, my);
                else if (msg == WM_LBUTTONUP) s->OnLButtonUp(wnd, msg, wp, lp, mx, my);
                else s->OnRButtonUp(wnd, msg, wp, lp, mx, my);
            }
            ShowIfVisible(&g_MessageBoxDialog, wnd, msg, wp, lp);
        }
        return Default(wnd, msg, wp, lp);
    case WM_SOCKET_CHANNEL:
    case WM_SOCKET_CHARSEL:
    case WM_SOCKET_FIELD:
    case WM_SOCKET_MESSENGER:
    case WM_SOCKET_UDP:
        if (SocketNotification(msg, wp, lp)) return 0;
        return Default(wnd, msg, wp, lp);
    case WM_FORCED_DISCONNECT:
        ForcedDisconnect(wp);
        return Default(wnd, msg, wp, lp);
    case WM_USER_1043:
        return 0;
    default:
        return Default(wnd, msg, wp, lp);
    }
}
