/*
 * Checks small helpers that the screen and the frame loop rely on: screen size by resolution
 * index, item marks by id range, the count of rendered frames and the frame skip. Several keep
 * their state in globals, which the tests set first or put back afterwards.
 */
#include <gtest/gtest.h>

#include "core/FramePacing.h"
#include "core/FrameRate.h"
#include "core/ItemMarkIndex.h"
#include "core/ScreenSize.h"
#include "platform/Clock.h"

namespace {

// Puts the global resolution back after each test, even one that failed.
struct ScreenSizeReset : ::testing::Test {
    void TearDown() override {
        g_nResolution = 0;
        g_bFullDesktop = false;
    }
};

TEST_F(ScreenSizeReset, ResolutionTable) {
    struct Case {
        int index, w, h, offset;
    } cases[] = {{0, 1024, 768, 0}, {1, 1280, 720, 128}, {2, 1366, 768, 171}, {3, 1600, 900, 288}, {4, 1920, 1080, 448}};
    // The offset centres the base width of 1024 on the wider screen: (1366 - 1024) / 2 = 171.
    for (const auto& c : cases) {
        g_nResolution = c.index;
        EXPECT_EQ(GetScreenWidth(), c.w);
        EXPECT_EQ(GetScreenHeight(), c.h);
        EXPECT_EQ(GetScreenOffsetX(), c.offset);
    }
    EXPECT_EQ(GetBaseScreenWidth(), 1024);
    EXPECT_EQ(GetBaseScreenHeight(), 768);
}

TEST(ScreenSize, ItemMarks) {
    struct Case {
        int id, mark;
    } cases[] = {{1210000, 0}, {1219999, 0}, {1220000, 1}, {1239999, 2}, {1240000, 3}, {1250103, 4},
                 {1250104, -1}, {1259999, -1}, {1260000, 5}, {1279999, 6}, {1280000, -1}, {0, -1}};
    // A mark covers a block of 10000 ids, but the fifth block stops at 1250103; from 1250104 to
    // 1259999 there is none.
    for (const auto& c : cases) EXPECT_EQ(GetItemMarkIndex(c.id), c.mark) << c.id;
}

TEST(FrameRate, RenderedFramesPerSecond) {
    plat::clock::UseVirtualClock(true, 5000);
    g_nRenFps = 0;
    g_nRenFrameCalls = 0;
    g_nRenFpsTime = 5000;
    for (int i = 0; i < 30; ++i) CountRenderedFrames(nullptr, 0, 0);
    EXPECT_EQ(g_nRenFps, 0);
    plat::clock::UseVirtualClock(true, 5999);
    CountRenderedFrames(nullptr, 0, 0);
    EXPECT_EQ(g_nRenFps, 0);
    plat::clock::UseVirtualClock(true, 6000);
    CountRenderedFrames(nullptr, 0, 0);
    // The call that completes the second is counted too: 30 + 1 + 1 = 32. The counter then starts
    // again from 0.
    EXPECT_EQ(g_nRenFps, 32);
    EXPECT_EQ(g_nRenFrameCalls, 0);
    plat::clock::UseVirtualClock(false, 0);
}

TEST(FramePacing, FrameSkipSteps) {
    FrameSkip f;
    EXPECT_TRUE(f.Update(0.0f));  // accum 0 is not behind: one step
    EXPECT_FLOAT_EQ(f.accum, -0.025f);
    EXPECT_FALSE(f.IsBehind());
    EXPECT_FALSE(f.Update(0.01f));
    // The time adds up from -0.025: 0.01 leaves -0.015 and no step, 0.02 more gives 0.005 and a
    // step.
    EXPECT_TRUE(f.Update(0.02f));
}

}  // namespace
