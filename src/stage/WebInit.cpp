/*
 * Places a web popup over the game window and handles the browser host's events. Create closes an
 * earlier popup, then turns dialog-box mode on before asking the host for the new one, whose
 * handle goes into the derived object's slot. The mode is switched off again when the host makes
 * no popup, or when OnWebEvent hears that a page closed.
 */
#include "stage/WebInit.h"

#include <cstdio>
#include <cstring>

#include "core/CLog.h"
#include "core/jWinApp.h"
#include "media/device/jD3DDevice.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "platform/WebHost.h"
#include "platform/WinCodes.h"
#include "stage/MyStage.h"

namespace {
constexpr int kWebInitPopupW = 640, kWebInitPopupH = 480;
constexpr int kWindowNameBytes = 128;
constexpr uint16_t kPageClosedRequest = 229;
}  // namespace

plat::win::Wnd GameWindow() { return g_pWinApp && g_pWinApp->m_hWnd ? g_pWinApp->m_hWnd : plat::win::MainWindow(); }

plat::win::Point GameClientOrigin() {
    const plat::win::Wnd wnd = GameWindow();
    const plat::win::Rect w = plat::win::WindowRect(wnd), c = plat::win::ClientRect(wnd);
    // Half the width that the frame adds is one side border; the title bar is what remains above
    // the client area. A window from (100, 50) to (1140, 857) with a 1024 by 768 client area gives
    // border 8 and origin (108, 81).
    const int border = (c.left + w.right - c.right - w.left) / 2;
    return {w.left + border, c.top + w.bottom - border - c.bottom};
}

void SetStageDialogBoxMode(bool on) {
    if (g_pD3DDevice) plat::web::SetDialogBoxMode(on);
}

void WebInit::Create(const char* address, int x, int y) {
    plat::win::Wnd* slot = PopupSlot();
    // The slot is overwritten below, so an old popup has to be closed while its handle is still
    // there.
    if (slot && *slot) Close();
    SetStageDialogBoxMode(true);
    char name[kWindowNameBytes] = {};
    // Cut to 127 characters; a null address leaves the name empty.
    if (address) std::snprintf(name, sizeof name, "%s", address);
    if (!g_MyStage.m_bGuideOpen || !slot) return;
    const plat::win::Point o = GameClientOrigin();
    *slot = plat::web::CreatePopup(name, plat::WS_POPUP | plat::WS_DISABLED, o.x + x, o.y + y, kWebInitPopupW, kWebInitPopupH, GameWindow());
    if (!*slot) {
        // No browser host: nothing is shown over the device, so its dialog-box mode goes off.
        SetStageDialogBoxMode(false);
        g_Log.Write("web page not shown (no browser host): %s", name);
        return;
    }
    plat::win::ShowWindow(*slot, plat::SW_HIDE);
}

void FormatWebEventTrace(char* out, int bytes, int kind, plat::win::Wnd origin) {
    static const char* const kNames[] = {"eIEWE_CREATED", "eIEWE_NAVIGATED", "eIEWE_ERASEBKGND", "eIEWE_CLOSED"};
    if (!out || bytes <= 0) return;
    out[0] = 0;
    // The kind indexes kNames, so this bound must change together with the array.
    if (kind < 0 || kind > 3) return;
    std::snprintf(out, static_cast<size_t>(bytes), "\n hWnd:%x , Event:%s(%d) hOriginWnd:%x \n",
                  static_cast<unsigned>(GameWindow()), kNames[kind], kind, static_cast<unsigned>(origin));
}

void OnWebEvent(int kind, plat::win::Wnd origin) {
    // The trace line is formed for a debugger only; nothing shows it.
    char trace[256];
    FormatWebEventTrace(trace, sizeof trace, kind, origin);
    if (kind != 3) return;
    // The cash shop's page-closed step: dialog-box mode off.
    SetStageDialogBoxMode(false);
    uint8_t request[12];
    WriteGameHeader(request, kGameMagic, kPageClosedRequest, sizeof request, 0);
    g_FieldServer.Send(request, sizeof request);
}
