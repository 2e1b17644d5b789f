// The castle-war boards drawn into the device's back buffer: the centre popup's frames by
// popup kind and state, the arrow's three cases, the tracking board's digits and pulse mark,
// and the state bar with its icons, gauges, notice line, clock colours and warp map.
#include <gtest/gtest.h>

#include <memory>

#include "StageFixture.h"
#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "game/MyInfoState.h"
#include "support/ScopedTextTables.h"
#include "support/ShowsArt.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

using fixture::ShowsFramePx;
// The value the back buffer is cleared to, so reading it means that nothing was drawn at that
// pixel.
constexpr uint16_t kBlack = 0x0000;

// Draws the boards into a real back buffer and reads single pixels back. The sheets give their
// frames known colours, so a pixel's colour tells which frame was drawn there. The stage, project
// and map come from the base fixture.
class BoardDraw : public stagefix::StageTest {
protected:
    void SetUp() override {
        // The base must run first, because the lines below use the stage and the map it provides.
        StageTest::SetUp();
        ASSERT_TRUE(display.Ready());
        W = GetScreenWidth(), H = GetScreenHeight();
        // 20 falls in the second half of the 40-frame blink, where a contested icon has its full
        // colour; a count of 0 to 19 would make it faint and break the exact comparisons.
        g_nFrameCount = 20;  // blinking pieces are drawn normally
        // A set inventory block shows the state bar even outside the castle war, so it has to
        // start cleared.
        g_nInventoryBlock = 0;
        Dress(stage->m_EventBoardA);
        Dress(stage->m_EventBoardB);
        // Markers are placed in map coordinates while pixels are read in screen coordinates. Tests
        // add the view's left and top to a marker to make it land at a chosen screen point.
        view = map.GetViewRect();
        display.Device().Clear(0, 1.0f);
    }
    void TearDown() override {
        // Both counters are globals, so they are put back for tests that run after this one.
        g_nFrameCount = 0;
        g_nInventoryBlock = 0;
        StageTest::TearDown();
    }
    // Pictures of our own in every slot, the board active.
    static void Dress(CEventBoard& b) {
        // release() hands the picture over as a raw pointer held by the board. A test that wants a
        // picture gone must therefore delete it and null the pointer itself.
        b.m_pSprState = fixture::ShowsSheet(fixture::kSheetBoardState, 8, 8).release();
        b.m_pSprStateBar = fixture::ShowsSheet(fixture::kSheetBoardStateBar, 12, 8).release();
        b.m_pSprArrow = fixture::ShowsSheet(fixture::kSheetBoardArrow, 5, 8).release();
        b.m_pSprClock = fixture::ShowsSheet(fixture::kSheetBoardClock, 12, 6).release();
        b.m_pSprMap = fixture::ShowsSheet(fixture::kSheetBoardMap, 12, 8).release();
        b.m_pSprDigits = fixture::ShowsSheet(fixture::kSheetBoardDigits, 10, 6).release();
        b.m_pSprStar = fixture::ShowsSheet(fixture::kSheetBoardStar, 4, 6).release();
        b.m_pSprWarpMap = fixture::ShowsSheet(fixture::kSheetBoardWarpMap, 8, 8).release();
        b.m_bActive = 1;
    }
    // Text waits in the font manager until it is flushed, so it is flushed before reading; without
    // that the notice line could be missing. An off-screen point fails the test explicitly, since
    // the black returned for it would otherwise pass as "nothing drawn".
    uint16_t Px(int x, int y) {
        if (g_pFontManager) g_pFontManager->Flush();
        uint16_t v = kBlack;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // Searches the rectangle with both corners included and wants the exact colour, so a blended
    // pixel does not count.
    bool AnyOf(uint16_t colour, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) == colour) return true;
        return false;
    }
    // Accepts any of the arrow's five frames, so callers can ask whether an arrow is in an area
    // without knowing which frame is showing.
    bool AnyArrow(int x0, int y0, int x1, int y1) {
        for (int k = 0; k < 5; ++k)
            if (AnyOf(ShowsFramePx(fixture::kSheetBoardArrow, k), x0, y0, x1, y1)) return true;
        return false;
    }
    uint16_t StatePx(int k) { return ShowsFramePx(fixture::kSheetBoardState, k); }
    // Board 0 is m_EventBoardA and 1 is m_EventBoardB. Layer 0 draws the popup, 1 the arrow or
    // figure at the markers, and 2 the state bar. Clearing first keeps pieces of the previous
    // drawing from satisfying the next check.
    void Redraw(int board, int layer, int flag) {
        display.Device().Clear(0, 1.0f);
        stage->DrawEventDisplay(board, layer, flag);
    }

    fixture::TestDisplay display{1024, 768};
    int W = 0, H = 0;
    RECT view{};
};

