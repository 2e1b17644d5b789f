#include "app/StopSignals.h"

#include <SDL_hints.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "core/CLog.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

std::atomic<int> g_stopSignal{0};  // lock-free, so the handler may store it
static_assert(std::atomic<int>::is_always_lock_free);
bool g_closePosted = false;         // main thread

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

int g_wakePipe[2] = {-1, -1};  // the handler writes, the watcher reads

extern "C" void RecordStopSignal(int sig) {
    const int saved = errno;
    g_stopSignal.store(sig);
    const char byte = static_cast<char>(sig);
    if (g_wakePipe[1] >= 0) (void)!write(g_wakePipe[1], &byte, 1);
    errno = saved;
}

// A system box blocks the thread that shows it, often the main one, so the loop cannot see the
// signal until the box goes: this thread closes the boxes that are up, and the loop then shuts
// down as for any stop.
void WatchStops() {
    for (;;) {
        char byte = 0;
        const ssize_t n = read(g_wakePipe[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        if (plat::dialog::IsStopping()) continue;
        int up = plat::dialog::CloseAllForStop();
        if (up > 0) g_Log.Write("Signal %d: closing %d open message box(es)", static_cast<unsigned char>(byte), up);
        // A box that was just being opened has no window to end yet: look again for a while.
        for (int tries = 0; up > 0 && tries < 20; ++tries) {
            plat::clock::Sleep(50);
            up = plat::dialog::CloseAllForStop();
        }
    }
}

}  // namespace

void InstallStopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction sa {};
    sa.sa_handler = RecordStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    if (g_wakePipe[0] < 0 && pipe2(g_wakePipe, O_CLOEXEC) == 0) {
        fcntl(g_wakePipe[1], F_SETFL, O_NONBLOCK);  // a full pipe never blocks the handler
        std::thread(WatchStops).detach();
    }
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
