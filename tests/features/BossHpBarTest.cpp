// The boss HP bar: its layer counts, the grey drain per step, the stage's show time, and the
// layers in the back buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "features/boss/CBossHpBar.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr uint32_t kBarBack = 0x202020, kLayer1 = 0xFFFFFF, kLayer2 = 0x00FF00, kLayer3 = 0xFF0000;
constexpr int kBarX = 305, kBarY = 3, kLayerX = kBarX + 10, kSampleY = kBarY + 8 + 5;

class BossHpBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        Fresh();
    }
    void TearDown() override {
        g_BossHpBar.Release();
        g_MyStage.m_bBossHpBar = 0;
        g_BossHpBar.m_nShowTime = 0;
    }
    // A bar with its own sprite: the background, then eight 100 x 10 layer frames.
    void Fresh() {
        g_BossHpBar.Release();
        std::vector<fixture::SolidFrame> frames = {{220, 26, kBarBack}, {100, 10, kLayer1}, {100, 10, kLayer2},
                                                   {100, 10, kLayer3}};
        for (int i = 4; i <= 8; ++i) frames.push_back({100, 10, static_cast<uint32_t>(i * 0x101010)});
        g_BossHpBar.m_pSprite = fixture::MakeSolidSprite(frames).release();
    }
    // The colours along the layer row at those offsets from its left.
    std::vector<uint16_t> Row(std::initializer_list<int> offsets) {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_BossHpBar.Draw(kBarX, kBarY);
        std::vector<uint16_t> out;
        for (int dx : offsets) {
            uint16_t p = 0;
            EXPECT_TRUE(display.Pixel(kLayerX + dx, kSampleY, &p));
            out.push_back(p);
        }
        return out;
    }
    static uint16_t C(uint32_t rgb) { return fixture::Rgb565(rgb); }
    // A full-channel colour under the grey tint as the back buffer holds it: each channel of
    // 255 becomes 128, cut to the buffer's bits.
    static uint16_t Grey(uint32_t rgb) {
        const auto half = [](uint32_t c) { return c * 128 / 255; };
        return static_cast<uint16_t>((half(rgb >> 16 & 0xFF) >> 3) << 11 | (half(rgb >> 8 & 0xFF) >> 2) << 5 |
                                     half(rgb & 0xFF) >> 3);
    }

    fixture::TestDisplay display{640, 60};
};

TEST_F(BossHpBar, TheLayersFollowTheLevel) {
    struct Case {
        int level;
        bool doubled, eight;
        int bars;
    } const cases[] = {{49, false, false, 1}, {50, false, false, 2}, {120, false, false, 3},
                       {120, true, false, 6},  {10, false, true, 8},   {120, true, true, 8}};
    for (const Case& c : cases) {
        g_BossHpBar.Show(10000.0f, 5000.0f, 100.0f, c.level, c.doubled, 120, c.eight);
        EXPECT_EQ(g_BossHpBar.m_nBars, c.bars) << c.level << " " << c.doubled << " " << c.eight;
        EXPECT_EQ(g_BossHpBar.m_nFrameWidth, 100);
        EXPECT_EQ(g_BossHpBar.m_nFrameHeight, 10);
        EXPECT_EQ(g_BossHpBar.m_nShowTime, 120);
        EXPECT_EQ(g_BossHpBar.m_fShownHp, 5100.0f);
    }
}

TEST_F(BossHpBar, AQuarterOfFourLayersIsOneFullLayerAndAnEmptyCurrentPart) {
    g_BossHpBar.Show(10000.0f, 2500.0f, 0.0f, 150, false, 400, false);
    ASSERT_EQ(g_BossHpBar.m_nBars, 4);
    EXPECT_EQ(Row({0, 50, 99, 100}), (std::vector<uint16_t>{C(kLayer1), C(kLayer1), C(kLayer1), C(kBarBack)}));
}

