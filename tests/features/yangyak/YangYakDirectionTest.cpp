// The YangYak story presentation: the message box's phases and placement, the picture story's
// pages and end, the two timed sequences, the frozen arena maps, the petals' random draws, and
// what the box and the story leave in the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/yangyak/CYangYakDirection.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "platform/Crt.h"
#include "support/SampleYangYak.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The caller owns the returned sprite: the unique_ptr lets go of it so that the raw pointer can be
// stored in a field of the object under test. A failed build is reported as a test failure and
// comes back as null, without ending the test.
jSprite* Solid(const std::vector<fixture::SolidFrame>& frames) {
    std::unique_ptr<jSprite> s = fixture::MakeSolidSprite(frames);
    EXPECT_NE(s, nullptr);
    return s.release();
}

// Colours of the story's panel frames F0-F8 and of the pages, and of the message box's parts.
constexpr uint32_t kPanelRgb[9] = {0x200000, 0x400000, 0x600000, 0x800000, 0xA00000,
                                   0xC00000, 0xE00000, 0x002000, 0x00FF00};
constexpr uint32_t kPageRgb = 0x0000FF, kIllustRgb = 0x00FFFF, kNameRgb = 0xFF00FF, kPlateRgb = 0xFFFF00;

class YangYakDirection : public ::testing::Test {
protected:
    void SetUp() override {
        // The map and the frame counter are globals, so they are put back in TearDown; a test may
        // then change them freely, as the arena test and the jitter test do. Map 42/1 lies outside
        // the frozen maps, and frame 0 gives the page's jitter a known start.
        savedTheme = g_nTheme, savedStage = g_nStage, savedFrame = g_nFrameCount;
        g_nTheme = 42, g_nStage = 1;
        g_nFrameCount = 0;
    }
    void TearDown() override {
        g_nTheme = savedTheme, g_nStage = savedStage, g_nFrameCount = savedFrame;
    }
    // The story's panels: F1 300 x 200, F2 250 x 50, F3 280 x 120; the speeches and pages small.
    void LoadStory() {
        // The position in the list is the frame number, and frame i has the colour kPanelRgb[i],
        // so a pixel read from the back buffer tells which panel was drawn there.
        y.m_pDirectionSprite = Solid({{100, 60, kPanelRgb[0]}, {300, 200, kPanelRgb[1]}, {250, 50, kPanelRgb[2]},
                                      {280, 120, kPanelRgb[3]}, {40, 20, kPanelRgb[4]}, {40, 20, kPanelRgb[5]},
                                      {40, 20, kPanelRgb[6]}, {40, 20, kPanelRgb[7]}, {10, 10, kPanelRgb[8]}});
        // Twelve pages make three stories of four, starting at pages 0, 4 and 8. They share one
        // colour, so pixels show where a page stands but not which one it is; that is checked
        // through m_nPage.
        std::vector<fixture::SolidFrame> pages(12, {60, 40, kPageRgb});
        y.m_pMessageSprite = Solid(pages);
    }
    // The box's sprites: illustration frame 0 is w0 wide, frame 2 80 x 100; plates 0 and 1.
    void LoadBox(int w0) {
        // The width of frame 0 sets how far the box opens, even when the message shows another
        // illustration or none. With w0 = 300 and illustration 2, the box opens to 300 although
        // the picture is 80 wide.
        y.m_pIllustSprite = Solid({{w0, 120, kIllustRgb}, {10, 10, kIllustRgb}, {80, 100, kIllustRgb}});
        std::vector<fixture::SolidFrame> names(8, {50, 16, kNameRgb});
        y.m_pNameSprite = Solid(names);
        // StartMessage takes the illustration, the name, the hold, the plate, the layout byte, the
        // text and the auto-close flag, in that order. Its fourth argument therefore picks one of
        // these six plates, and plate 5 is the highest the tests ask for.
        y.m_pPlateSprite = Solid({{200, 30, kPlateRgb}, {180, 24, kPlateRgb}, {10, 10, kPlateRgb},
                                  {10, 10, kPlateRgb}, {10, 10, kPlateRgb}, {10, 10, kPlateRgb}});
    }
    // The timed sequences run only with the title object.
    void GiveTitle() { y.m_pTitle = new jObject; }
    // Advances the state without drawing, so a count of steps here is exactly a count of Update
    // calls.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) y.Update();
    }

    CYangYakDirection y;
    int savedTheme = 0, savedStage = 0, savedFrame = 0;
};