// The popup kind chooses the left frame (0 gives 6, 1 gives 7), and the state chooses the right
// and lower ones: 1 gives 1 and 3, 11 gives 2 and 4, 12 gives 2 and 5. Kinds 2 and 3 and states 10
// and 13 draw no popup.
TEST_F(BoardDraw, CentrePopupFramesByKindAndState) {
    struct Case {
        int kind, state;
        int left, middle, right, below;  // frames, -1 none
    };
    const Case cases[] = {
        {0, 1, 6, 0, 1, 3},   {1, 1, 7, 0, 1, 3},    {0, 11, 6, 0, 2, 4},  {1, 12, 7, 0, 2, 5},
        {2, 1, -1, -1, -1, -1}, {3, 11, -1, -1, -1, -1}, {0, 10, -1, -1, -1, -1}, {0, 13, -1, -1, -1, -1},
    };
    for (int board : {0, 1}) {
        CEventBoard& b = board == 0 ? stage->m_EventBoardA : stage->m_EventBoardB;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "board " << board << " kind " << c.kind << " state " << c.state);
            b.m_nPopupKind = c.kind, b.m_nState = c.state, b.m_byAlpha = 255;
            Redraw(board, 0, 0);
            // Sample points in the order of the frames below: three pieces in a row 150 above the
            // screen centre and 130 apart, then the lower piece 70 above the centre.
            const int at[4][2] = {{W / 2 - 130, H / 2 - 150}, {W / 2, H / 2 - 150}, {W / 2 + 130, H / 2 - 150},
                                  {W / 2, H / 2 - 70}};
            const int frames[4] = {c.left, c.middle, c.right, c.below};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Px(at[i][0], at[i][1]), frames[i] < 0 ? kBlack : StatePx(frames[i])) << "piece " << i;
        }
    }
    // In the board's alpha: a fresh phase (alpha 0) shows nothing yet.
    CEventBoard& a = stage->m_EventBoardA;
    a.m_nPopupKind = 0, a.m_nState = 1, a.m_byAlpha = 0;
    Redraw(0, 0, 0);
    EXPECT_EQ(Px(W / 2, H / 2 - 150), kBlack);
    // Half alpha must give a blend, so the pixel may be neither the background nor the frame's
    // full colour.
    a.m_byAlpha = 128;
    Redraw(0, 0, 0);
    EXPECT_NE(Px(W / 2, H / 2 - 150), kBlack);
    EXPECT_NE(Px(W / 2, H / 2 - 150), StatePx(0));
}

// Starts from a popup that would show and takes away one condition at a time. Each is restored
// before the next is removed, so a black pixel has a single cause.
TEST_F(BoardDraw, NothingWithoutTheBoardItsPopupPictureOrAMap) {
    CEventBoard& a = stage->m_EventBoardA;
    a.m_nPopupKind = 0, a.m_nState = 1, a.m_byAlpha = 255;
    a.m_bActive = 0;
    Redraw(0, 0, 0);
    EXPECT_EQ(Px(W / 2, H / 2 - 150), kBlack);
    a.m_bActive = 1;
    project->m_pMap = nullptr;
    Redraw(0, 0, 0);
    EXPECT_EQ(Px(W / 2, H / 2 - 150), kBlack);
    project->m_pMap = &map;
    delete a.m_pSprState;
    // The pointer must be nulled after the delete, as the drawing can recognise a missing picture
    // only by a null pointer.
    a.m_pSprState = nullptr;
    Redraw(0, 0, 0);
    EXPECT_EQ(Px(W / 2 + 130, H / 2 - 150), kBlack);
}

