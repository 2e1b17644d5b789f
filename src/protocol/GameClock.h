#pragma once
// The game's own clock: minutes, hours, days and months that run one game minute per real
// minute. The connect thread advances it; the main thread only reads it, so each counter is
// an atomic.
#include <atomic>
#include <cstdint>

struct GameClock {
    std::atomic<int32_t> nMinute{0}, nHour{0}, nDay{1}, nMonth{0};
    std::atomic<uint32_t> dwLastTick{0};  // ms of the last whole minute counted
};
extern GameClock g_GameClock;

// Counts the whole minutes since the last tick (none when the clock went back or less than a
// minute passed): 60 minutes make an hour, 24 hours a day, and day 30 is day 1 of the next
// month (every month has 29 days). The tick keeps the part of a minute left over.
void UpdateGameClock();
