// TODO(platform): replaced by the platform clock.
#include "platform/ClockPending.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace plat::clock {
namespace {
std::mutex g_mutex;
Source* g_source = nullptr;

// Returns a copy, so a callback runs after the mutex is released: it may call Ms or SetSource
// itself without a deadlock, and a ResetSource on another thread cannot destroy a function in
// mid-call.
Source Current() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_source ? *g_source : Source{};
}
int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

uint32_t Ms() {
    Source s = Current();
    if (s.ms) return s.ms();
    // The cast keeps the low 32 bits, which gives the wrap at 2^32: 4294967301 ms reads as 5.
    return static_cast<uint32_t>(SteadyNs() / 1000000);
}
uint32_t TickMs() { return Ms(); }
int64_t PerfCounter() {
    Source s = Current();
    if (s.perfCounter) return s.perfCounter();
    return SteadyNs();
}
int64_t PerfFrequency() {
    // A set Source answers even when its frequency is 0; without one the unit is SteadyNs's
    // nanosecond.
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_source ? g_source->perfFrequency : 1000000000;
}
void Sleep(uint32_t ms) {
    Source s = Current();
    if (s.sleep) return s.sleep(ms);
    if (ms == 0) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
void SetSource(Source s) {
    std::lock_guard<std::mutex> lock(g_mutex);
    delete g_source;
    g_source = new Source(std::move(s));
}
void ResetSource() {
    std::lock_guard<std::mutex> lock(g_mutex);
    delete g_source;
    g_source = nullptr;
}
}  // namespace plat::clock