TEST_F(BoardDraw, ArrowCirclesTheFarTargetPointsDownAtANearOneOrGivesWayToTheFigure) {
    CEventBoard& b = stage->m_EventBoardB;
    // State 10 is the running state in which the markers are drawn; the end of this test sets 1
    // and expects nothing.
    b.m_nState = 10;
    g_nFrameCount = 0;
    const int ox = view.left, oy = view.top;
    // Far (400 to the right): around marker A, nothing at B.
    b.SetMarkerA(ox + 300.0, oy + 300.0);
    b.SetMarkerB(ox + 700.0, oy + 300.0);
    b.m_nTrackedId = -1;
    Redraw(1, 1, 0);
    EXPECT_TRUE(AnyArrow(300 - 130, 300 - 130, 300 + 130, 300 + 130));
    EXPECT_FALSE(AnyArrow(700 - 60, 300 - 200, 700 + 60, 300 + 60));
    // Near without a tracked player: above B.
    b.SetMarkerB(ox + 300.0, oy + 100.0 + 150.0);
    b.SetMarkerA(ox + 300.0, oy + 400.0);
    Redraw(1, 1, 0);
    EXPECT_TRUE(AnyArrow(300 - 100, 250 - 200, 300 + 100, 250));
    EXPECT_FALSE(AnyArrow(0, 0, W - 1, 30));
    // Near with a tracked player: the two digits 10 pixels either side of B, 170 above.
    b.m_nTrackedId = 4;
    // 47 is split into tens and units, frames 4 and 7. With B at (300, 250) they stand at x 290
    // and 310 and y 250 - 170 = 80.
    b.m_nTwoDigit = 47;
    Redraw(1, 1, 0);
    EXPECT_EQ(Px(290, 80), ShowsFramePx(fixture::kSheetBoardDigits, 4));
    EXPECT_EQ(Px(310, 80), ShowsFramePx(fixture::kSheetBoardDigits, 7));
    EXPECT_FALSE(AnyArrow(0, 0, W - 1, H - 1));
    // A figure below 10 shows its units only.
    b.m_nTwoDigit = 7;
    Redraw(1, 1, 0);
    EXPECT_EQ(Px(290, 80), kBlack);
    EXPECT_EQ(Px(310, 80), ShowsFramePx(fixture::kSheetBoardDigits, 7));
    // Markers not both placed: nothing.
    b.SetMarkerA(-1.0, -1.0);
    Redraw(1, 1, 0);
    EXPECT_EQ(Px(310, 80), kBlack);
    // Not running: nothing.
    b.SetMarkerA(ox + 300.0, oy + 400.0);
    b.m_nState = 1;
    Redraw(1, 1, 0);
    EXPECT_EQ(Px(310, 80), kBlack);
}

// Here A and B are 500 apart across and 300 down, which is far. With the flag set the figure still
// appears, at B's y of 300 - 170 = 130, and the pulse stands 96 above marker C, at 500 - 96 = 404.
TEST_F(BoardDraw, TrackingBoardShowsItsFigureEvenFarAndAPulseOverMarkerC) {
    CEventBoard& a = stage->m_EventBoardA;
    a.m_nState = 10;
    const int ox = view.left, oy = view.top;
    a.SetMarkerA(ox + 100.0, oy + 600.0);
    a.SetMarkerB(ox + 600.0, oy + 300.0);
    a.SetMarkerC(ox + 800.0, oy + 500.0);
    a.m_nTrackedId = 4;
    a.m_nTwoDigit = 23;
    // The counts sit on both sides of each change. The pulse frame moves on at 3, 8, 13 and 18,
    // which matches (count + 2) / 5 modulo 4: 7 gives 9 / 5 = 1, 8 gives 2, and 18 gives 4, back
    // to 0.
    const struct {
        int frameCount, pulse;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {17, 3}, {18, 0}};
    for (const auto& c : cases) {
        g_nFrameCount = c.frameCount;
        Redraw(0, 1, 1);
        EXPECT_EQ(Px(590, 130), ShowsFramePx(fixture::kSheetBoardDigits, 2)) << c.frameCount;
        EXPECT_EQ(Px(610, 130), ShowsFramePx(fixture::kSheetBoardDigits, 3)) << c.frameCount;
        EXPECT_EQ(Px(800, 404), ShowsFramePx(fixture::kSheetBoardStar, c.pulse)) << c.frameCount;
    }
    // Without the flag the far board shows no figure and no pulse.
    Redraw(0, 1, 0);
    EXPECT_EQ(Px(590, 130), kBlack);
    EXPECT_EQ(Px(800, 404), kBlack);
}