TEST_F(BossHpBar, ANegativeHpShowsNothingWhileTheGreyDrainsFromTheHpBeforeTheHit) {
    g_BossHpBar.Show(10000.0f, -300.0f, 1300.0f, 60, false, 400, false);
    EXPECT_EQ(g_BossHpBar.m_fHp, 0.0f);
    EXPECT_EQ(g_BossHpBar.m_fShownHp, 1000.0f);
    // 1000 of a 5000 layer: 20 pixels of grey over nothing.
    EXPECT_EQ(Row({0, 19, 20}), (std::vector<uint16_t>{Grey(kLayer1), Grey(kLayer1), C(kBarBack)}));
    // Level 60 drains 300 a step and never below the HP.
    for (float shown : {700.0f, 400.0f, 100.0f, 0.0f, 0.0f}) {
        g_BossHpBar.Update();
        EXPECT_EQ(g_BossHpBar.m_fShownHp, shown);
    }
    EXPECT_EQ(Row({0}), (std::vector<uint16_t>{C(kBarBack)}));
}

TEST_F(BossHpBar, TheGreyOfAHigherLayerLiesOverTheHp) {
    // Four layers of 2500: the HP 3000 is layer 1 full and 20 pixels of layer 2; the 6000 before
    // the hit 40 pixels of layer 3, in grey on top.
    g_BossHpBar.Show(10000.0f, 3000.0f, 3000.0f, 150, false, 400, false);
    EXPECT_EQ(Row({0, 39, 40, 99}),
              (std::vector<uint16_t>{Grey(kLayer3), Grey(kLayer3), C(kLayer1), C(kLayer1)}));
    // Drained down to the HP, the current part shows.
    for (int i = 0; i < 20; ++i) g_BossHpBar.Update();
    EXPECT_EQ(g_BossHpBar.m_fShownHp, 3000.0f);
    EXPECT_EQ(Row({0, 19, 20}), (std::vector<uint16_t>{C(kLayer2), C(kLayer2), C(kLayer1)}));
}

TEST_F(BossHpBar, AMaximumBelowTheLayerCountCountsOneHpALayer) {
    g_BossHpBar.Show(3.0f, 2.0f, 0.0f, 1, false, 120, true);
    EXPECT_EQ(Row({0, 99}), (std::vector<uint16_t>{C(kLayer2), C(kLayer2)}));
}

TEST_F(BossHpBar, TheStageStepsTheBarOnlyWhileItsFlagIsSetAndItsTimeLasts) {
    g_BossHpBar.Show(10000.0f, 1000.0f, 1000.0f, 10, false, 2, false);
    g_MyStage.m_bBossHpBar = 0;
    g_MyStage.UpdateMiniGameGauge();
    EXPECT_EQ(g_BossHpBar.m_nShowTime, 2);
    EXPECT_EQ(g_BossHpBar.m_fShownHp, 2000.0f);
    g_MyStage.m_bBossHpBar = 1;
    for (auto [time, shown] : {std::pair{1, 1850.0f}, {0, 1700.0f}, {0, 1700.0f}}) {
        g_MyStage.UpdateMiniGameGauge();
        EXPECT_EQ(g_BossHpBar.m_nShowTime, time);
        EXPECT_EQ(g_BossHpBar.m_fShownHp, shown);
    }
}

TEST_F(BossHpBar, HpPastWhatAnIntHoldsIsHeldAtTheLimit) {
    // One layer of 3e9 at 2e9 after a hit of 1e9: the 3e9 before it is held at the int's
    // limit, a full layer with no grey rest; the HP's two thirds show (66 of 100 pixels).
    g_BossHpBar.Show(3.0e9f, 2.0e9f, 1.0e9f, 10, false, 120, false);
    EXPECT_EQ(Row({0, 65, 66}), (std::vector<uint16_t>{C(kLayer1), C(kLayer1), C(kBarBack)}));
    // A NaN maximum counts 1 HP a layer.
    g_BossHpBar.Show(std::nanf(""), 2.0f, 0.0f, 1, false, 120, true);
    EXPECT_EQ(Row({0, 99}), (std::vector<uint16_t>{C(kLayer2), C(kLayer2)}));
}

TEST_F(BossHpBar, WithoutALayerFrameOnlyTheBackgroundDraws) {
    g_BossHpBar.Release();
    g_BossHpBar.m_pSprite = fixture::MakeSolidSprite({{220, 26, kBarBack}}).release();
    g_BossHpBar.Show(10000.0f, 5000.0f, 0.0f, 10, false, 120, false);
    EXPECT_EQ(g_BossHpBar.m_nFrameWidth, 0);
    EXPECT_EQ(Row({0, 50}), (std::vector<uint16_t>{C(kBarBack), C(kBarBack)}));
}

}  // namespace
