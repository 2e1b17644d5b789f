#include "app/StopSignals.h"

#include <SDL_hints.h>
#include <signal.h>

#include <atomic>

#include "core/CLog.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

std::atomic<int> g_stopSignal{0};  // lock-free, so the handler may store it
static_assert(std::atomic<int>::is_always_lock_free);
bool g_closePosted = false;         // main thread

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RecordStopSignal(int sig) { g_stopSignal.store(sig); }

}  // namespace

void InstallStopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction sa {};
    sa.sa_handler = RecordStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kStopSignals) sigaction(sig, &sa, nullptr);
}

int TakeStopSignal() { return g_stopSignal.exchange(0); }

void CloseOnStopSignal() {
    if (g_closePosted) {
        TakeStopSignal();
        return;
    }
    const plat::win::Wnd wnd = plat::win::MainWindow();
    if (!wnd) return;  // kept until there is a window to close
    const int sig = TakeStopSignal();
    if (sig == 0) return;
    g_closePosted = true;
    g_Log.Write("Signal %d: closing the window", sig);
    plat::win::Post(wnd, plat::WM_CLOSE, 0, 0);
}

void ResetStopSignalsForTest() {
    g_stopSignal.store(0);
    g_closePosted = false;
}
