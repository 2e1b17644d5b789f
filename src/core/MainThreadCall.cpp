#include "core/MainThreadCall.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "core/QuitFlag.h"
#include "platform/Window.h"

namespace {
struct Request {
    std::function<void()> work;
    std::mutex m;
    std::condition_variable cv;
    bool taken = false;
    bool done = false;
    bool abandoned = false;
};
}  // namespace

namespace {
thread_local std::function<bool()> t_abandon;
// The requests posted and not yet taken, by number: the message carries the number only, so a
// request given up while its message waits (or is never pumped) leaves nothing behind.
// Both live until the process ends: a worker thread still waiting for its call when the program
// exits (the intro's loader, stopped by its scene's destructor) must not find them destroyed.
std::mutex& g_pendingLock = *new std::mutex;
std::map<intptr_t, std::shared_ptr<Request>>& g_pending = *new std::map<intptr_t, std::shared_ptr<Request>>;
intptr_t g_nNextRequest = 0;
}

void SetMainThreadCallAbandon(std::function<bool()> abandon) { t_abandon = std::move(abandon); }

bool RunOnMainThread(const std::function<void()>& work) {
    const plat::win::Wnd main = plat::win::MainWindow();
    if (plat::win::IsMainThread() || !main) {
        work();
        return true;
    }
    std::shared_ptr<Request> r = std::make_shared<Request>();
    r->work = work;
    intptr_t number = 0;
    {
        std::lock_guard lk(g_pendingLock);
        number = ++g_nNextRequest;
        g_pending[number] = r;
    }
    plat::win::Post(main, WM_MAIN_THREAD_CALL, 0, number);
    std::unique_lock lk(r->m);
    while (!r->done) {
        if (!r->taken && (IsQuitRequested() || (t_abandon && t_abandon()))) {
            r->abandoned = true;
            std::lock_guard pl(g_pendingLock);
            g_pending.erase(number);
            return false;
        }
        r->cv.wait_for(lk, std::chrono::milliseconds(20));
    }
    return true;
}

void HandleMainThreadCall(intptr_t lp) {
    std::shared_ptr<Request> r;
    {
        std::lock_guard pl(g_pendingLock);
        auto it = g_pending.find(lp);
        if (it == g_pending.end()) return;  // given up meanwhile
        r = it->second;
        g_pending.erase(it);
    }
    {
        std::lock_guard lk(r->m);
        if (r->abandoned) return;
        r->taken = true;
    }
    r->work();
    {
        std::lock_guard lk(r->m);
        r->done = true;
    }
    r->cv.notify_all();
}
