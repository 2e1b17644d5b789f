// The boss gauge's movement frame by frame and what it and the raid clock leave in the back
// buffer, from sprites of our writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "protocol/CBossClock.h"
#include "protocol/CBossGauge.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr uint32_t kFrameRgb = 0x0000FF, kZeroRgb = 0xFF00FF, kBack = 0x000000;
constexpr int kBarW = 50, kBarH = 6;
// Bar level k (1-8) in its own colour.
uint32_t BarRgb(int k) { return static_cast<uint32_t>(k * 28) << 16 | static_cast<uint32_t>(255 - k * 28) << 8; }

std::vector<fixture::SolidFrame> GaugeFrames() {
    std::vector<fixture::SolidFrame> f = {{80, 24, kFrameRgb}};
    for (int k = 1; k <= 8; ++k) f.push_back({kBarW, kBarH, BarRgb(k)});
    f.push_back({80, 24, kZeroRgb});
    return f;
}

class BossGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        cwd.Dir().Write("BossGauge.spr", fixture::SolidSpriteFile(GaugeFrames()));
        ASSERT_TRUE(gauge.Load(u"BossGauge.spr"));
        gauge.SetMax(8000, 8);
        gauge.StartFill(false);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) gauge.Update();
    }
    void Draw(int x, int y) {
        display.Device().Clear(0xFF000000u, 1.0f);
        gauge.Render(x, y);
    }
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }

    fixture::ScopedCwd cwd{"bossgauge"};
    fixture::TestDisplay display{320, 120};
    CBossGauge gauge;
};

TEST_F(BossGauge, FrameOneGivesTheBarSize) { EXPECT_EQ(gauge.GetBarWidth(), kBarW); }

// 8 bars of 1000 over 50 pixels: one pixel is worth 20.
TEST_F(BossGauge, ADecreaseMovesOnePixelsWorthPerFrameWithItsTrail) {
    for (int damage : {1500, 7000}) {
        SCOPED_TRACE(damage);
        gauge.StartFill(false);
        gauge.AddValue(-damage);
        EXPECT_EQ(gauge.GetTarget(), 8000.0f - static_cast<float>(damage));
        for (int k = 1; k <= 3; ++k) {
            gauge.Update();
            EXPECT_FLOAT_EQ(gauge.GetShown(), 8000.0f - 20.0f * static_cast<float>(k));
            EXPECT_FLOAT_EQ(gauge.GetTrail(), 8000.0f - 15.0f * static_cast<float>(k));
        }
        Run(damage / 20 - 4);
        EXPECT_GT(gauge.GetShown(), gauge.GetTarget());
        gauge.Update();
        EXPECT_EQ(gauge.GetShown(), gauge.GetTarget());
        EXPECT_EQ(gauge.GetShake(), 10);  // the arrival's flash is due
    }
}

TEST_F(BossGauge, AHealMovesInFortyFramesOrAPixelsWorthAFrame) {
    struct Case {
        int heal, frames;
    } const cases[] = {{2000, 40}, {100, 5}, {1000, 40}, {400, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heal);
        gauge.StartFill(false);
        gauge.AddValue(-4000);
        Run(200);
        ASSERT_EQ(gauge.GetShown(), 4000.0f);
        gauge.AddValue(c.heal);
        Run(c.frames - 1);
        EXPECT_LT(gauge.GetShown(), 4000.0f + static_cast<float>(c.heal));
        gauge.Update();
        EXPECT_EQ(gauge.GetShown(), 4000.0f + static_cast<float>(c.heal));
    }
}

TEST_F(BossGauge, TargetsStayWithinEmptyAndFull) {
    gauge.AddValue(5000);
    EXPECT_EQ(gauge.GetTarget(), 8000.0f);
    gauge.AddValue(-20000);
    EXPECT_EQ(gauge.GetTarget(), 0.0f);
    Run(400);
    EXPECT_EQ(gauge.GetShown(), 0.0f);
    gauge.AddValue(-1);
    EXPECT_EQ(gauge.GetTarget(), 0.0f);
}

// A heal that comes while the bar is still falling: the bar turns to its new target rather
// than running away from it.
TEST_F(BossGauge, AHealDuringAFallEndsAtTheNewTarget) {
    gauge.AddValue(-1000);
    Run(10);
    ASSERT_FLOAT_EQ(gauge.GetShown(), 7800.0f);
    gauge.AddValue(500);
    Run(100);
    EXPECT_EQ(gauge.GetShown(), 7500.0f);
    EXPECT_EQ(gauge.GetTrail(), 7500.0f);
}

