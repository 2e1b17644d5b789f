/*
 * Sets up and steers the application's main window. Init stores the process values that the later
 * steps read, so it comes first; RegisterWndClass then fixes the class name that CreateWnd needs,
 * and CreateWnd keeps the window handle that SetWindowMode restyles and moves. MsgProc answers a
 * few messages itself and hands the others to the default procedure.
 */
#include "core/jWinApp.h"

#include "core/NarrowText.h"
#include "core/ScreenSize.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"

using namespace plat;

jWinApp* g_pWinApp = nullptr;

namespace {
constexpr int kNarrowBuffer = 256;
constexpr size_t kClassNameChars = 80;
}  // namespace

jWinApp::jWinApp() = default;
jWinApp::~jWinApp() = default;

void jWinApp::Init(void* instance, void* prevInstance, const char* cmdLine, int cmdShow) {
    m_hInstance = instance;
    m_hPrevInstance = prevInstance;
    m_lpCmdLine = cmdLine;
    m_nCmdShow = cmdShow;
}

void jWinApp::RegisterWndClass(win::WndProc proc, int, const char16_t* className) {
    m_szClassName = className ? std::u16string(className) : std::u16string();
    // Leaves room for a terminator within 80 characters: a name of 100 is cut to 79.
    if (m_szClassName.size() >= kClassNameChars) m_szClassName.resize(kClassNameChars - 1);
    m_WndClass = WndClassRecord{};
    m_WndClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_NOCLOSE;
    m_WndClass.proc = proc;
    m_WndClass.instance = m_hInstance;
    m_WndClass.iconResource = 125;
    m_WndClass.className = NarrowText(m_szClassName, kNarrowBuffer);
    // A failure shows later as a failed window creation.
    win::RegisterClass(m_WndClass.className, proc, m_WndClass.style);
}

win::Wnd jWinApp::CreateWnd(const char16_t* title, uint32_t style, int x, int y, int width, int height,
                            win::Wnd parent) {
    m_nWidth = width;
    m_nHeight = height;
    // Narrowed from the same stored name with the same limit as at registration, since the window
    // is matched to its class by this text.
    std::string cls = NarrowText(m_szClassName, kNarrowBuffer);
    std::string text = NarrowText(title ? std::u16string(title) : std::u16string(), kNarrowBuffer);
    m_hWnd = win::CreateWindow(cls, text, style, x, y, width, height, parent, g_nCodePage);
    // The window has no scroll bars, so the WS_HSCROLL/WS_VSCROLL ranges have nothing to set.
    win::ShowWindow(m_hWnd, m_nCmdShow);
    win::UpdateWindow(m_hWnd);
    return m_hWnd;
}

void jWinApp::SetWindowMode(bool windowed, int width, int height) {
    // Full screen changes the style alone; width and height are not used, and the window keeps its
    // position.
    if (!windowed) {
        win::SetStyle(m_hWnd, WS_VISIBLE | WS_CLIPCHILDREN);
        return;
    }
    win::SetStyle(m_hWnd, WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION);
    int x = (win::Metric(SM_CXSCREEN) - width) / 2;
    int y = g_bFullDesktop ? 0 : (win::Metric(SM_CYSCREEN) - height) / 2;
    // The given size is that of the picture inside, so the frame is added on both sides and the
    // caption once: width 1024 with a 3-pixel frame gives 1030.
    int outerW = width + 2 * win::Metric(SM_CXDLGFRAME);
    int outerH = height + win::Metric(SM_CYCAPTION) + 2 * win::Metric(SM_CYDLGFRAME);
    win::SetWindowPos(m_hWnd, x, y, outerW, outerH);
    win::ShowWindow(m_hWnd, SW_SHOW);
}

void jWinApp::UpdatePosition(int x, int y) {
    m_nWindowX = x;
    m_nWindowY = y;
}

intptr_t jWinApp::MsgProc(win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    switch (msg) {
    case WM_CREATE:
    case WM_KEYDOWN:
        return 0;
    case WM_DESTROY:
        plat::dialog::MessageBox(u"GameExit", u"WM_DESTROY", plat::dialog::kMbOk);
        win::PostQuit(0);
        return 0;
    case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN:
        // Returning here keeps the command from the default procedure, which would otherwise carry
        // it out.
        if (wp == SC_SIZE || wp == SC_MOVE || wp == SC_MAXIMIZE || wp == SC_MONITORPOWER) return 1;
        break;
    case WM_MOUSEMOVE:
        // The position comes packed in one value, x low and y high: 0x00640032 gives x 50 and y
        // 100.
        m_nMouseX = win::LoWord(static_cast<uintptr_t>(lp));
        m_nMouseY = win::HiWord(static_cast<uintptr_t>(lp));
        break;
    default:
        break;
    }
    return win::DefProc(wnd, msg, wp, lp);
}
