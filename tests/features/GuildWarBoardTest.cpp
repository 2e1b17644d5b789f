// The guild war board: the score digits and their pop-out in the back buffer, the scores' cap,
// the banner queue with each banner's start and end actions, and the messenger's close.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CGuildWarBoard.h"
#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/device/jD3DDevice.h"
#include "media/jSpritePack.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The second score's digit d is pack entry d, the first score's entry d + 10: each a 10 x 10
// square of its own colour (the sprite's pixels are A1R5G5B5, opaque).
uint16_t DigitPixel(int entry) { return static_cast<uint16_t>(0x8000 | (entry + 1) << 10 | (31 - entry) << 5 | 16); }

class GuildWarBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        g_GuildWarBoard.Reset();
        // Board frames 0-14, each 8 x 8 of a dark grey of its own, so digits stand out.
        std::vector<fixture::SolidFrame> frames;
        for (int f = 0; f < 15; ++f) frames.push_back({8, 8, 0x101010u * static_cast<uint32_t>(f % 3 + 1)});
        ASSERT_TRUE(fixture::FillSolidSprite(g_GuildWarBoard.m_Sprite, frames));
        std::vector<fixture::PackEntryRecord> entries;
        for (int e = 0; e < 20; ++e) entries.push_back({0, 0, {e + 1}, fixture::SimpleSprite(1, DigitPixel(e), 10, 10)});
        const auto path = dir.Write("ui.csp", fixture::WriteSpritePack(entries));
        savedPacks = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        ASSERT_TRUE(LoadSpritePack(80, path.u16string().c_str(), true));
        // Each entry's colour on the R5G6B5 back buffer (green's top bit repeated below).
        for (int e = 0; e < 20; ++e) {
            const int r = e + 1, g = 31 - e, b = 16;
            shown[e] = static_cast<uint16_t>(r << 11 | g << 6 | (g >> 4) << 5 | b);
        }
    }
    void TearDown() override {
        g_GuildWarBoard.Reset();
        g_GuildWarBoard.m_Sprite.Clear();
        delete g_pSpritePackList;
        g_pSpritePackList = savedPacks;
        g_MyInfoState.m_nGuildWarState = 2;
    }
    void Frame() {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_GuildWarBoard.DrawBoard(false);
    }
    // The pack entry whose colour is at (x, y), -1 for none.
    int EntryAt(int x, int y) {
        uint16_t p = 0;
        if (!display.Pixel(x, y, &p)) return -2;
        for (int e = 0; e < 20; ++e)
            if (p == shown[e]) return e;
        return -1;
    }
    // The x of each digit centre drawn on the row, left to right, and which entry.
    std::vector<std::pair<int, int>> DigitsOnRow(int y) {
        std::vector<std::pair<int, int>> out;
        const int l = GetScreenWidth() / 2 - 119;
        for (int x = l + 100; x <= l + 300; ++x)
            if (EntryAt(x, y) >= 0 && EntryAt(x - 1, y) < 0) out.push_back({x + 5, EntryAt(x, y)});
        return out;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::FixtureDir dir{"warboard"};
    jSpritePackList* savedPacks = nullptr;
    uint16_t shown[20] = {};
};