TEST_F(BossGauge, TheFillFadesInThenRisesABarsTwentiethAFrame) {
    gauge.SetMax(8000, 8);
    gauge.StartFill(true);
    Run(36);
    EXPECT_EQ(gauge.GetFillAlpha(), 252);
    EXPECT_EQ(gauge.GetShown(), 0.0f);
    gauge.Update();
    EXPECT_EQ(gauge.GetFillAlpha(), 255);
    EXPECT_EQ(gauge.GetShown(), 50.0f);
    Run(159);
    EXPECT_TRUE(gauge.IsFilling());
    EXPECT_EQ(gauge.GetShown(), 8000.0f);
    gauge.Update();
    EXPECT_FALSE(gauge.IsFilling());
    EXPECT_EQ(gauge.GetShown(), 8000.0f);
    EXPECT_EQ(gauge.GetTarget(), 8000.0f);
}

TEST_F(BossGauge, AddingDuringTheFillEndsItFullThenApplies) {
    gauge.StartFill(true);
    Run(50);
    gauge.AddValue(-1000);
    EXPECT_FALSE(gauge.IsFilling());
    EXPECT_EQ(gauge.GetShown(), 8000.0f);
    EXPECT_EQ(gauge.GetTrail(), 8000.0f);
    EXPECT_EQ(gauge.GetTarget(), 7000.0f);
}

TEST_F(BossGauge, AFullGaugeDrawsItsTopBarOverTheFrame) {
    Draw(20, 20);
    // At rest the shake counter is 0: the gauge sits 3 right and 3 up.
    EXPECT_EQ(Pixel(23 + 2, 17 + 2), fixture::Rgb565(kFrameRgb));
    EXPECT_EQ(Pixel(33 + 25, 25 + 3), fixture::Rgb565(BarRgb(8)));
    EXPECT_EQ(Pixel(33 + kBarW + 2, 25 + 3), fixture::Rgb565(kFrameRgb));
    EXPECT_EQ(Pixel(20 + 1, 20 + 23), fixture::Rgb565(kBack));  // below the shifted frame
}

TEST_F(BossGauge, After1500DamageOneBarLessAndHalfOfTheNextShow) {
    gauge.AddValue(-1500);
    Run(75);  // the bar has arrived, the trail not yet
    Draw(20, 20);
    // Shake 10: drawn in place, the arrival's white flash over the partial bar.
    const uint16_t flashed = Pixel(30 + 5, 28 + 2);
    EXPECT_NE(flashed, fixture::Rgb565(BarRgb(7)));
    EXPECT_NE(flashed, fixture::Rgb565(BarRgb(6)));
    EXPECT_EQ(gauge.GetShake(), 0);
    // The trail (6875) half covers the whole bar of level 6 from 25 to 43 pixels.
    const uint16_t trail = Pixel(30 + 35, 28 + 2);
    EXPECT_NE(trail, fixture::Rgb565(BarRgb(6)));
    EXPECT_NE(trail, fixture::Rgb565(BarRgb(7)));
    EXPECT_EQ(Pixel(30 + 46, 28 + 2), fixture::Rgb565(BarRgb(6)));
    Run(25);  // the trail arrives
    Draw(20, 20);
    EXPECT_EQ(Pixel(33 + 5, 25 + 2), fixture::Rgb565(BarRgb(7)));
    EXPECT_EQ(Pixel(33 + 24, 25 + 2), fixture::Rgb565(BarRgb(7)));
    EXPECT_EQ(Pixel(33 + 25, 25 + 2), fixture::Rgb565(BarRgb(6)));
    EXPECT_EQ(Pixel(33 + 40, 25 + 2), fixture::Rgb565(BarRgb(6)));
}

TEST_F(BossGauge, AnEmptyGaugeShowsItsZeroDrawing) {
    gauge.AddValue(-8000);
    Run(401);
    ASSERT_EQ(gauge.GetShown(), 0.0f);
    Draw(20, 20);
    Draw(20, 20);  // past the arrival's flash
    EXPECT_EQ(Pixel(23 + 40, 17 + 12), fixture::Rgb565(kZeroRgb));
}

