#include <gtest/gtest.h>

#include <vector>

#include "platform/RefreshClock.h"

using plat::win::RefreshClock;

namespace {

constexpr RefreshClock::Nanos kMs = 1000000;

// A clock that only moves when the test moves it or when the refresh clock sleeps.
struct FakeTime {
    RefreshClock::Nanos now = 1000 * kMs;
    std::vector<RefreshClock::Nanos> sleeps;  // the times slept until
    RefreshClock Make() {
        return RefreshClock([this] { return now; },
                            [this](RefreshClock::Nanos until) {
                                sleeps.push_back(until);
                                if (until > now) now = until;
                            });
    }
};

TEST(RefreshClock, RateGivesThePeriodAndOutOfRangeMeansSixty) {
    struct Case {
        int hz;
        RefreshClock::Nanos period;
    };
    const Case cases[] = {{60, 16666666}, {50, 20 * kMs}, {0, 16666666}, {-5, 16666666}, {1001, 16666666}, {1000, kMs}};
    for (const Case& c : cases) {
        RefreshClock clock;
        clock.SetRate(c.hz);
        EXPECT_EQ(clock.Period(), c.period) << c.hz;
    }
}

TEST(RefreshClock, PresentationsWaitForTheNextRefreshAndLateOnesDoNotWaitASecond) {
    // Each row: the time since the previous presentation returned (ms, 50 Hz: 20 ms a refresh),
    // the time the presentation must wait until (ms after the first; -1 for no wait) and the
    // refresh it is counted at.
    struct Step {
        int advanceMs;
        int sleepUntilMs;
        int refreshMs;
    };
    const Step steps[] = {
        {0, -1, 0},     // the first presentation never waits
        {5, 20, 20},    // early: waits for the next refresh
        {0, 40, 40},    // at once again: one refresh later, not the same one
        {25, -1, 60},   // at 65, late by 5 ms: shown at once, the refresh times stay (next at 80)
        {10, 80, 80},   // so at 75 this one waits only until 80
        {45, -1, 125},  // late by more than a refresh: the refresh times restart here
        {10, 145, 145},
    };
    FakeTime t;
    RefreshClock clock = t.Make();
    clock.SetRate(50);
    const RefreshClock::Nanos start = t.now;
    for (const Step& s : steps) {
        t.now += s.advanceMs * kMs;
        const RefreshClock::Nanos before = t.now;
        t.sleeps.clear();
        const RefreshClock::Nanos used = clock.WaitNext();
        if (s.sleepUntilMs < 0) {
            EXPECT_TRUE(t.sleeps.empty()) << s.refreshMs;
            EXPECT_EQ(t.now, before) << s.refreshMs;
        } else {
            ASSERT_EQ(t.sleeps.size(), 1u) << s.refreshMs;
            EXPECT_EQ(t.sleeps[0], start + s.sleepUntilMs * kMs) << s.refreshMs;
        }
        EXPECT_EQ(used, start + s.refreshMs * kMs) << s.refreshMs;
    }
}

TEST(RefreshClock, UntilNextCountsDownToTheRefreshAfterThePreviousPresentation) {
    FakeTime t;
    RefreshClock clock = t.Make();
    clock.SetRate(50);
    EXPECT_EQ(clock.UntilNext(), 0);  // nothing presented yet: a frame is due
    clock.WaitNext();
    EXPECT_EQ(clock.UntilNext(), 20 * kMs);
    t.now += 19 * kMs;
    EXPECT_EQ(clock.UntilNext(), kMs);
    t.now += kMs;
    EXPECT_EQ(clock.UntilNext(), 0);
    t.now += 100 * kMs;
    EXPECT_EQ(clock.UntilNext(), 0);
    clock.Reset();
    EXPECT_EQ(clock.UntilNext(), 0);
}

TEST(RefreshClock, PacingOffNeitherWaitsNorAsksTheLoopToWait) {
    plat::win::SetRefreshPacing(false);
    plat::win::WaitForRefresh();
    plat::win::WaitForRefresh();
    EXPECT_EQ(plat::win::MsUntilRefresh(), 0u);
    plat::win::SetRefreshPacing(true);
    plat::win::WaitForRefresh();
    // Just presented: the next refresh is at most one 60 Hz period (17 ms rounded up) away.
    const uint32_t left = plat::win::MsUntilRefresh();
    EXPECT_GE(left, 1u);
    EXPECT_LE(left, 17u);
    plat::win::SetRefreshPacing(false);
    EXPECT_EQ(plat::win::MsUntilRefresh(), 0u);
}

}  // namespace
