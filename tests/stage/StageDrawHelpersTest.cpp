// The stage's small drawing helpers, read back from the device's back buffer: where the
// waiting text and its dots, the centre message, the big digits, the guide arrow frames, the
// fading panel and the screen picture land.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameCounter.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/GfxDevice.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The expected positions in the tests are worked out for this screen size, such as the middle at x
// 512 and y 384.
constexpr int kW = 1024, kH = 768;
constexpr uint16_t kBlack = 0x0000;

// Frame k of a sheet: a solid square of its own colour (distinct for 0-63, never black).
uint32_t FrameRgb(int k) { return static_cast<uint32_t>((k & 31) << 19 | 0xF800 | (k >> 5) << 3); }
// The colours survive the cut to 16 bits because the low three bits of each byte are zero. Frame
// 35 gives red 3 << 3, green 0xF8 and blue 1 << 3, so its red and blue together still name the
// frame.
uint16_t FramePx(int k) { return fixture::Rgb565(FrameRgb(k)); }

// The tests set the stage's fields, call one draw method and compare single pixels with colours
// worked out beforehand. Drawing is immediate except for text, which waits in the font manager
// until Px flushes it.
class StageDrawHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running without a device.
        ASSERT_TRUE(display.Ready());
        stage = std::make_unique<MyStage>();
        // The frame counter is global and drives the dots and the arrow's animation, so the tests
        // start from 0.
        g_nFrameCount = 0;
        display.Device().Clear(0, 1.0f);
    }
    void TearDown() override {
        // The stage is dropped here, while the display it drew on still exists.
        stage.reset();
        g_nFrameCount = 0;
    }
    // A sheet of n square frames of the given side, handed to the stage.
    static jSprite* Sheet(int n, int side) {
        std::vector<fixture::SolidFrame> frames;
        for (int k = 0; k < n; ++k) frames.push_back({side, side, FrameRgb(k)});
        return fixture::MakeSolidSprite(frames).release();
    }
    // A pixel once the queued text has reached the back buffer.
    uint16_t Px(int x, int y) {
        // Without the flush a pixel under queued text would still show the background.
        if (g_pFontManager) g_pFontManager->Flush();
        uint16_t v = 0;
        // The value returned for such a pixel is 0, the same as kBlack. The recorded failure keeps
        // a check for black from passing on a wrong coordinate.
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // Looks at one pixel in four, stepping by 2 both ways. The shapes drawn in these tests are at
    // least 5 pixels wide and high, so none can slip between the samples.
    bool AnyDrawn() {
        for (int y = 0; y < kH; y += 2)
            for (int x = 0; x < kW; x += 2)
                if (Px(x, y) != kBlack) return true;
        return false;
    }

    fixture::TestDisplay display{kW, kH};
    std::unique_ptr<MyStage> stage;
};

// The test font's glyphs are solid 5 x 12 blocks 6 pixels apart: "Wait" at x 440 ends at 463,
// so the first dot starts at 464, the second at 470 and the third at 476.
TEST_F(StageDrawHelpers, WaitingTextDotsStepEveryTenFramesWithAGapWithoutDots) {
    fixture::ScopedTextTables texts({{1150082, "Wait"}}, {});
    ASSERT_TRUE(texts.Loaded());
    const uint16_t red = fixture::Rgb565(0xFF0000);
    struct Case {
        int frameCount, dots;
    };
    // The step is the counter divided by 10, modulo 4, where steps 0, 1 and 2 show one, two and
    // three dots and step 3 shows none. At 29 the step is 2, so three dots; at 75 it is 7 % 4 = 3,
    // so none.
    const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 0}, {39, 0}, {40, 1}, {75, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameCount);
        display.Device().Clear(0, 1.0f);
        g_nFrameCount = c.frameCount;
        stage->DrawWaitingText();
        EXPECT_EQ(Px(441, 725), red) << "the text";
        // Columns 465, 471 and 477 each lie one pixel inside their dot.
        for (int d = 0; d < 3; ++d) EXPECT_EQ(Px(465 + 6 * d, 725), d < c.dots ? red : kBlack) << "dot " << d;
    }
}

