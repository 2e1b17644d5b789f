// The game clock: whole minutes carried into hours, days of 29-day months, and a clock that
// went back or moved less than a minute counting nothing.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "protocol/GameClock.h"

namespace {

// The virtual clock stands at a known time, so exact remainders such as 59999 ms can be compared.
// Its start of 10,000,000 ms is well above the longest step back used here, 3,660,000 ms, so Set()
// doesn't wrap below zero.
class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override { plat::clock::UseVirtualClock(true, 10'000'000); }
    void TearDown() override {
        plat::clock::UseVirtualClock(false);
        g_GameClock.nMinute = g_GameClock.nHour = g_GameClock.nMonth = 0;
        // Days count from 1, while minutes, hours and months start at 0.
        g_GameClock.nDay = 1;
        g_GameClock.dwLastTick = 0;
    }
    static void Set(int minute, int hour, int day, int month, uint32_t msAgo) {
        g_GameClock.nMinute = minute;
        g_GameClock.nHour = hour;
        g_GameClock.nDay = day;
        g_GameClock.nMonth = month;
        g_GameClock.dwLastTick = plat::clock::Ms() - msAgo;
    }
};

TEST_F(GameClockTest, WholeMinutesCarryIntoHoursDaysAndMonths) {
    // In the first row 59 + 61 = 120 minutes, which is 2 hours and 0 minutes; 23 + 2 = 25 hours
    // gives hour 1 of the next day, and day 30 becomes day 1 of month 5.
    struct Case {
        const char* what;
        int minute, hour, day, month;
        uint32_t msAgo;
        int wantMinute, wantHour, wantDay, wantMonth;
        uint32_t wantLeft;  // ms of the unfinished minute behind the new tick
    } cases[] = {
        {"61 minutes past 23:59 on day 29", 59, 23, 29, 4, 61 * 60000, 0, 1, 1, 5, 0},
        {"one minute and a bit", 10, 5, 3, 0, 60000 + 1234, 11, 5, 3, 0, 1234},
        {"less than a minute", 10, 5, 3, 0, 59999, 10, 5, 3, 0, 59999},
        {"midnight on day 28", 59, 23, 28, 2, 60000, 0, 0, 29, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.minute, c.hour, c.day, c.month, c.msAgo);
        UpdateGameClock();
        EXPECT_EQ(g_GameClock.nMinute.load(), c.wantMinute);
        EXPECT_EQ(g_GameClock.nHour.load(), c.wantHour);
        EXPECT_EQ(g_GameClock.nDay.load(), c.wantDay);
        EXPECT_EQ(g_GameClock.nMonth.load(), c.wantMonth);
        // The tick moves on by whole minutes, not to the present: after 61234 ms it stays 1234 ms
        // behind, so the remainder counts towards the next minute.
        EXPECT_EQ(plat::clock::Ms() - g_GameClock.dwLastTick.load(), c.wantLeft);
    }
}

TEST_F(GameClockTest, AClockThatWentBackCountsNothing) {
    Set(10, 5, 3, 0, 0);
    // The tick lies two minutes ahead. As a plain unsigned difference this would wrap to
    // 4294847296 ms, over 71000 minutes.
    g_GameClock.dwLastTick = plat::clock::Ms() + 120000;
    const uint32_t tick = g_GameClock.dwLastTick.load();
    UpdateGameClock();
    EXPECT_EQ(g_GameClock.nMinute.load(), 10);
    EXPECT_EQ(g_GameClock.dwLastTick.load(), tick);
}

}  // namespace
