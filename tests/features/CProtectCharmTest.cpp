// The protect charm's animation over the item-processing window, read in the back buffer: one
// frame per 40 draws for 280 draws, a second start that keeps the tick, and no drawing once
// the window's close has freed the sprites.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/CProtectCharm.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The charm is centred 126 right of and 200 below the window's corner, here at 226, 250, where
// every test reads its pixel.
constexpr int kWindowX = 100, kWindowY = 50;
constexpr int kCentreX = kWindowX + 126, kCentreY = kWindowY + 200;
// None of the colours is black, so a pixel of 0 can only mean that nothing was drawn.
const uint32_t kFrameColours[7] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF8000};

class ProtectCharm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        std::vector<fixture::SolidFrame> frames;
        for (uint32_t c : kFrameColours) frames.push_back({10, 10, c});
        auto sprite = fixture::MakeSolidSprite(frames);
        ASSERT_NE(sprite, nullptr);
        // The charm takes the sprite over; ReleaseSprites later frees it.
        charm.m_pMainImg = sprite.release();
    }
    // One draw of the window's preview on a black buffer; the pixel at the charm's centre.
    uint16_t Draw() {
        // Without the clear, the pixel of an earlier draw would still be there and pass for a new
        // one.
        display.Device().Clear(0xFF000000u, 1.0f);
        // Animate also advances the tick, so each Draw() is one step of the animation.
        charm.Animate(window->m_x, window->m_y);
        uint16_t px = 0;
        EXPECT_TRUE(display.Pixel(kCentreX, kCentreY, &px));
        return px;
    }

    fixture::TestDisplay display{640, 480};
    fixture::ScopedGameDialog window{CProtectCharm::kWindow, kWindowX, kWindowY};
    CProtectCharm charm;
};

TEST_F(ProtectCharm, SevenFramesOfFortyDrawsThenTheAnimationEnds) {
    EXPECT_EQ(Draw(), 0) << "not started";
    charm.SetActive(1);
    charm.SetAnimating(1);
    // The frame is the tick divided by 40: draws 0 to 39 show frame 0, draw 40 shows frame 1 and
    // draw 279 shows frame 6.
    for (int draw = 0; draw < CProtectCharm::kTicks; ++draw) {
        const uint16_t px = Draw();
        // Only the first and last draw of each frame are compared, which pins both sides of every
        // change.
        if (draw % 40 == 0 || draw % 40 == 39)
            EXPECT_EQ(px, fixture::Rgb565(kFrameColours[draw / 40])) << "draw " << draw;
    }
    EXPECT_EQ(charm.GetFrameTick(), 280);
    EXPECT_EQ(charm.GetAnimating(), 1);
    EXPECT_EQ(Draw(), 0) << "the draw at 280 ends the animation";
    EXPECT_EQ(charm.GetAnimating(), 0);
    EXPECT_EQ(charm.GetFrameTick(), 0);
    EXPECT_EQ(charm.GetActive(), 1) << "the active flag stays";
    EXPECT_EQ(Draw(), 0);
}

TEST_F(ProtectCharm, ASecondStartContinuesTheTick) {
    charm.SetAnimating(1);
    for (int i = 0; i < 100; ++i) Draw();
    charm.SetActive(1);
    charm.SetAnimating(1);
    EXPECT_EQ(charm.GetFrameTick(), 100);
    // Tick 100 lies in frame 100 / 40 = 2, and this draw moves it to 101.
    EXPECT_EQ(Draw(), fixture::Rgb565(kFrameColours[2]));
    // These 179 draws bring the tick to 280, and the one after them ends the animation. Had the
    // second start reset the tick, only 181 draws would have counted and it would still be
    // running.
    for (int i = 101; i < 280; ++i) Draw();
    Draw();
    EXPECT_EQ(charm.GetAnimating(), 0) << "ended at 280, not restarted";
}

TEST_F(ProtectCharm, ClosingTheWindowFreesTheSpritesAndALaterDrawDrawsNothing) {
    // The active flag is not set here, so animating alone is enough to draw.
    charm.SetAnimating(1);
    EXPECT_NE(Draw(), 0);
    charm.ReleaseSprites();
    EXPECT_EQ(charm.m_pMainImg, nullptr);
    EXPECT_EQ(charm.m_pFirstImg, nullptr);
    // The animation is still on at this point, so Animate has to cope with null sprites.
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(charm.GetAnimating(), 1) << "the close frees the sprites only";
    // Unlike ReleaseSprites, Release also clears the animation's state.
    charm.Release();
    EXPECT_EQ(charm.GetAnimating(), 0);
    EXPECT_EQ(charm.GetFrameTick(), 0);
}

}  // namespace
