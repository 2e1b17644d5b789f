#pragma once
// Time services: the multimedia millisecond tick, the high-resolution counter, sleep and the
// local wall clock. A virtual clock can replace the real one (headless runs and tests): the
// tick and counter then move only when a test advances them or a thread sleeps.
#include <cstdint>

namespace plat::clock {

uint32_t Ms();        // timeGetTime: milliseconds, wraps at 2^32 (callers use unsigned differences)
uint32_t TickMs();    // GetTickCount
int64_t PerfCounter();
int64_t PerfFrequency();
void Sleep(uint32_t ms);  // 0 yields

int64_t UnixTime();   // _time64: seconds since 1970

struct LocalTime {
    int year = 1970;
    int month = 1;     // 1-12
    int day = 1;       // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;   // 0 = Sunday
    int yearDay = 0;   // 0-365
    int millisecond = 0;
};
LocalTime ToLocal(int64_t unixTime);  // localtime
LocalTime NowLocal();                 // with milliseconds

// Virtual clock. While on, Ms/TickMs/PerfCounter follow the virtual milliseconds and
// Sleep advances them instead of waiting; UnixTime is the virtual wall time.
void UseVirtualClock(bool on, uint32_t startMs = 10000, int64_t startUnixTime = 1700000000);
bool IsVirtualClock();
void AdvanceVirtual(uint32_t ms);
void SetVirtualUnixTime(int64_t unixTime);

}  // namespace plat::clock
