// The notice box: where it sits, how it slides and scrolls its notices one after the other,
// what it copies into the chat log and what it leaves in the back buffer, clipped to its text
// area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CNoticeBox.h"
#include "gui/CGUIListBox.h"
#include "media/device/jD3DDevice.h"
#include "support/ChatWindowHolder.h"
#include "support/NoticeBoxArt.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// All tests drive the one global g_NoticeBox by hand: Start places it, AddNotice queues a text and
// copies it to the chat, each Update moves it one step and Render draws it. The display, the text
// tables and the chat window are members, so they exist before SetUp resets the box and outlive
// the reset in TearDown.
class NoticeBox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetNoticeBox(true);
        ASSERT_TRUE(g_NoticeBox.m_bLoaded);
    }
    void TearDown() override { fixture::ResetNoticeBox(false); }
    // The step count is an upper limit: the loop ends early once the box goes inactive, so a test
    // may ask for more steps than are needed.
    static void Run(int steps) {
        for (int i = 0; i < steps && g_NoticeBox.IsActive(); ++i) g_NoticeBox.Update();
    }
    // Steps until the box is fully down.
    static void Descend() { Run(g_NoticeBox.m_nHeight); }
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }
    // The rectangle is half-open: column x1 and row y1 are not counted. The colour is converted to
    // 565 first because the back buffer is read as 16-bit pixels.
    int Count(int x0, int y0, int x1, int y1, uint32_t rgb) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Pixel(x, y) == fixture::Rgb565(rgb);
        return n;
    }

    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1063056, "The war ends"}, {1063070, "%s met %s at %d"}}, {}};
    fixture::ChatWindowHolder chat;
};