TEST_F(YangYakDirection, ResetLeavesTheFramesUnsetAndEverythingElseEmpty) {
    // A message and a story from page 4 are started first, so that the empty values below come
    // from the reset and not from the object being new. The frame numbers go to -1, since 0 is a
    // valid frame.
    LoadBox(100);
    y.StartMessage(2, 4, 280, 1, 0, u"text", 1);
    y.StartDirection(4);
    y.Release();
    y.Reset();
    EXPECT_EQ(y.m_nIllustFrame, -1);
    EXPECT_EQ(y.m_nNameFrame, -1);
    EXPECT_EQ(y.m_nPlateFrame, -1);
    EXPECT_EQ(y.m_bMsgVisible, 0);
    EXPECT_EQ(y.m_bDirActive, 0);
    EXPECT_EQ(y.m_nMsgPhase, 0);
    EXPECT_EQ(y.m_nPage, 0);
    EXPECT_EQ(y.m_szMsg[0], 0);
    EXPECT_EQ(y.m_pIllustSprite, nullptr);
    EXPECT_EQ(y.m_pTitle, nullptr);
}

TEST_F(YangYakDirection, TheTextStandsAt80WithoutAnIllustrationOrOnTheRightLayout) {
    // The layout byte counts only when there is an illustration: with -1 the text stands at 80
    // whatever the byte is. With one, 255 gives 80, while 0 and 1 both give 295. No sprites are
    // loaded, so these positions do not depend on any sprite's width.
    const struct Case {
        int illust;
        uint8_t dir;
        int x;
    } cases[] = {{-1, 0, 80}, {-1, 255, 80}, {2, 255, 80}, {2, 0, 295}, {0, 1, 295}};
    for (const Case& c : cases) {
        y.StartMessage(c.illust, 7, 480, 5, c.dir, u"hello", 1);
        EXPECT_EQ(y.m_nTextX, c.x) << c.illust << "/" << int(c.dir);
        // The message is visible and in its opening phase straight from StartMessage, before any
        // Update. Each case also replaces the message of the case before it.
        EXPECT_EQ(y.m_nMsgPhase, 1);
        EXPECT_EQ(y.m_bMsgVisible, 1);
        EXPECT_EQ(std::u16string(y.m_szMsg), u"hello");
    }
}

TEST_F(YangYakDirection, TheBoxOpensFadesInHoldsAndClosesByItself) {
    LoadBox(100);
    // Without an illustration the opening still runs to the width of frame 0, 30 a step.
    y.StartMessage(-1, 7, 2, 5, 0, u"m", 1);
    // The width passes the 100 of frame 0 and stands at 120 for one step, still in phase 1. The
    // next step finds it wide enough, sets it back to 100 and goes on to phase 2, so the opening
    // takes five steps and not four.
    const int widths[] = {30, 60, 90, 120};
    for (int w : widths) {
        y.Update();
        EXPECT_EQ(y.m_nMsgWidth, w);
        EXPECT_EQ(y.m_nMsgPhase, 1);
    }
    y.Update();
    EXPECT_EQ(y.m_nMsgWidth, 100);
    EXPECT_EQ(y.m_nMsgPhase, 2);
    EXPECT_EQ(y.m_nMsgAlpha, 125) << "25 in each of the five opening steps";
    // The text starts to fade in only in phase 2, by 30 a step: eight steps give 240, and the
    // ninth would give 270, is capped at 255 and starts the hold.
    Steps(8);
    EXPECT_EQ(y.m_nTextAlpha, 240);
    y.Update();
    EXPECT_EQ(y.m_nTextAlpha, 255);
    EXPECT_EQ(y.m_nMsgPhase, 3);
    // Hold 2: the third step of the hold is the first fade; the text needs nine fades of 30.
    Steps(2);
    EXPECT_EQ(y.m_nTextAlpha, 255);
    // Eight fades take 8 x 30 = 240 from 255 and leave 15. The ninth would go below 0, so it
    // closes the box and clears both alphas. From start to close that is 5 + 9 + 2 + 9 = 25 steps.
    Steps(8);
    EXPECT_TRUE(y.m_bMsgVisible) << "the text is still above 0 after eight fades";
    EXPECT_EQ(y.m_nTextAlpha, 15);
    y.Update();
    EXPECT_FALSE(y.m_bMsgVisible);
    EXPECT_EQ(y.m_nMsgPhase, 0);
    EXPECT_EQ(y.m_nMsgAlpha, 0);
    EXPECT_EQ(y.m_nTextAlpha, 0);
}