TEST_F(GuildWarBoardTest, ScoresAreRightAlignedOnePlaceEveryThirtyPixelsAndCappedAt99999) {
    const int l = GetScreenWidth() / 2 - 119;
    const struct Case {
        int first, second;
        std::vector<std::pair<int, int>> top, bottom;  // (centre x, entry)
        int storedFirst;
    } cases[] = {
        {7, 0, {{l + 253, 17}}, {{l + 253, 0}}, 7},
        {12345, 40, {{l + 133, 11}, {l + 163, 12}, {l + 193, 13}, {l + 223, 14}, {l + 253, 15}},
         {{l + 223, 4}, {l + 253, 0}}, 12345},
        {123456, 9, {{l + 133, 19}, {l + 163, 19}, {l + 193, 19}, {l + 223, 19}, {l + 253, 19}}, {{l + 253, 9}},
         99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        g_GuildWarBoard.Reset();
        g_GuildWarBoard.Show(true);
        g_GuildWarBoard.SetScores(c.first, c.second);
        g_GuildWarBoard.SetScores(c.first, c.second);  // no change: nothing pops
        g_GuildWarBoard.m_nFadeIn = 0;
        Frame();
        EXPECT_EQ(DigitsOnRow(32), c.top);
        EXPECT_EQ(DigitsOnRow(74), c.bottom);
        EXPECT_EQ(g_GuildWarBoard.m_nFirst, c.storedFirst);
    }
}

TEST_F(GuildWarBoardTest, AHiddenBoardDrawsNothingUnlessForced) {
    g_GuildWarBoard.SetScores(5, 5);
    Frame();
    EXPECT_TRUE(DigitsOnRow(32).empty());
    display.Device().Clear(0xFF000000u, 1.0f);
    g_GuildWarBoard.DrawBoard(true);
    EXPECT_FALSE(DigitsOnRow(32).empty());
}

TEST_F(GuildWarBoardTest, AChangeFrom99To100PopsBothOldDigits) {
    const int l = GetScreenWidth() / 2 - 119;
    g_GuildWarBoard.Show(true);
    g_GuildWarBoard.m_nFadeIn = 0;
    g_GuildWarBoard.SetScores(99, 0);
    g_GuildWarBoard.SetScores(100, 0);
    // Late in the pop the old digits are faint and big: only their new digits' places are
    // covered at first, so the pop is read at its two old places, l + 223 and l + 253 (m = 2),
    // where it is drawn over the new digits.
    g_GuildWarBoard.m_nPopFirst = 40;
    Frame();
    EXPECT_EQ(EntryAt(l + 223, 32), 19) << "the old 9 at the first of two places";
    EXPECT_EQ(EntryAt(l + 253, 32), 19);
    // Without the pop the new text stands alone.
    g_GuildWarBoard.m_nPopFirst = 0;
    Frame();
    EXPECT_EQ((DigitsOnRow(32)), (std::vector<std::pair<int, int>>{{l + 193, 11}, {l + 223, 10}, {l + 253, 10}}));
}

TEST_F(GuildWarBoardTest, QueuedBannersPlayInTurnEachStartActionOnce) {
    g_MyInfoState.m_nGuildWarState = 0;
    g_GuildWarBoard.QueueWarStart(u"Owls", u"Lions");
    g_GuildWarBoard.QueueResultPair(u"Owls", u"Lions");
    ASSERT_EQ(g_GuildWarBoard.BannerCount(), 2u);
    g_GuildWarBoard.Update();
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 2) << "the war start's action";
    EXPECT_TRUE(g_GuildWarBoard.IsShown());
    EXPECT_EQ(g_GuildWarBoard.m_nFadeIn, CGuildWarBoard::kFadeSteps) << "the fade-in counts from the next step";
    // The counter falls by 1 + speed / 2 and the speed rises in the two opening phases.
    const GuildWarBanner* b = g_GuildWarBoard.FrontBanner();
    EXPECT_EQ(b->nCounter, 159);
    EXPECT_EQ(b->nSpeed, 1);
    g_GuildWarBoard.Update();
    g_GuildWarBoard.Update();
    EXPECT_EQ(b->nCounter, 156) << "158 at speed 1, then one more for speed 2";
    g_GuildWarBoard.Update();
    EXPECT_EQ(b->nCounter, 154) << "speed 3 takes two steps";
    g_MyInfoState.m_nGuildWarState = 1;
    int steps = 4;
    while (g_GuildWarBoard.BannerCount() == 2 && steps < 2000) g_GuildWarBoard.Update(), ++steps;
    ASSERT_EQ(g_GuildWarBoard.BannerCount(), 1u);
    EXPECT_EQ(g_MyInfoState.m_nGuildWarState, 1) << "the start action ran once";
    EXPECT_LT(steps, 160 + 120 + 40 + 120 + 40) << "the opening phases are accelerated";
    EXPECT_GT(steps, 40 + 120 + 40);
    EXPECT_EQ(g_GuildWarBoard.FrontBanner()->nKind, 2);
    // The result banner's end hides the board: it fades out, then clears the scores.
    g_GuildWarBoard.SetScores(3, 4);
    while (g_GuildWarBoard.HasBanner() && steps < 4000) g_GuildWarBoard.Update(), ++steps;
    EXPECT_EQ(g_GuildWarBoard.m_nFadeOut, CGuildWarBoard::kFadeSteps);
    EXPECT_TRUE(g_GuildWarBoard.IsShown());
    for (int i = 0; i < CGuildWarBoard::kFadeSteps; ++i) g_GuildWarBoard.Update();
    EXPECT_FALSE(g_GuildWarBoard.IsShown());
    EXPECT_EQ(g_GuildWarBoard.m_nFirst, 0);
    EXPECT_EQ(g_GuildWarBoard.m_nPrevFirst, 3);
}

TEST_F(GuildWarBoardTest, NamesAreCutToTheirFieldAndTheOneNameBannerKeepsNoSecond) {
    const std::u16string longName(40, u'x');
    g_GuildWarBoard.SetNames(longName.c_str(), nullptr);
    EXPECT_EQ(std::u16string(g_GuildWarBoard.m_szFirst), std::u16string(19, u'x'));
    EXPECT_EQ(g_GuildWarBoard.m_szSecond[0], 0);
    g_GuildWarBoard.QueueResultSingle(u"Owls");
    EXPECT_EQ(g_GuildWarBoard.FrontBanner()->nKind, 3);
    EXPECT_EQ(g_GuildWarBoard.FrontBanner()->szSecond[0], 0);
    g_GuildWarBoard.Reset();
    EXPECT_FALSE(g_GuildWarBoard.HasBanner());
}

TEST_F(GuildWarBoardTest, TheBannerBandOpensFromTheCentre) {
    g_GuildWarBoard.QueueResultSingle(u"Owls");
    GuildWarBanner* b = g_GuildWarBoard.m_Banners.front();
    b->bFirst = 0;
    const int c = GetScreenWidth() / 2;
    display.Device().Clear(0xFF000000u, 1.0f);
    b->nCounter = 160;
    g_GuildWarBoard.DrawBanner();
    uint16_t p = 0;
    ASSERT_TRUE(display.Pixel(c + 2, 200, &p));
    EXPECT_EQ(p, 0) << "nothing before the band opens";
    display.Device().Clear(0xFF000000u, 1.0f);
    b->nCounter = 0;
    g_GuildWarBoard.DrawBanner();
    ASSERT_TRUE(display.Pixel(c + 2, 250, &p));
    EXPECT_NE(p, 0) << "the open band covers the centre";
    ASSERT_TRUE(display.Pixel(2, 250, &p));
    EXPECT_EQ(p, 0) << "and leaves the screen's edge";
}

}  // namespace