TEST_F(StageDrawHelpers, CenterMessageOverADarkBandAcrossTheMiddle) {
    stage->m_szCenterMessage = u"Hi";
    // A white background lets the translucent band be told from the screen and from solid black.
    display.Device().Clear(0xFFFFFFFF, 1.0f);
    stage->DrawCenterMessage();
    // The band's colour is sampled well left of the text and serves as the reference for the edge
    // checks.
    const uint16_t white = 0xFFFF, band = Px(10, 360);
    EXPECT_NE(band, white);
    EXPECT_NE(band, kBlack);
    // 60 rows centred on 384 across the whole width.
    for (int x : {0, kW - 1}) {
        // Half of 60 rows above 384 gives 354 as the first row of the band and 413 as the last.
        EXPECT_EQ(Px(x, 354), band);
        EXPECT_EQ(Px(x, 413), band);
        EXPECT_EQ(Px(x, 353), white);
        EXPECT_EQ(Px(x, 414), white);
    }
    // "Hi" is 12 pixels wide, centred on x 512 from y 374.
    const uint16_t green = fixture::Rgb565(0x64FF64);
    // The text starts at 512 - 6 = 506, so the glyphs cover x 506 to 510 and 512 to 516. Columns
    // 502 and 521 lie just outside them.
    EXPECT_EQ(Px(507, 378), green);
    EXPECT_EQ(Px(516, 378), green);
    EXPECT_EQ(Px(502, 378), band);
    EXPECT_EQ(Px(521, 378), band);
}