TEST_F(YangYakDirection, WithoutAutoCloseTheBoxStaysInItsHold) {
    LoadBox(100);
    y.StartMessage(2, 4, 5, 1, 0, u"m", 0);
    // The opening and the fade-in take 14 steps and the hold is 5, so 3000 steps are far beyond
    // the point where an auto-closing box would be gone.
    Steps(3000);
    EXPECT_EQ(y.m_nMsgPhase, 3);
    EXPECT_TRUE(y.m_bMsgVisible);
    EXPECT_EQ(y.m_nTextAlpha, 255);
    // A new message restarts it from the opening.
    y.StartMessage(2, 4, 5, 1, 0, u"n", 0);
    EXPECT_EQ(y.m_nMsgPhase, 1);
    EXPECT_EQ(y.m_nMsgWidth, 0);
}

TEST_F(YangYakDirection, WithoutItsSpritesNothingOfTheBoxOrStoryMoves) {
    // Both are started with no sprite loaded. Update then leaves them where they are instead of
    // dropping them: the message keeps phase 1 and the story stays active at count 0.
    y.StartMessage(2, 4, 5, 1, 0, u"m", 1);
    y.StartDirection(0);
    Steps(50);
    EXPECT_EQ(y.m_nMsgPhase, 1);
    EXPECT_EQ(y.m_nDirCounter, 0);
    EXPECT_TRUE(y.m_bDirActive);
}

TEST_F(YangYakDirection, AStoryShowsFourPagesAndEndsAtItsCount966) {
    LoadStory();
    const int W = GetScreenWidth();
    // The same object plays the three stories one after another, so each StartDirection must also
    // bring the count and the bar back from an ended story.
    for (int first : {0, 4, 8}) {
        y.StartDirection(first);
        EXPECT_EQ(y.m_nBarWidth, 158);
        // (count, page, still running, state, bar width where it is fixed; -1 not checked)
        const struct Check {
            // The rows sit on both sides of each change of page: 264 and 265, 489 and 490, 729 and
            // 730, and 965 and 966 for the end. The state does not simply climb: it is 6 at count
            // 265 and back at 3 by count 480.
            int n, page;
            bool active;
            int state, bar;
        } checks[] = {
            {4, first, true, 1, 158},       {5, first, true, 1, W},         {10, first, true, 2, -1},
            {13, first, true, 3, -1},       {240, first, true, 4, 158},     {264, first, true, 6, -1},
            {265, first + 1, true, 6, -1},  {480, first + 1, true, 3, -1},  {489, first + 1, true, 3, -1},
            {490, first + 2, true, 3, -1},  {705, first + 2, true, 7, -1},  {720, first + 2, true, 9, 158},
            {725, first + 2, true, 10, -1}, {729, first + 2, true, 10, -1}, {730, first + 3, true, 10, -1},
            {945, first + 3, true, 11, -1}, {950, first + 3, true, 12, W},  {965, first + 3, true, 14, 158},
            {966, first + 3, false, 14, -1},
        };
        // The count runs on from row to row, so the rows must stay in rising order; a row with a
        // lower count than the one before it would take no steps and fail.
        int n = 0;
        for (const Check& c : checks) {
            for (; n < c.n; ++n) y.Update();
            EXPECT_EQ(y.m_nDirCounter, c.n);
            EXPECT_EQ(y.m_nPage, c.page) << "count " << c.n << " from page " << first;
            EXPECT_EQ(static_cast<bool>(y.m_bDirActive), c.active) << "count " << c.n;
            EXPECT_EQ(y.m_nDirState, c.state) << "count " << c.n;
            if (c.bar >= 0) EXPECT_EQ(y.m_nBarWidth, c.bar) << "count " << c.n;
        }
        y.Update();
        EXPECT_EQ(y.m_nDirCounter, 966) << "an ended story counts no further";
    }
}

