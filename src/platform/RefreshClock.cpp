/*
 * Paces presentation by remembering the last refresh time and sleeping until one period after it.
 * Time and sleep come from the two functions given to the constructor, so the arithmetic follows
 * whatever clock they define. A process-wide flag decides whether the waiting functions consult
 * the one shared clock, and clearing it also forgets the last refresh.
 */
#include "platform/RefreshClock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace plat::win {
namespace {

constexpr int kDefaultHz = 60;

RefreshClock::Nanos SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepUntilSteady(RefreshClock::Nanos until) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(until)));
}

std::atomic<bool> g_pacing{false};

}  // namespace

RefreshClock::RefreshClock(std::function<Nanos()> now, std::function<void(Nanos)> sleepUntil)
    : m_now(now ? std::move(now) : SteadyNanos), m_sleepUntil(sleepUntil ? std::move(sleepUntil) : SleepUntilSteady) {
    SetRate(kDefaultHz);
}

void RefreshClock::SetRate(int hz) {
    if (hz < 1 || hz > 1000) hz = kDefaultHz;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_period = 1000000000LL / hz;
}

RefreshClock::Nanos RefreshClock::Period() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_period;
}

RefreshClock::Nanos RefreshClock::WaitNext() {
    Nanos next;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Nanos now = m_now();
        if (m_last < 0) {
            m_last = now;
            return now;
        }
        next = m_last + m_period;
        if (now >= next) {
            // With a period of 16 and a last refresh at 100, the next is 116: a call at 120
            // records 116 and keeps the rhythm, while one at 132 restarts it from 132.
            m_last = now - next >= m_period ? now : next;
            return m_last;
        }
        // Recorded before the sleep, which runs outside the lock so that other threads can still
        // use the clock.
        m_last = next;
    }
    m_sleepUntil(next);
    return next;
}

RefreshClock::Nanos RefreshClock::UntilNext() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_last < 0) return 0;
    const Nanos left = m_last + m_period - m_now();
    return left > 0 ? left : 0;
}

void RefreshClock::Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = -1;
}

RefreshClock& DisplayRefresh() {
    static RefreshClock* clock = new RefreshClock;  // the present thread may use it to the end
    return *clock;
}

void SetRefreshPacing(bool on) {
    g_pacing.store(on);
    if (!on) DisplayRefresh().Reset();
}

bool RefreshPacing() { return g_pacing.load(); }

void WaitForRefresh() {
    if (g_pacing.load()) DisplayRefresh().WaitNext();
}

uint32_t MsUntilRefresh() {
    if (!g_pacing.load()) return 0;
    const RefreshClock::Nanos left = DisplayRefresh().UntilNext();
    // One nanosecond left gives 1, not 0.
    return static_cast<uint32_t>((left + 999999) / 1000000);
}

}  // namespace plat::win
