/*
 * Keeps one replaceable callback behind a mutex and runs a copy of it on request.
 */
#include "platform/MessagePump.h"

#include <mutex>

namespace plat {

namespace {
std::mutex g_lock;
std::function<int()>& Hook() {
    static std::function<int()> hook;
    return hook;
}
}  // namespace

void SetMessagePumpHook(std::function<int()> pump) {
    std::lock_guard<std::mutex> lock(g_lock);
    Hook() = std::move(pump);
}

int RunMessagePumpHook() {
    std::function<int()> pump;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        // Copying lets the pump run unlocked, so it may install another hook without deadlock.
        pump = Hook();
    }
    return pump ? pump() : 0;
}

}  // namespace plat