TEST_F(YangYakDirection, OnTheArenaMapsNothingUpdatesOrDraws) {
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    ASSERT_TRUE(display.Ready());
    LoadStory();
    LoadBox(100);
    const struct Case {
        // On theme 105 the stages 11 to 20 are frozen, both ends included. Stages 10 and 21 are
        // the neighbours just outside, and 42/11 shows that the stage alone is not enough.
        int theme, stage;
        bool frozen;
    } cases[] = {{105, 11, true}, {105, 20, true}, {105, 10, false}, {105, 21, false}, {42, 11, false}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        y.StartDirection(0);
        y.StartMessage(2, 4, 5, 1, 0, u"m", 1);
        // Starting is still allowed on a frozen map; what stops is the progress. Elsewhere three
        // steps bring the story to count 3 and the box to 3 x 30 = 90, still short of its full
        // 100.
        Steps(3);
        EXPECT_EQ(y.m_nDirCounter, c.frozen ? 0 : 3) << c.theme << "/" << c.stage;
        EXPECT_EQ(y.m_nMsgWidth, c.frozen ? 0 : 90) << c.theme << "/" << c.stage;
        // The back buffer keeps the drawing of the case before, so it is cleared to white each
        // time. A pixel that is still white at the middle of the story's line then means that
        // nothing was drawn there.
        display.Device().Clear(0xFFFFFFFFu, 1.0f);
        y.Render();
        uint16_t p = 0;
        ASSERT_TRUE(display.Pixel(GetScreenWidth() / 2, 230, &p));
        EXPECT_EQ(p == fixture::Rgb565(0xFFFFFF), c.frozen) << "the story's first line " << c.theme << "/" << c.stage;
    }
}

TEST_F(YangYakDirection, ASecondEventTextWaitsForTheFirstOnesTurnToEnd) {
    LoadBox(100);
    GiveTitle();
    y.SetSeq2Text(u"first");
    // Setting a text only arms the sequence at step 2; the next Update puts it in the box and
    // moves to step 3, where the turn is waited out.
    EXPECT_EQ(y.m_nSeq2Step, 2);
    y.Update();
    EXPECT_EQ(std::u16string(y.m_szMsg), u"first");
    EXPECT_EQ(y.m_nSeq2Step, 3);
    // The frames 4 and 44 lie beyond the illustrations and names that LoadBox makes. That does not
    // matter here, since the test compares the numbers and draws nothing.
    EXPECT_EQ(y.m_nIllustFrame, 4);
    EXPECT_EQ(y.m_nNameFrame, 44);
    EXPECT_EQ(y.m_nPlateFrame, 5);
    EXPECT_EQ(y.m_nMsgHold, 320);
    // The second text is kept aside while the first has its turn. After 320 steps the sequence is
    // back at step 2 with the first text still in the box, and one more step swaps it. The box
    // needs 14 steps before its own hold of 320 begins, so it is still open when the second text
    // takes over.
    y.SetSeq2Text(u"second");
    Steps(320);
    EXPECT_EQ(std::u16string(y.m_szMsg), u"first") << "320 steps after the first text";
    EXPECT_EQ(y.m_nSeq2Step, 2);
    y.Update();
    EXPECT_EQ(std::u16string(y.m_szMsg), u"second");
    EXPECT_EQ(y.m_nSeq2Step, 3);
    Steps(321);
    EXPECT_EQ(y.m_nSeq2Step, 0) << "the turn of the last text ends the sequence";
}

