/*
 * Drains the window message queue, asks done(), checks a steady-clock deadline and sleeps a
 * millisecond between rounds.
 */
#include "support/PumpMessages.h"

#include <chrono>
#include <thread>

#include "platform/Window.h"

namespace fixture {

bool PumpMessagesUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
        // Asked before the clock, so even ms = 0 gives one drained queue and one test.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace fixture