// The state bar stands at the top right: its row of six 40-pixel icon places starts 250 pixels
// from the right edge, 100 from the top; gauges 20 below an icon's centre; the notice line 88
// below the top, centred 10 pixels in from the bar's right end; the clock 130 below the top.
TEST_F(BoardDraw, StateBarIconsGaugesAndClosingIcon) {
    CEventBoard& a = stage->m_EventBoardA;
    const int left = W - 250, iconY = 116;
    // The middle of a 40-pixel icon place. On a screen 1024 wide the bar starts at 774, so place 0
    // is sampled at 794 and place 5 at 994.
    auto iconX = [&](int i) { return left + 20 + 40 * i; };
    // Every objective has two frames, 2 * i and 2 * i + 1, and the value 2 selects the second:
    // index 1 gives frame 3. The value 1 at index 2 keeps the first frame, 4, and makes it blink.
    const uint8_t objectives[5] = {0, 2, 1, 0, 0};
    std::memcpy(a.m_abyObjective, objectives, 5);
    // Maximum 100 and current 50, a half-full gauge. Red covers the 16 pixels from 16 left of the
    // icon's middle up to 1 left of it, and the middle itself is already empty.
    a.SetSlot(0, 100, 50);
    a.SetSlot(3, 0, 40);  // no maximum: no gauge
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(iconX(0), iconY), kBlack) << "outside the castle war nothing is drawn";
    stage->m_nCastleWarState = 2;
    Redraw(0, 2, 0);
    const int frames[5] = {0, 3, 4, 6, 8};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Px(iconX(i), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, frames[i])) << i;
    // The sixth place holds the closing icon, which follows the fifth objective: frame 11 while
    // that is not taken, frame 10 once its value is 2.
    EXPECT_EQ(Px(iconX(5), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, 11));
    const uint16_t red = fixture::Rgb565(0xFF0000);
    EXPECT_EQ(Px(iconX(0) - 16, iconY + 22), red);
    EXPECT_EQ(Px(iconX(0) - 1, iconY + 22), red);
    EXPECT_EQ(Px(iconX(0), iconY + 22), kBlack);
    EXPECT_EQ(Px(iconX(3) - 16, iconY + 22), kBlack);
    // A contested objective blinks: faint in the first 20 of every 40 frames.
    g_nFrameCount = 5;
    Redraw(0, 2, 0);
    EXPECT_NE(Px(iconX(2), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, 4));
    EXPECT_NE(Px(iconX(2), iconY), kBlack);
    EXPECT_EQ(Px(iconX(1), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, 3));
    // The fifth taken: the other closing icon. The inventory block shows the bar too.
    a.m_abyObjective[4] = 2;
    // Leaving the castle war here means that the inventory block alone can be what shows the bar.
    stage->m_nCastleWarState = 0;
    g_nInventoryBlock = 1;
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(iconX(4), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, 9));
    EXPECT_EQ(Px(iconX(5), iconY), ShowsFramePx(fixture::kSheetBoardStateBar, 10));
}

TEST_F(BoardDraw, NoticeLineTakesItsTextAndColourByKind) {
    // The four texts are the same word, so a row differs from another in colour or in having no
    // line, and the sample points fit them all.
    fixture::ScopedTextTables texts({{1060074, "Go"}, {1060066, "Go"}, {1060073, "Go"}, {1060077, "Go"}}, {});
    ASSERT_TRUE(texts.Loaded());
    stage->m_nCastleWarState = 2;
    CEventBoard& a = stage->m_EventBoardA;
    // The bar's right end is W - 250 + 6 * 40 = W - 10, and 10 further in gives W - 20. The line's
    // y is the bar's top of 100 plus 88.
    const int centre = W - 20, y = 188;
    const struct {
        int kind;
        uint32_t rgb;  // 0: no line
    } cases[] = {{3, 0xFF0000}, {11, 0x00FF00}, {1, 0xFFFF00}, {13, 0xFFFFFF}, {12, 0}, {0, 0}, {14, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        a.m_nNoticeKind = c.kind;
        Redraw(0, 2, 0);
        // "Go" is 12 pixels wide, centred.
        EXPECT_EQ(Px(centre - 4, y + 4), c.rgb ? fixture::Rgb565(c.rgb) : kBlack);
        EXPECT_EQ(Px(centre + 4, y + 4), c.rgb ? fixture::Rgb565(c.rgb) : kBlack);
    }
    // It bobs down 2 pixels in the second half of every 40 frames.
    a.m_nNoticeKind = 3;
    // Frame 5 is in the upper half of the bob, so the text's top row is at y itself. At frame 25
    // that row is empty and the text begins at y + 2.
    g_nFrameCount = 5;
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(centre - 4, y), fixture::Rgb565(0xFF0000));
    g_nFrameCount = 25;
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(centre - 4, y), kBlack);
    EXPECT_EQ(Px(centre - 4, y + 2), fixture::Rgb565(0xFF0000));
}