TEST_F(NoticeBox, TheScreenWidthChoosesTheFrameAndThePlace) {
    struct Case {
        // 800 still takes the narrow frame, and 801 is the first width with the wide one. For 800,
        // x = 100 + 23 = 123; for 801 the integer division gives 1 / 2 = 0; for 1024 it gives 224
        // / 2 = 112. The 23-pixel shift belongs to the narrow frame only.
        int W, frame, x, w;
    } const cases[] = {{800, 0, (800 - 600) / 2 + 23, 600}, {801, 1, (801 - 800) / 2, 800}, {1024, 1, 112, 800},
                       {640, 0, (640 - 600) / 2 + 23, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        // Start is called again on a box that is already active, and each call must place it
        // afresh, including y = -60, just above the screen.
        ASSERT_TRUE(g_NoticeBox.Start(c.W, 1));
        EXPECT_EQ(g_NoticeBox.m_nFrame, c.frame);
        EXPECT_EQ(g_NoticeBox.m_nX, c.x);
        EXPECT_EQ(g_NoticeBox.m_nWidth, c.w);
        EXPECT_EQ(g_NoticeBox.m_nY, -60);
        EXPECT_EQ(g_NoticeBox.m_nTextY, 26);
    }
}

TEST_F(NoticeBox, TheFirstStartLoadsBothSpritesAndWithoutThemTheBoxStaysInactive) {
    // The box is reset without its sprites, so Start has to read them from disk. The changed
    // working directory decides which files it finds.
    fixture::ResetNoticeBox(false);
    fixture::ScopedCwd cwd{"noticebox"};
    cwd.Dir().Write("noticebox.spr", fixture::SolidSpriteFile(fixture::NoticeBoxFrames()));
    EXPECT_FALSE(g_NoticeBox.Start(800, 1)) << "the text area is missing";
    EXPECT_FALSE(g_NoticeBox.IsActive());
    EXPECT_EQ(g_NoticeBox.m_pBoxSprite, nullptr) << "both freed";
    // An inactive box drops a notice and does not keep it for a later start.
    g_NoticeBox.AddNotice(u"lost");
    EXPECT_TRUE(g_NoticeBox.m_Notices.empty());
    cwd.Dir().Write("NoticeBox_Back.spr", fixture::SolidSpriteFile(fixture::NoticeBackFrames()));
    // The failed start is not remembered: the same call succeeds as soon as the second file
    // exists.
    EXPECT_TRUE(g_NoticeBox.Start(800, 1));
    EXPECT_TRUE(g_NoticeBox.m_bLoaded);
    EXPECT_EQ(g_NoticeBox.m_nWidth, 600);
}

TEST_F(NoticeBox, ATenCharacterNoticeSlidesDownScrollsOutAndTheBoxRises) {
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(u"0123456789");
    const int x = g_NoticeBox.m_nX, w = g_NoticeBox.m_nWidth;
    EXPECT_EQ(g_NoticeBox.m_nTextX, x + w - 32);
    g_NoticeBox.Update();
    EXPECT_EQ(g_NoticeBox.m_nY, -59) << "one pixel a step";
    Run(59);
    EXPECT_EQ(g_NoticeBox.m_nY, 0);
    EXPECT_EQ(g_NoticeBox.m_nTextX, x + w - 32) << "no scroll while sliding";
    // It scrolls while text x >= x + 37 - 75, one pixel a step.
    const int limit = x + 37 - 75;
    // With x = 123 and w = 600 the text starts at 691 and the limit is 85. 691 - 85 + 1 = 607
    // steps bring it to 84, the first position past the limit.
    Run(x + w - 32 - limit + 1);
    EXPECT_EQ(g_NoticeBox.m_nTextX, limit - 1);
    EXPECT_FALSE(g_NoticeBox.m_bRising);
    // Leaving takes separate steps: one uses up the pass and the next turns the box to rising.
    // Neither moves it yet, which is why 60 more steps are needed to get from 0 to -60.
    g_NoticeBox.Update();  // out: the only pass is used
    EXPECT_EQ(g_NoticeBox.m_nPasses, 0);
    EXPECT_FALSE(g_NoticeBox.m_bRising);
    g_NoticeBox.Update();
    EXPECT_TRUE(g_NoticeBox.m_bRising);
    Run(60);
    EXPECT_EQ(g_NoticeBox.m_nY, -60);
    EXPECT_TRUE(g_NoticeBox.IsActive());
    // At -60 the box is still active. One further step ends it and empties the list.
    g_NoticeBox.Update();
    EXPECT_FALSE(g_NoticeBox.IsActive());
    EXPECT_TRUE(g_NoticeBox.m_Notices.empty());
}

TEST_F(NoticeBox, TwoNoticesScrollInTurnAndTheBoxRisesAfterTheSecond) {
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(u"first");
    g_NoticeBox.AddNotice(u"the second");
    EXPECT_EQ(g_NoticeBox.m_nTextLength, 5) << "the length of the notice on screen";
    EXPECT_EQ(chat.LogTexts().back(), u"first") << "only the first enters the chat at once";
    Descend();
    // The limit on steps turns a box that never moves on into a failed check instead of an endless
    // loop. The counter runs on into the second loop, so 10000 covers both notices.
    int steps = 0;
    while (g_NoticeBox.m_nIndex == 0 && steps < 5000) g_NoticeBox.Update(), ++steps;
    EXPECT_EQ(g_NoticeBox.m_nIndex, 1);
    EXPECT_EQ(g_NoticeBox.m_nTextLength, 10);
    EXPECT_FALSE(g_NoticeBox.m_bRising);
    // The second notice starts from the right edge again, and the box stays down between the two.
    EXPECT_EQ(g_NoticeBox.m_nTextX, g_NoticeBox.m_nX + g_NoticeBox.m_nWidth - 32);
    EXPECT_EQ(chat.LogTexts().back(), u"the second");
    while (g_NoticeBox.m_nPasses > 0 && steps < 10000) g_NoticeBox.Update(), ++steps;
    // After the last notice the index wraps to 0 as the pass is used up. The rise starts one step
    // later.
    EXPECT_EQ(g_NoticeBox.m_nIndex, 0);
    g_NoticeBox.Update();
    EXPECT_TRUE(g_NoticeBox.m_bRising);
    // A notice added while rising goes with the list.
    g_NoticeBox.AddNotice(u"late");
    // 60 steps for the way up and one to close the box. The late notice neither stops the rise nor
    // is ever shown.
    Run(61);
    EXPECT_FALSE(g_NoticeBox.IsActive());
    EXPECT_TRUE(g_NoticeBox.m_Notices.empty());
}

TEST_F(NoticeBox, NumberSignNoticesTakeTheirTextFromTheStringTable) {
    struct Case {
        std::u16string in, out;
    } const cases[] = {
        {u"#1063056", u"The war ends"},
        {u"#1063070#Ann#Bo", u"Ann met Bo at %d"},   // other conversions stay as they are
        {u"#1063070#Ann", u"Ann met  at %d"},        // a missing argument is empty
        {u"#1063070#a#b#c", u"a met b at %d"},
        {u"#1#a#b#c#d", u""},                       // five pieces: an empty line
        {u"#x1063056", u"#x1063056"},                // no digit after the sign: as it came
        {u"plain %s notice", u"plain %s notice"},
        {u"#", u"#"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNoticeText(c.in), c.out) << std::string(c.in.begin(), c.in.end());
}

TEST_F(NoticeBox, FormattedNoticesAndTheirPiecesAreBounded) {
    const std::u16string huge(5000, u'w');
    EXPECT_EQ(FormatNoticeText(huge).size(), static_cast<size_t>(kNoticeChars));
    // Each argument piece is cut to 1023, the result to 1023 too.
    const std::u16string r = FormatNoticeText(u"#1063070#" + huge + u"#" + huge);
    // The first argument alone fills the whole result, so neither " met " nor the second argument
    // gets in.
    EXPECT_EQ(r.size(), static_cast<size_t>(kNoticeChars));
    EXPECT_EQ(r, std::u16string(kNoticeChars, u'w'));
}

TEST_F(NoticeBox, EachNoticeIsCopiedIntoTheChatLogInLinesOfAtMost371Pixels) {
    CGUIListBox* log = CChatWindow::Log();
    ASSERT_NE(log, nullptr);
    log->RemoveAllItems();
    // An empty first line and an older one are laid down: the notice must push out only the empty
    // line and be added after the other.
    log->AddItem(u"", 0, 0);
    log->AddItem(u"older", 0, 0);
    // The test font draws 6 pixels a character: 61 fit in 371.
    const std::u16string text(100, u'a');
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(text);
    const std::vector<std::u16string> lines = chat.LogTexts();
    ASSERT_EQ(lines.size(), 3u) << "the empty first line went";
    EXPECT_EQ(lines[0], u"older");
    EXPECT_EQ(lines[1] + lines[2], text);
    // Together the two checks fix the break at 61 characters: 61 * 6 = 366 fits into 371, while 62
    // * 6 = 372 does not. The second line takes the other 39.
    EXPECT_LE(lines[1].size() * 6, 371u);
    EXPECT_GT((lines[1].size() + 1) * 6, 371u);
    for (int i = 1; i < log->GetSize(); ++i) EXPECT_EQ(log->GetItem(i)->dwColor, 0xFFFFFF00u);
    // The chat copy holds at most 255 characters.
    fixture::ResetNoticeBox(true);
    log->RemoveAllItems();
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(std::u16string(400, u'b'));
    size_t copied = 0;
    for (const std::u16string& l : chat.LogTexts()) copied += l.size();
    EXPECT_EQ(copied, 255u);
    // Only the chat copy is shortened. The notice that scrolls in the box keeps its full length.
    EXPECT_EQ(g_NoticeBox.m_Notices[0].size(), 400u);
}

TEST_F(NoticeBox, RelayoutPlacesTheBoxAgainAndTheCurrentNoticeContinues) {
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(u"one");
    g_NoticeBox.AddNotice(u"two");
    Descend();
    while (g_NoticeBox.m_nIndex == 0) g_NoticeBox.Update();
    g_NoticeBox.Relayout(1024);
    EXPECT_EQ(g_NoticeBox.m_nFrame, 1);
    EXPECT_EQ(g_NoticeBox.m_nX, 112);
    EXPECT_EQ(g_NoticeBox.m_nY, -60);
    // After a relayout the text waits 32 pixels beyond the right edge, at 944, whereas a newly
    // added notice starts 32 pixels inside it.
    EXPECT_EQ(g_NoticeBox.m_nTextX, 112 + 800 + 32);
    EXPECT_EQ(g_NoticeBox.m_nIndex, 1);
    EXPECT_EQ(g_NoticeBox.m_Notices.size(), 2u);
    EXPECT_TRUE(g_NoticeBox.IsActive());
    Descend();
    EXPECT_EQ(g_NoticeBox.m_nY, 0);
    EXPECT_EQ(g_NoticeBox.m_nTextX, 112 + 800 + 32) << "it slides down before scrolling on";
}

TEST_F(NoticeBox, TheTextIsDrawnOnlyInsideItsArea) {
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    // The text gets the colour that is counted below, so that its pixels can be told from those of
    // the two sprites.
    g_NoticeBox.m_dwTextColor = 0xFFFFFF14u;
    Descend();
    const int x = g_NoticeBox.m_nX;  // 123
    // The notice starts left of the text area and runs past its right edge.
    g_NoticeBox.m_nTextX = x + 5;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_NoticeBox.Render();
    EXPECT_EQ(Pixel(x + 1, 1), fixture::Rgb565(fixture::kNoticeBoxRgb));
    EXPECT_EQ(Pixel(x + 599, 59), fixture::Rgb565(fixture::kNoticeBoxRgb));
    // The box covers rows 0 to 59, so row 60 is the first one that must still show the cleared
    // black.
    EXPECT_EQ(Pixel(x + 598, 60), fixture::Rgb565(0x000000));
    // The text area at (x + 37, 26), 500 x 24.
    EXPECT_EQ(Pixel(x + 37, 26 + 23), fixture::Rgb565(fixture::kNoticeBackRgb));
    // The text area spans columns x + 37 to x + 536 and rows 26 to 49. The text begins 32 pixels
    // left of it, so without clipping the count on the left would not be 0.
    const uint32_t text = 0xFFFF14;
    EXPECT_GT(Count(x + 37, 26, x + 537, 50, text), 0) << "inside the area";
    EXPECT_EQ(Count(x, 0, x + 37, 60, text), 0) << "left of the area";
    EXPECT_EQ(Count(x + 537, 0, x + 600, 60, text), 0) << "right of the area";
    EXPECT_EQ(Count(x + 37, 0, x + 537, 26, text), 0) << "above the area";
}

TEST_F(NoticeBox, NothingOfTheTextIsDrawnUntilTheBoxIsDown) {
    ASSERT_TRUE(g_NoticeBox.Start(800, 1));
    g_NoticeBox.AddNotice(u"MMMMMMMMMMMMMMMMMMMM");
    Run(30);
    // The text is moved to where it would be visible if it were drawn, so the count of 0 shows
    // that it is held back and not merely out of sight.
    g_NoticeBox.m_nTextX = g_NoticeBox.m_nX + 60;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_NoticeBox.Render();
    const int x = g_NoticeBox.m_nX;
    EXPECT_EQ(Pixel(x + 1, 1), fixture::Rgb565(fixture::kNoticeBoxRgb)) << "half down: y = -30";
    // At y = -30 the lower half of the box covers rows 0 to 29, and row 30 is already free.
    EXPECT_EQ(Pixel(x + 1, 30), fixture::Rgb565(0x000000));
    EXPECT_EQ(Count(x, 0, x + 600, 60, 0xFFFF14), 0);
}

}  // namespace