TEST_F(YangYakDirection, WithoutTheTitleObjectTheSequencesWait) {
    // The box's sprites are loaded, so the missing title object is the one thing that holds the
    // sequences back. The other sequence has its fields set by hand, and both must keep step 2.
    LoadBox(100);
    y.SetSeq2Text(u"first");
    y.m_bSeqActive = 1, y.m_nSeqTimer = 0, y.m_nSeqStep = 2;
    Steps(5);
    EXPECT_EQ(y.m_nSeq2Step, 2);
    EXPECT_EQ(y.m_nSeqStep, 2);
    EXPECT_FALSE(y.m_bMsgVisible);
    y.StartTitle();  // no title object: nothing to start
}

TEST_F(YangYakDirection, PetalsDrawTheirValuesInOrderFromTheRuntimesSequence) {
    // The runtime's generator, to replay the draws in the order the petals make them.
    uint32_t state = 0;
    const auto next = [&state] {
        // The unsigned state wraps at 32 bits by design, and a draw is bits 16 to 30 of it, a
        // value from 0 to 32767. One draw too many or too few in PlanPetals would shift all the
        // values after it, which is what this replay detects.
        state = state * 214013u + 2531011u;
        return static_cast<int>(state >> 16 & 0x7FFF);
    };
    const int W = 800, H = 600, cx = 1000, cy = 400;
    int none = 0, one = 0, three = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        plat::Srand(seed);
        state = seed;
        YangYakPetal got[3];
        const int n = CYangYakDirection::PlanPetals(W, H, cx, cy, got);
        // The effect, 155 to 160, is drawn before the one-in-four chance is decided, so it uses up
        // a draw even when no petal comes.
        const int effect = 155 + next() % 6;
        if (next() % 4 != 0) {
            EXPECT_EQ(n, 0) << seed;
            ++none;
            continue;
        }
        // The ranges are 0.6 to 1.5 for the sway, with either sign, 1.5 to 2.4 for the fall, 0.12
        // to 0.3 for the drift and about 2.33 to 5.33 for the spin. They are compared for equality
        // further down, so the float arithmetic here must keep the same form as in PlanPetals.
        float sway = static_cast<float>(6 + next() % 10) / 10.0f;
        if (next() % 2 == 0) sway = -sway;
        const float fall = static_cast<float>(15 + next() % 10) / 10.0f;
        const float drift = static_cast<float>(1 + next() % 10) / 50.0f + 0.1f;
        const float spin = static_cast<float>(1 + next() % 10) / 3.0f + 2.0f;
        // The declarators are evaluated from left to right, so x, y and the variant are drawn in
        // that order. With these sizes the first petal falls in x 1000 to 1799 and y 200 to 799.
        const int x0 = cx + next() % W, y0 = cy + next() % H - 200, v0 = next() % 3;
        ASSERT_GE(n, 1) << seed;
        EXPECT_EQ(got[0].effect, effect);
        EXPECT_EQ(got[0].x, static_cast<float>(x0));
        EXPECT_EQ(got[0].y, static_cast<float>(y0));
        EXPECT_EQ(got[0].variant, v0);
        EXPECT_EQ(got[0].sway, sway);
        EXPECT_EQ(got[0].fall, fall);
        EXPECT_EQ(got[0].drift, drift);
        EXPECT_EQ(got[0].spin, spin);
        if (next() % 4 != 0) {
            EXPECT_EQ(n, 1) << seed;
            ++one;
            continue;
        }
        ASSERT_EQ(n, 3) << seed;
        ++three;
        // The side petals start just outside the view, which spans x 1000 to 1799: the left one at
        // 900 to 999, the right one at 1800 to 1899, both at y 600 to 899. Their variant is fixed
        // at 2 and takes no draw.
        const int x1 = cx + next() % 100 - 100, y1 = cy + next() % (H - 300) + 200;
        const int x2 = W + cx + next() % 100, y2 = cy + next() % (H - 300) + 200;
        EXPECT_EQ(got[1].x, static_cast<float>(x1));
        EXPECT_EQ(got[1].y, static_cast<float>(y1));
        EXPECT_EQ(got[2].x, static_cast<float>(x2));
        EXPECT_EQ(got[2].y, static_cast<float>(y2));
        EXPECT_EQ(got[1].variant, 2);
        EXPECT_EQ(got[2].variant, 2);
        EXPECT_EQ(got[2].effect, effect);
    }
    // Guards against a replay that never reached one of the branches. Of 400 seeds about 300
    // should give no petal, 75 one and 25 three.
    EXPECT_GT(none, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(three, 0);
    // A screen shorter than the spread of the side petals still draws in range.
    YangYakPetal got[3];
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        plat::Srand(seed);
        // With a width and height of 0 a plain remainder by them would divide by zero, and H - 300
        // is negative. The limit of 200 is the fixed offset of the side petals with nothing added
        // to it.
        const int n = CYangYakDirection::PlanPetals(0, 0, 0, 0, got);
        for (int i = 0; i < n; ++i) EXPECT_LE(got[i].y, 200.0f);
    }
}

