#include "core/MainThreadCall.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "app/QuitFlag.h"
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
}

void SetMainThreadCallAbandon(std::function<bool()> abandon) { t_abandon = std::move(abandon); }

bool RunOnMainThread(const std::function<void()>& work) {
    const plat::win::Wnd main = plat::win::MainWindow();
    if (plat::win::IsMainThread() || !main) {
        work();
        return true;
    }
    // The request outlives an abandoned wait: the message still holds it.
    auto* req = new std::shared_ptr<Request>(std::make_shared<Request>());
    std::shared_ptr<Request> r = *req;
    r->work = work;
    plat::win::Post(main, WM_MAIN_THREAD_CALL, 0, reinterpret_cast<intptr_t>(req));
    std::unique_lock lk(r->m);
    while (!r->done) {
        if (!r->taken && (IsQuitRequested() || (t_abandon && t_abandon()))) {
            r->abandoned = true;
            return false;
        }
        r->cv.wait_for(lk, std::chrono::milliseconds(20));
    }
    return true;
}

void HandleMainThreadCall(intptr_t lp) {
    auto* holder = reinterpret_cast<std::shared_ptr<Request>*>(lp);
    if (!holder) return;
    std::shared_ptr<Request> r = *holder;
    delete holder;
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
