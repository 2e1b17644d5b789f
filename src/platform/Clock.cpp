/*
 * Answers tick, counter, calendar and sleep calls from the system clocks or from a virtual
 * millisecond counter, as one atomic flag decides. Virtual time stands still until Sleep or
 * AdvanceVirtual adds to it. Virtual Unix time is derived from that counter through an anchor: a
 * base second and the counter value at which it held.
 */
#include "platform/Clock.h"

#include <sched.h>
#include <time.h>

#include <atomic>
#include <cerrno>

namespace plat::clock {

namespace {
std::atomic<bool> g_virtual{false};
std::atomic<uint64_t> g_virtualMs{10000};  // 64-bit so the counter does not wrap with the tick
std::atomic<int64_t> g_virtualUnixBase{1700000000};
std::atomic<uint64_t> g_virtualUnixAtMs{10000};

uint64_t MonotonicNs() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

int64_t VirtualUnixMs() {
    uint64_t now = g_virtualMs.load();
    // With base 1700000000 set at 10000, a counter of 12500 gives 1700000002500 ms.
    return g_virtualUnixBase.load() * 1000 + static_cast<int64_t>(now - g_virtualUnixAtMs.load());
}
}  // namespace

uint32_t Ms() {
    // The cast wraps after about 49.7 days, so callers should compare ticks by unsigned
    // difference.
    if (g_virtual.load(std::memory_order_relaxed)) return static_cast<uint32_t>(g_virtualMs.load());
    return static_cast<uint32_t>(MonotonicNs() / 1000000ull);
}

uint32_t TickMs() { return Ms(); }

int64_t PerfCounter() {
    // Scaled to nanoseconds to match PerfFrequency in both modes.
    if (g_virtual.load(std::memory_order_relaxed)) return static_cast<int64_t>(g_virtualMs.load() * 1000000ull);
    return static_cast<int64_t>(MonotonicNs());
}

int64_t PerfFrequency() { return 1000000000; }

void Sleep(uint32_t ms) {
    if (g_virtual.load(std::memory_order_relaxed)) {
        // A virtual sleep moves the clock and returns at once, without blocking the thread.
        if (ms) g_virtualMs.fetch_add(ms);
        else sched_yield();
        return;
    }
    if (ms == 0) {
        sched_yield();
        return;
    }
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // nanosleep writes the time left back into ts, so a sleep interrupted by a signal resumes with
    // the remainder.
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

int64_t UnixTime() {
    if (g_virtual.load(std::memory_order_relaxed)) return VirtualUnixMs() / 1000;
    return static_cast<int64_t>(::time(nullptr));
}

LocalTime ToLocal(int64_t unixTime) {
    LocalTime out;
    time_t t = static_cast<time_t>(unixTime);
    tm parts{};
    if (!::localtime_r(&t, &parts)) return out;
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.weekday = parts.tm_wday;
    out.yearDay = parts.tm_yday;
    return out;
}

LocalTime NowLocal() {
    if (g_virtual.load(std::memory_order_relaxed)) {
        int64_t ms = VirtualUnixMs();
        LocalTime t = ToLocal(ms / 1000);
        t.millisecond = static_cast<int>(ms % 1000);
        return t;
    }
    timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    LocalTime t = ToLocal(ts.tv_sec);
    t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return t;
}

void UseVirtualClock(bool on, uint32_t startMs, int64_t startUnixTime) {
    if (on) {
        g_virtualMs.store(startMs);
        g_virtualUnixBase.store(startUnixTime);
        g_virtualUnixAtMs.store(startMs);
    }
    // Switched after the start values are stored. Turning it off leaves the counter and anchor as
    // they were.
    g_virtual.store(on);
}

bool IsVirtualClock() { return g_virtual.load(); }

void AdvanceVirtual(uint32_t ms) { g_virtualMs.fetch_add(ms); }

void SetVirtualUnixTime(int64_t unixTime) {
    // Moves the anchor to the present counter value, so the date changes while ticks run on
    // undisturbed.
    g_virtualUnixAtMs.store(g_virtualMs.load());
    g_virtualUnixBase.store(unixTime);
}

}  // namespace plat::clock