TEST_F(StageDrawHelpers, BigNumberPlacesEachDigitByTheValuesLength) {
    stage->m_pSprBigNumber = Sheet(10, 8);
    struct Case {
        int value;
        std::vector<std::pair<int, int>> digits;  // (x, digit)
    };
    // Digits stand 40 pixels apart and the group is centred on x 300. Two digits go to 280 and
    // 320, three to 260, 300 and 340. The digit itself is the frame number in the sheet.
    const Case cases[] = {
        {7, {{300, 7}}},
        {42, {{280, 4}, {320, 2}}},
        {100, {{260, 1}, {300, 0}, {340, 0}}},
        {985, {{260, 9}, {300, 8}, {340, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        display.Device().Clear(0, 1.0f);
        stage->DrawBigNumber(0, 300, 200, c.value, 255, 1.0f);
        for (auto [x, d] : c.digits) EXPECT_EQ(Px(x, 200), FramePx(d)) << "digit at x " << x;
        // Nothing where a digit of another length would sit.
        if (c.digits.size() != 1) { EXPECT_EQ(Px(300 + (c.digits.size() == 2 ? 0 : 20), 200), kBlack); }
        // A number of one or two digits leaves the first place of a three-digit number empty.
        if (c.digits.size() != 3) { EXPECT_EQ(Px(260, 200), kBlack); }
    }
}

TEST_F(StageDrawHelpers, BigNumberDrawsNothingForOtherKindsAnUnloadedSheetOrFourDigits) {
    stage->m_pSprBigNumber = Sheet(10, 8);
    stage->DrawBigNumber(1, 300, 200, 5, 255, 1.0f);
    // 1000 is the first value with four digits, and a negative value is refused as well. The
    // screen is checked once after all three calls.
    stage->DrawBigNumber(0, 300, 200, 1000, 255, 1.0f);
    stage->DrawBigNumber(0, 300, 200, -3, 255, 1.0f);
    EXPECT_FALSE(AnyDrawn());
    // The sheet is still set but marked as not loaded, which must be enough to stop the drawing.
    stage->m_pSprBigNumber->m_bLoaded = false;
    stage->DrawBigNumber(0, 300, 200, 5, 255, 1.0f);
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(StageDrawHelpers, BigNumberAlphaAndScale) {
    stage->m_pSprBigNumber = Sheet(10, 8);
    stage->DrawBigNumber(0, 300, 200, 3, 0, 1.0f);
    EXPECT_FALSE(AnyDrawn()) << "alpha 0 leaves the screen as it was";
    // Twice the size: an 8-pixel digit covers 16 pixels around its centre.
    stage->DrawBigNumber(0, 300, 200, 3, 255, 2.0f);
    // Scaled to 16 pixels, the digit covers x 292 to 307 and y 192 to 207. Both corners tested are
    // one pixel inside, and x 310 is outside.
    EXPECT_EQ(Px(293, 193), FramePx(3));
    EXPECT_EQ(Px(306, 206), FramePx(3));
    EXPECT_EQ(Px(310, 200), kBlack);
}

TEST_F(StageDrawHelpers, GuideArrowFrameByKindAndFrameCounter) {
    // 40 frames are eight kinds of five frames each.
    stage->m_pSprGuideArrow = Sheet(40, 6);
    struct Case {
        int kind, frameCount, frame;
    };
    // The frame is kind * 5 + (counter / 8) % 5. Kind 2 at 17 gives 10 + 2 = 12, and kind 7 at 40
    // wraps round to 35. Kinds outside 0 to 7 are drawn as kind 0, so kind 8 at 16 gives frame 2.
    const Case cases[] = {
        {0, 0, 0}, {0, 7, 0}, {0, 8, 1}, {0, 39, 4}, {2, 17, 12}, {7, 32, 39}, {7, 40, 35}, {8, 16, 2}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", frame count " << c.frameCount);
        g_nFrameCount = c.frameCount;
        stage->DrawGuideArrow(c.kind, 500, 400);
        EXPECT_EQ(Px(500, 400), FramePx(c.frame));
        // A 6-pixel frame centred on 500 starts at 497, so 498 is covered.
        EXPECT_EQ(Px(498, 398), FramePx(c.frame)) << "centred on the point";
    }
}

TEST_F(StageDrawHelpers, GuideArrowWithoutItsSpriteDrawsNothing) {
    // A new stage has no arrow sheet, and the call must cope with that.
    stage->DrawGuideArrow(3, 500, 400);
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(StageDrawHelpers, FadingPanelIsCentredAcrossTheScreenAt200) {
    stage->m_pSprFadePanel = fixture::MakeSolidSprite({{100, 20, 0x00FF00}}).release();
    stage->m_nFadePanelAlpha = 255;
    stage->DrawFadingPanel();
    const uint16_t green = fixture::Rgb565(0x00FF00);
    // (1024 - 100) / 2 = 462 is the first column and 561 the last. The 20 rows run from 200 to
    // 219.
    EXPECT_EQ(Px(462, 200), green);
    EXPECT_EQ(Px(561, 219), green);
    EXPECT_EQ(Px(461, 200), kBlack);
    EXPECT_EQ(Px(562, 200), kBlack);
    EXPECT_EQ(Px(500, 199), kBlack);
    EXPECT_EQ(Px(500, 220), kBlack);

    // The first panel is wiped away, or AnyDrawn would find its pixels.
    display.Device().Clear(0, 1.0f);
    stage->m_nFadePanelAlpha = 0;
    stage->DrawFadingPanel();
    EXPECT_FALSE(AnyDrawn()) << "a panel faded out to alpha 0";
}

TEST_F(StageDrawHelpers, ScreenPictureCoversTheScreenWithTheFrameAfterItsMode) {
    // Mode 2 draws frame 3, so the sheet needs four frames. Each is 16 pixels wide and must be
    // stretched to reach the screen's corners.
    stage->m_pSprScreenPicture = Sheet(4, 16);
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        display.Device().Clear(0, 1.0f);
        stage->m_chScreenMode = static_cast<int8_t>(mode);
        stage->DrawScreenPicture();
        for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {kW / 2, kH / 2}})
            EXPECT_EQ(Px(x, y), FramePx(mode + 1)) << "(" << x << ", " << y << ")";
    }
    display.Device().Clear(0, 1.0f);
    stage->m_chScreenMode = -1;
    stage->DrawScreenPicture();
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(StageDrawHelpers, ScreenPictureOnlyForModesZeroAndOne) {
    // Mode 2 is false here although DrawScreenPicture still draws a picture for it.
    for (auto [mode, only] : {std::pair{-1, false}, {0, true}, {1, true}, {2, false}, {3, false}}) {
        stage->m_chScreenMode = static_cast<int8_t>(mode);
        EXPECT_EQ(stage->IsScreenPictureOnly(), only) << mode;
    }
}

// The icon row's count, by the state each icon reads; a1 = 1 and the icon of a14 are the
// caller's own choice. Positions 2, 3, 5, 7, 10 and 13 are never looked at.
TEST(StageIconSlots, CountsTheShownIconsTheCallerNames) {
    // The array holds the caller's 14 arguments. The other fields are the state that decides
    // whether a named icon is shown, and count is the expected result.
    struct Case {
        const char* what;
        int a[14];
        int castle = 0, channel = -1;
        uint8_t eventByte = 0, flag9 = 0, flag12 = 0, iconFlag = 0;
        int count;
    };
    // An icon counts when the caller names it and its state is on. The first argument matters to
    // the last icon alone: with all named and on, the count is 7, and 6 when the first is 0. The
    // castle war icon shows for states 1 to 4, and flag 9 must be exactly 1.
    const Case cases[] = {
        {"nothing named", {}, 0, -1, 0, 0, 0, 0, 0},
        {"only the first", {1}, 0, -1, 0, 0, 0, 0, 0},
        {"the last without the first", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14}, 0, -1, 0, 0, 0, 0, 0},
        {"the first and the last", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14}, 0, -1, 0, 0, 0, 0, 1},
        {"castle war 1", {1, 0, 0, 4}, 1, 5, 0, 0, 0, 0, 1},
        {"castle war 4", {1, 0, 0, 4}, 4, 5, 0, 0, 0, 0, 1},
        {"castle war 5", {1, 0, 0, 4}, 5, 5, 0, 0, 0, 0, 0},
        {"castle war named but off", {1, 0, 0, 4}, 0, 5, 0, 0, 0, 0, 0},
        {"channel 6 has no icon", {1, 0, 0, 0, 0, 6}, 0, 5, 0, 0, 0, 0, 0},
        {"another channel", {1, 0, 0, 0, 0, 6}, 0, 4, 0, 0, 0, 0, 1},
        {"an event byte", {1, 0, 0, 0, 0, 0, 0, 8}, 0, 5, 3, 0, 0, 0, 1},
        {"event flag 9 is 1", {1, 0, 0, 0, 0, 0, 0, 0, 9}, 0, 5, 0, 1, 0, 0, 1},
        {"event flag 9 is 2", {1, 0, 0, 0, 0, 0, 0, 0, 9}, 0, 5, 0, 2, 0, 0, 0},
        {"the stage's icon flag", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}, 0, 5, 0, 0, 0, 1, 1},
        {"event flag 12", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 0, 5, 0, 0, 1, 0, 1},
        {"every state on but none named", {1}, 2, 0, 1, 1, 1, 1, 0},
        {"unread positions", {1, 2, 3, 0, 5, 0, 7, 0, 0, 10, 0, 0, 13}, 2, 0, 1, 1, 1, 1, 0},
        {"all named and on", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 3, 0, 1, 1, 1, 1, 7},
        {"all named, the first not", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 3, 0, 1, 1, 1, 1, 6},
    };
    auto stage = std::make_unique<MyStage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the state fields are written for each case, so nothing is left over from the case
        // before.
        stage->m_nCastleWarState = c.castle;
        // The index counts from 0, so index 5 is channel 6, the one without an icon.
        g_MyCharSelect.SetChannelIndex(c.channel);
        stage->m_abyEventIconBytes[2] = c.eventByte;
        stage->m_abyEventFlags[9] = c.flag9;
        stage->m_abyEventFlags[12] = c.flag12;
        stage->m_byIconFlag = c.iconFlag;
        const int* a = c.a;
        EXPECT_EQ(stage->CountIconSlots(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                        a[12], a[13]),
                  c.count);
    }
    // The channel index is global and goes back to -1 for the tests that follow.
    g_MyCharSelect.SetChannelIndex(-1);
}

}  // namespace