// Covers the digits, the colour limits and the grey idle clock. White needs more than 240000 ms,
// so 240001 is white and 240000 yellow. Part seconds are cut off: 30700 shows 00:30.
TEST_F(BoardDraw, ClockColoursByTimeLeft) {
    stage->m_nCastleWarState = 2;
    CEventBoard& a = stage->m_EventBoardA;
    const int x = W - 250 + 16 + 160, y = 230;
    // Two minute digits stand left of x and two second digits right of it, 11 and 22 pixels away,
    // leaving a gap in the middle.
    const int places[4] = {x - 22, x - 11, x + 11, x + 22};
    // Works out a tinted digit by dropping the green or blue channel where the tint has none. Red
    // is never dropped, because white, yellow and red all carry it in full. This holds for tints
    // whose channels are 00 or FF.
    auto tinted = [](int d, uint32_t colour) {
        const uint16_t p = ShowsFramePx(fixture::kSheetBoardClock, d);
        uint16_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        if (!(colour & 0xFF)) b = 0;
        if (!(colour & 0xFF00)) g = 0;
        return static_cast<uint16_t>(r << 11 | g << 5 | b);
    };
    struct Case {
        int state, ms;
        int digits[4];
        uint32_t colour;  // 0: grey
    };
    // In the last minute the colour alternates within a second: 700 ms into it is red, 200 ms is
    // yellow. State 13 ignores the 125000 ms left and shows grey zeros, as does a running board
    // with no time left.
    const Case cases[] = {
        {10, 300000, {0, 5, 0, 0}, 0xFFFFFF}, {10, 240001, {0, 4, 0, 0}, 0xFFFFFF}, {10, 240000, {0, 4, 0, 0}, 0xFFFF00},
        {10, 125000, {0, 2, 0, 5}, 0xFFFF00}, {10, 60001, {0, 1, 0, 0}, 0xFFFF00},  {10, 30700, {0, 0, 3, 0}, 0xFF0000},
        {10, 30200, {0, 0, 3, 0}, 0xFFFF00},  {13, 125000, {0, 0, 0, 0}, 0},        {10, 0, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.ms);
        a.m_nState = c.state;
        a.m_nClockRemaining = c.ms;
        Redraw(0, 2, 0);
        EXPECT_EQ(Px(W - 250 + 16, y), ShowsFramePx(fixture::kSheetBoardClock, 11)) << "the clock face";
        for (int i = 0; i < 4; ++i) {
            if (c.colour) {
                EXPECT_EQ(Px(places[i], y), tinted(c.digits[i], c.colour)) << i;
            } else {
                const uint16_t full = ShowsFramePx(fixture::kSheetBoardClock, 0), grey = Px(places[i], y);
                EXPECT_NE(grey, full) << i;
                EXPECT_NE(grey, kBlack) << i;
                // Green is compared because it has six bits, the finest channel in 5-6-5 pixels;
                // the margin of 1 allows for rounding when the strength is halved.
                EXPECT_NEAR((grey >> 5) & 63, ((full >> 5) & 63) / 2, 1) << i;  // zeros at half strength
            }
        }
    }
}

TEST_F(BoardDraw, WarpMapHighlightsTheHoveredRegion) {
    stage->m_nCastleWarState = 2;
    CEventBoard& a = stage->m_EventBoardA;
    a.m_bWarpMapOpen = 1;
    a.m_nHoverCode = 0;
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(W / 2, H / 2), ShowsFramePx(fixture::kSheetBoardWarpMap, 0));
    // Codes 31 to 37 map to frames 1 to 7 by subtracting 30, and frame 0 is the map with no region
    // hovered, which together use up the sheet's eight frames.
    for (int code = 31; code <= 37; ++code) {
        a.m_nHoverCode = code;
        Redraw(0, 2, 0);
        EXPECT_EQ(Px(W / 2, H / 2), ShowsFramePx(fixture::kSheetBoardWarpMap, code - 30)) << code;
    }
    // The hover code is still 37 here, so closing the map must be enough to hide it.
    a.m_bWarpMapOpen = 0;
    Redraw(0, 2, 0);
    EXPECT_EQ(Px(W / 2, H / 2), kBlack);
}

}  // namespace
