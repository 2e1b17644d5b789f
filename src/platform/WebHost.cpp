/*
 * Makes page popups as windows of the window layer while a process-wide flag says a host is there,
 * registering their class on demand, and keeps the dialog-box mode as a second flag.
 */
#include "platform/WebHost.h"

#include <atomic>

namespace plat::web {

namespace {
std::atomic<bool> g_bHostAvailable{false};
std::atomic<bool> g_bDialogBoxMode{false};
constexpr std::string_view kPopupClass = "WebCtrl32";

// Default handling is enough for a popup: WM_CLOSE destroys it there.
intptr_t PopupProc(win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) { return win::DefProc(wnd, msg, wp, lp); }
}  // namespace

bool Available() { return g_bHostAvailable.load(); }

void SetHeadlessHostForTest(bool available) { g_bHostAvailable = available; }

win::Wnd CreatePopup(std::string_view address, uint32_t style, int x, int y, int w, int h, win::Wnd parent) {
    if (!Available()) return 0;
    // The window layer's classes may have been reset since the last popup.
    if (!win::ClassExists(kPopupClass) && !win::RegisterClass(kPopupClass, PopupProc, 0)) return 0;
    return win::CreateWindow(kPopupClass, address, style, x, y, w, h, parent, 0);
}

void SetDialogBoxMode(bool on) { g_bDialogBoxMode = on; }
bool DialogBoxMode() { return g_bDialogBoxMode.load(); }

}  // namespace plat::web