// The back buffer after one frame of the box or the story.
class YangYakDirectionPixels : public YangYakDirection {
protected:
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. A failed
        // read is reported and yields 0, which is black.
        EXPECT_TRUE(display.Pixel(x, y, &p)) << x << "," << y;
        return p;
    }
    void SetUp() override {
        YangYakDirection::SetUp();
        // The bands are the white sprite stretched and tinted.
        ASSERT_TRUE(fixture::FillSolidSprite(white, {{4, 4, 0xFFFFFF}}));
        // The global points at a member of the fixture from here on, so TearDown must put the old
        // pointer back before the fixture is destroyed.
        savedWhite = g_pWhiteSprite;
        g_pWhiteSprite = &white;
    }
    void TearDown() override {
        g_pWhiteSprite = savedWhite;
        YangYakDirection::TearDown();
    }
    // Draws the present state without a step, so one state can be drawn again after changing only
    // the frame counter.
    void Draw() {
        display.Device().Clear(0xFFFFFFFFu, 1.0f);
        y.Render();
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    jSprite white;
    jSprite* savedWhite = nullptr;
};

TEST_F(YangYakDirectionPixels, TheIllustrationSlidesInBesideThePlateAndName) {
    ASSERT_TRUE(display.Ready());
    LoadBox(300);
    y.StartMessage(2, 4, 100, 1, 0, u"", 1);
    // The box opens to the 300 of frame 0 in ten steps of 30, while its alpha rises by 25 to 250.
    // The eleventh step caps the alpha at 255, so the colours below are not mixed with the
    // background. The message text is empty, so no letters cover the sampled points.
    Steps(10);  // 300 pixels revealed; the box's alpha has reached 255
    ASSERT_EQ(y.m_nMsgWidth, 300);
    ASSERT_EQ(y.m_nMsgAlpha, 250);
    y.Update();
    ASSERT_EQ(y.m_nMsgAlpha, 255);
    Draw();
    // Plate 1 (180 x 24) at (1, 120 + 176); the name (50 x 16) at (295, 120 + 181), turned one
    // degree; the illustration frame 2 (80 x 100) from x 300 - 300 = 0 at y 30 - 100 + 120 + 336.
    EXPECT_EQ(Pixel(3, 300), fixture::Rgb565(kPlateRgb));
    EXPECT_EQ(Pixel(180, 318), fixture::Rgb565(kPlateRgb));
    EXPECT_EQ(Pixel(300, 308), fixture::Rgb565(kNameRgb));
    EXPECT_EQ(Pixel(2, 388), fixture::Rgb565(kIllustRgb));
    EXPECT_EQ(Pixel(78, 484), fixture::Rgb565(kIllustRgb));
    EXPECT_NE(Pixel(82, 420), fixture::Rgb565(kIllustRgb)) << "80 pixels wide";
    // The bands, black at alpha 127 over white: one from y 120 + 30 + 176 for 160 rows, one
    // from H - 284 for 230.
    const int H = GetScreenHeight();
    // These rows assume that the second band starts below row 326 and no later than row 485, which
    // holds for screen heights from 611 to 769. Another test screen size would need other rows.
    EXPECT_EQ(Pixel(700, 322), fixture::Rgb565(0xFFFFFF)) << "above both bands";
    // The shade is sampled once and then compared, which avoids working out how alpha 127 over
    // white rounds in a 16-bit pixel.
    const uint16_t dim = Pixel(700, 326);
    EXPECT_NE(dim, fixture::Rgb565(0xFFFFFF));
    EXPECT_EQ(Pixel(700, H - 285), dim);
    // Where the two meet (rows H - 284 and 485) the screen is darker still.
    EXPECT_NE(Pixel(700, H - 284), dim);
    EXPECT_NE(Pixel(700, 485), dim);
    EXPECT_EQ(Pixel(700, 486), dim) << "the second band goes on";
    EXPECT_EQ(Pixel(700, H - 284 + 229), dim);
    EXPECT_EQ(Pixel(700, H - 284 + 230), fixture::Rgb565(0xFFFFFF)) << "230 rows";
    // On the right layout the illustration comes in from the right edge, mirrored.
    y.StartMessage(2, 4, 100, 1, 255, u"", 1);
    Steps(11);
    Draw();
    EXPECT_EQ(y.m_nTextX, 80);
    EXPECT_NE(Pixel(2, 388), fixture::Rgb565(kIllustRgb));
    EXPECT_EQ(Pixel(85, 308), fixture::Rgb565(kNameRgb)) << "the name at x 80";
}

