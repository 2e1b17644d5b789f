/*
 * Gives the frame code plain functions for desktop and client size, time, sleep, loop events, keys
 * and the mouse position, mostly by forwarding to the platform layer. The only state kept here is
 * the set of keys forced down, which IsKeyDownPending consults before the real keyboard.
 */
#include "app/ShellPending.h"

#include <atomic>
#include <mutex>
#include <set>

#include "app/FrameMove.h"
#include "core/jWinApp.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "platform/Thread.h"
#include "platform/Window.h"

namespace {
// Guards g_keysDown for both the reader and the setter.
std::mutex g_keyMutex;
std::set<int> g_keysDown;
}  // namespace

void GetDesktopSizePending(int& width, int& height) {
    const plat::win::Point p = plat::win::DesktopSize();
    width = p.x;
    height = p.y;
}
void SetDesktopSizePending(int width, int height) { plat::win::headless::SetDesktopSize(width, height); }
uint32_t TimeGetTimePending() { return plat::clock::Ms(); }
void SetFakeTimePending(bool fake, uint32_t now) { plat::clock::UseVirtualClock(fake, now); }

// The pointer carries a window handle's value and is never dereferenced.
void GetClientSizePending(void* hWnd, int& width, int& height) {
    const auto wnd = static_cast<plat::win::Wnd>(reinterpret_cast<uintptr_t>(hWnd));
    const plat::win::Rect r = plat::win::ClientRect(wnd);
    width = r.Width();
    height = r.Height();
}

bool AppRunningPending() { return g_pWinApp && g_pWinApp->m_bRunning; }
// Returns at once while no event exists; WinMain creates it shortly before the message loop.
void WaitPresentDonePending() {
    if (g_hPresentDoneEvent) g_hPresentDoneEvent->Wait();
}
void SignalFrameReadyPending() {
    if (g_hFrameReadyEvent) g_hFrameReadyEvent->Set();
}
void SleepPending(int ms) { plat::clock::Sleep(static_cast<uint32_t>(ms)); }

bool IsKeyDownPending(int vk) {
    {
        // The inner scope drops the lock before the platform is asked.
        std::lock_guard lk(g_keyMutex);
        if (g_keysDown.count(vk)) return true;
    }
    return plat::win::AsyncKeyDown(vk);
}
// Releasing a key only removes the forced state; a key physically held still reads as down.
void SetKeyDownPending(int vk, bool down) {
    std::lock_guard lk(g_keyMutex);
    if (down)
        g_keysDown.insert(vk);
    else
        g_keysDown.erase(vk);
}
bool MouseOutsideWindowPending() {
    const plat::win::Wnd w = plat::win::MainWindow();
    if (!w) return false;
    const plat::win::Point p = plat::win::CursorPos();
    const plat::win::Rect r = plat::win::WindowRect(w);
    // Right and bottom are exclusive: in a window spanning 100 to 900, x = 899 is inside and 900
    // is outside.
    return p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom;
}
