/*
 * Advances the shared game clock by the whole minutes passed since its last tick, carrying on
 * local copies and storing the counters at the end.
 */
#include "protocol/GameClock.h"

#include "platform/Clock.h"

GameClock g_GameClock;

namespace {
constexpr uint32_t kMinuteMs = 60000;
}  // namespace

void UpdateGameClock() {
    GameClock& c = g_GameClock;
    const uint32_t now = plat::clock::Ms();
    const uint32_t last = c.dwLastTick.load();
    // Ticks wrap at 2^32: a difference past half the range is a clock that went back.
    const uint32_t elapsed = now - last;
    if (elapsed >= 0x80000000u || elapsed < kMinuteMs) return;
    int32_t minute = c.nMinute.load(), hour = c.nHour.load(), day = c.nDay.load(), month = c.nMonth.load();
    for (uint32_t n = elapsed / kMinuteMs; n > 0; --n) {
        if (++minute < 60) continue;
        minute = 0;
        if (++hour < 24) continue;
        hour = 0;
        if (++day < 30) continue;
        day = 1;
        ++month;
    }
    c.nMinute = minute;
    c.nHour = hour;
    c.nDay = day;
    c.nMonth = month;
    // Moves the tick back by the remainder: 150000 ms counts two minutes and leaves the tick 30000
    // ms ago, so irregular calls lose no time.
    c.dwLastTick = now - elapsed % kMinuteMs;
}