TEST_F(YangYakDirectionPixels, TheStoryDrawsItsLineThenItsPanelWithAJitteringPage) {
    ASSERT_TRUE(display.Ready());
    LoadStory();
    const int W = GetScreenWidth();
    y.StartDirection(0);
    y.Update();
    Draw();
    // State 1: the line, 158 wide and 6 high, centred at (W / 2, 230).
    EXPECT_EQ(Pixel(W / 2, 230), fixture::Rgb565(kPanelRgb[8]));
    EXPECT_EQ(Pixel(W / 2 - 78, 228), fixture::Rgb565(kPanelRgb[8]));
    EXPECT_NE(Pixel(W / 2 - 85, 230), fixture::Rgb565(kPanelRgb[8]));
    EXPECT_NE(Pixel(W / 2, 236), fixture::Rgb565(kPanelRgb[8]));
    Steps(99);  // count 100: state 3, sub-state 4
    ASSERT_EQ(y.m_nDirState, 3);
    ASSERT_EQ(y.m_nDirSub, 4);
    const struct Case {
        int frame;
        bool left;  // the page starts at x 164 (else 166)
    } cases[] = {{0, false}, {4, false}, {5, true}, {9, true}, {10, false}, {15, true}, {19, true}};
    for (const Case& c : cases) {
        g_nFrameCount = c.frame;
        Draw();
        EXPECT_EQ(Pixel(10, 185), fixture::Rgb565(kPanelRgb[1])) << "F1 at (0, 180)";
        EXPECT_EQ(Pixel(170, 195), fixture::Rgb565(kPanelRgb[4])) << "F4 at (150 + 15, 190)";
        EXPECT_EQ(Pixel(200, 240), fixture::Rgb565(kPageRgb)) << "the page at y 220";
        // Column 165 lies between the two starting positions, so it shows the page at x 164 and
        // the panel F1 behind it at x 166. The last column moves along with it, from 223 to 225,
        // which shows that the page is shifted and not widened.
        EXPECT_EQ(Pixel(165, 240), fixture::Rgb565(c.left ? kPageRgb : kPanelRgb[1])) << "frame " << c.frame;
        const int last = c.left ? 223 : 225;  // the page is 60 wide
        EXPECT_EQ(Pixel(last, 240), fixture::Rgb565(kPageRgb)) << "frame " << c.frame;
        EXPECT_EQ(Pixel(last + 1, 240), fixture::Rgb565(kPanelRgb[1])) << "frame " << c.frame;
    }
}