// Gauges whose maximum or bar count came from a packet as nothing at all draw what they can
// and never divide by zero or draw a frame the sprite does not hold.
TEST_F(BossGauge, NoMaximumOrNoBarsDrawsOnlyWhatItCan) {
    gauge.SetMax(0, 8);
    gauge.StartFill(false);
    gauge.AddValue(-100);
    Run(5);
    Draw(20, 20);
    EXPECT_EQ(Pixel(23 + 40, 17 + 12), fixture::Rgb565(kZeroRgb));
    gauge.SetMax(8000, 0);
    Draw(20, 20);
    EXPECT_EQ(Pixel(23 + 40, 17 + 12), fixture::Rgb565(kBack));
    gauge.SetMax(-5, -3);
    gauge.AddValue(7);
    Run(3);
    Draw(20, 20);
    EXPECT_EQ(Pixel(23 + 40, 17 + 12), fixture::Rgb565(kBack));
}

TEST_F(BossGauge, WithoutItsSpriteNothingIsDrawn) {
    CBossGauge missing;
    EXPECT_FALSE(missing.Load(u"NoSuchGauge.spr"));
    EXPECT_EQ(missing.GetBarWidth(), 1);
    missing.SetMax(8000, 8);
    missing.StartFill(false);
    display.Device().Clear(0xFF000000u, 1.0f);
    missing.Render(20, 20);
    EXPECT_EQ(Pixel(23 + 40, 17 + 12), fixture::Rgb565(kBack));
}

// The clock's frames: digits 0-9, highlighted 10-19, the separator 20, each its own colour.
uint32_t ClockRgb(int frame) {
    return static_cast<uint32_t>(frame * 12) << 16 | static_cast<uint32_t>(250 - frame * 12) << 8 | 0x40;
}

class BossClock : public ::testing::Test {
protected:
    void SetUp() override {
        plat::clock::UseVirtualClock(true, 50000);
        ASSERT_TRUE(display.Ready());
        std::vector<fixture::SolidFrame> frames;
        for (int i = 0; i <= 20; ++i) frames.push_back({8, 8, ClockRgb(i)});
        cwd.Dir().Write("BossTime.spr", fixture::SolidSpriteFile(frames));
        ASSERT_TRUE(clock.Load());
        clock.m_bActive = 1;
    }
    void TearDown() override { plat::clock::UseVirtualClock(false); }
    // The frame drawn at each digit place, -1 for none.
    std::vector<int> Drawn(int remaining) {
        clock.m_nDuration = remaining;
        clock.Start();
        display.Device().Clear(0xFF000000u, 1.0f);
        clock.Render(10, 20);
        std::vector<int> frames;
        for (int dx : {0, 32, 57, 82, 114, 139, 164}) {
            uint16_t p = 0;
            EXPECT_TRUE(display.Pixel(10 + dx, 20, &p));
            int found = -1;
            for (int f = 0; f <= 20; ++f)
                if (p == fixture::Rgb565(ClockRgb(f))) found = f;
            frames.push_back(found);
        }
        return frames;
    }

    fixture::ScopedCwd cwd{"bossclock"};
    fixture::TestDisplay display{240, 60};
    CBossClock clock;
};

TEST_F(BossClock, DrawsMinutesSecondsAndTenthsAtTheirPlaces) {
    struct Case {
        int remaining;
        std::vector<int> frames;  // x, +32, +57, +82, +114, +139, +164
    } const cases[] = {
        // The tenths digit lights in the later half of its tenth (32 of its 100 ms left).
        {65432, {0, 1, 20, 0, 5, 20, 14}},
        {65482, {0, 1, 20, 0, 5, 20, 4}},
        // The first 100 ms of a second light the seconds and the higher digits over zeros.
        {60950, {0, 11, 20, 10, 10, 20, 9}},
        {61949, {0, 1, 20, 0, 11, 20, 19}},
        {1199999, {1, 9, 20, 5, 19, 20, 9}},
        // Run out: the digits that turn negative draw nothing, highlighted or not.
        {-1234, {0, 0, 20, 0, -1, 20, -1}},
        {-659999, {-1, 0, 20, -1, -1, 20, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.remaining), c.frames) << c.remaining;
}

TEST_F(BossClock, CountsDownWithTheTickAndDrawsNothingWhileInactive) {
    clock.m_nDuration = 10000;
    clock.Start();
    plat::clock::AdvanceVirtual(2500);
    EXPECT_EQ(clock.GetRemaining(), 7500);
    EXPECT_EQ(clock.m_dwLast, plat::clock::Ms());
    EXPECT_EQ(CBossClock::Duration(int64_t{1} << 40), INT32_MAX);
    clock.m_bActive = 0;
    EXPECT_EQ(Drawn(65432), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1}));
}

}  // namespace