// The sprites and the title read from the files the names give, and the title played once.
TEST_F(YangYakDirectionPixels, ReloadReadsTheFilesAndTheTitlePlaysOnceInTheMiddle) {
    ASSERT_TRUE(display.Ready());
    fixture::ScopedCwd cwd{"yangyaktitle"};
    for (const char* name : {"Yangyak_Direction.spr", "Yangyak_Message.spr", "InDun_ILLUST.spr", "InDun_NAME.spr",
                             "InDun_NAMEBG.spr"})
        cwd.Dir().Write(name, fixture::SolidSpriteFile({{10, 10, 0x102030}}));
    constexpr uint32_t kTitleRgb = 0x00C0C0;
    // Four frames, as many as the motion's frames pick from.
    cwd.Dir().Write("yangyak_title.spr", fixture::SolidSpriteFile(std::vector<fixture::SolidFrame>(4, {60, 40, kTitleRgb})));
    // The motion has two actions, and the highest frame expected of the second one is 2, the last
    // of three.
    cwd.Dir().Write("yangyak_title.mot", fixture::YangYakTitleMotion(3, 3));
    y.Reload();
    ASSERT_NE(y.m_pDirectionSprite, nullptr);
    ASSERT_NE(y.m_pMessageSprite, nullptr);
    ASSERT_NE(y.m_pIllustSprite, nullptr);
    ASSERT_NE(y.m_pNameSprite, nullptr);
    ASSERT_NE(y.m_pPlateSprite, nullptr);
    ASSERT_NE(y.m_pTitle, nullptr);
    EXPECT_FALSE(y.m_pTitle->m_bActive) << "built idle";
    // The object is marked as looping, yet the title must go idle by itself after its second
    // action, as the loop below checks.
    EXPECT_TRUE(y.m_pTitle->IsLoop());
    EXPECT_EQ(y.m_pTitle->GetAction(), 0);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    Draw();
    EXPECT_EQ(Pixel(W / 2 + 5, H / 2 - 15), fixture::Rgb565(0xFFFFFF)) << "not drawn while idle";
    y.StartTitle();
    bool sawSecond = false;
    int steps = 0, lastFrameSeen = -1;
    // The limit of 200 steps ends the loop if the title never goes idle; the ASSERT after the loop
    // then fails.
    while (y.m_pTitle->m_bActive && steps < 200) {
        y.Update();
        ++steps;
        // The step that ends the title also rewinds it, so the position, action and pixel are
        // checked only while it is still active.
        if (!y.m_pTitle->m_bActive) break;
        double x = 0, yy = 0;
        y.m_pTitle->GetPosition(&x, &yy);
        EXPECT_EQ(static_cast<int>(x), W / 2);
        EXPECT_EQ(static_cast<int>(yy), H / 2 - 20) << "half the title's height above the middle";
        if (y.m_pTitle->GetAction() == 1) sawSecond = true, lastFrameSeen = y.m_pTitle->GetFrame();
        Draw();
        EXPECT_EQ(Pixel(W / 2 + 5, H / 2 - 15), fixture::Rgb565(kTitleRgb)) << "step " << steps;
    }
    EXPECT_TRUE(sawSecond) << "the first action hands over to the second";
    ASSERT_FALSE(y.m_pTitle->m_bActive) << "played once, within " << steps << " steps";
    EXPECT_EQ(lastFrameSeen, 2) << "the second action ends on its last frame";
    // The title is back on the first frame of its first action, ready for another StartTitle.
    EXPECT_EQ(y.m_pTitle->GetAction(), 0);
    EXPECT_EQ(y.m_pTitle->GetFrame(), 0);
    Draw();
    EXPECT_EQ(Pixel(W / 2 + 5, H / 2 - 15), fixture::Rgb565(0xFFFFFF));
    // Without the motion no title object is made.
    y.Release();
    // With the motion file gone and the sprite files still in place, LoadSprites must leave the
    // title null and load the rest. A null title is the state in which the timed sequences wait.
    std::filesystem::remove(cwd.Path() / "yangyak_title.mot");
    y.LoadSprites();
    EXPECT_EQ(y.m_pTitle, nullptr);
    EXPECT_NE(y.m_pDirectionSprite, nullptr);
}

}  // namespace
