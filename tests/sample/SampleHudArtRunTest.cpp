// The built client, headless on the sample data against the local servers: what the first
// field shows around the player. The day's missions' banner drops in rolled up and unrolls
// before its title fades in, the title says what the banner is, and the ribbon is tall enough
// for the mission line under the title. The minimap's map name and region word end before the
// server's name, which stays in its place. The minimap's frame leaves its map to be seen, with the
// player's and the other player's marks on it. The quest book's pictures end inside its edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMinimapMarks.h"
#include "support/SampleMissionBanner.h"
#include "support/SampleTradeTexts.h"
#include "support/SampleWindowArt.h"

namespace {

// The banner is centred at (512, 170) once it has dropped; the mission line stands 35 below.
constexpr int kBannerXHudArt = 512, kBannerYHudArt = 170, kLineDropHudArt = 35;
// The minimap (230 wide) at the top right; its top line from y 4 to 28.
constexpr int kMinimapXHudArt = 1024 - 230, kMinimapTextY0HudArt = 4, kMinimapTextY1HudArt = 28;
constexpr int kServerXHudArt = 150, kServerWHudArt = 47;
// The quest book at (240, 100).
constexpr int kBookXHudArt = 240, kBookYHudArt = 100;
constexpr uint32_t kWindowEdgeHudArt = 0x98A8C8, kMinimapGroundHudArt = 0x425942;
// The minimap's map lies at (7, 27) in the panel, 198 x 111.
constexpr int kMinimapMapXHudArt = 7, kMinimapMapYHudArt = 27, kMinimapMapWHudArt = 198, kMinimapMapHHudArt = 111;

int TitleInkXHudArt() {
    const fixture::MissionTitleLayout t = fixture::NewMissionsTitleLayout();
    return kBannerXHudArt - (t.w >> 1) + t.inkX;
}
int TitleInkYHudArt() {
    const fixture::MissionTitleLayout t = fixture::NewMissionsTitleLayout();
    return kBannerYHudArt - (t.h >> 1) + t.inkY;
}

std::string HudArtScript() {
    const std::string question = fixture::kSampleTradeQuestionShown;
    std::string s = fixture::EnterWorldScript() + "log \"SetQuest End\" move 1 1\nlog \"Stage FadeIn End\" move 1 1\n";
    // The ribbon's first frame shown whole at the point it drops to, then its title in full colour.
    s += fixture::PixelTrigger(kBannerXHudArt, kBannerYHudArt, fixture::kMissionBannerRgb) + "dump opening\n";
    s += fixture::PixelTrigger(TitleInkXHudArt(), TitleInkYHudArt(), fixture::kMissionTitleRgb) + "dump banner\n";
    // Gone, the sky again; then past the second player's trade question (no).
    s += "pixel 512 170 4a698c move 1 1\ndrawn \"" + question + "\" dump world\n+1 move 560 737\n" + fixture::SettledTrigger("560 737") + "click 560 737\n";
    s += "gone \"" + question + "\" move 1 1\n";
    s += fixture::WindowScript("book", fixture::HotKeyScript("81 16"), fixture::kSampleQuestsBand.Mark(), true);
    return s + "+0 dump last\n";
}

// The columns of [x0, x1) with a pixel of the colour in rows [y0, y1): their first and last (-1 when none).
std::pair<int, int> ColumnsHudArt(const plat::image::Bitmap& bmp, int x0, int x1, int y0, int y1, uint32_t rgb) {
    std::pair<int, int> span{-1, -1};
    for (int x = x0; x < x1; ++x)
        if (fixture::CountNearRgb(bmp, x, y0, x + 1, y1, rgb) > 0) {
            if (span.first < 0) span.first = x;
            span.second = x;
        }
    return span;
}

plat::image::Bitmap DumpHudArt(const fixture::SampleLocalRunResult& run, const char* name) {
    plat::image::Bitmap bmp;
    EXPECT_TRUE(fixture::ReadPng(run.dumps / (std::string(name) + ".png"), bmp)) << name;
    return bmp;
}

void CheckBannerHudArt(const fixture::SampleLocalRunResult& run) {
    const plat::image::Bitmap opening = DumpHudArt(run, "opening");
    const int half = fixture::kMissionBannerW / 2;
    // Rolled up or unrolling: the ribbon's ground covers less than its whole width.
    const auto rolled = ColumnsHudArt(opening, kBannerXHudArt - half - 10, kBannerXHudArt + half + 10, kBannerYHudArt - 80,
                                      kBannerYHudArt + 80, fixture::kMissionBannerRgb);
    ASSERT_GE(rolled.first, 0);
    EXPECT_LE(rolled.second - rolled.first + 1, fixture::MissionBannerWidth(fixture::kMissionBannerFrames - 2))
        << "the banner's first frame shown whole is already unrolled";

    const plat::image::Bitmap banner = DumpHudArt(run, "banner");
    // The title's picture holds words: some of it in the title's colour, most not.
    const fixture::MissionTitleLayout t = fixture::NewMissionsTitleLayout();
    const int tx = kBannerXHudArt - (t.w >> 1), ty = kBannerYHudArt - (t.h >> 1);
    const int ink = fixture::CountNearRgb(banner, tx, ty, tx + t.w, ty + t.h, fixture::kMissionTitleRgb);
    EXPECT_GT(ink, t.w * t.h / 20) << "the title's letters";
    EXPECT_LT(ink, t.w * t.h * 7 / 10) << "the title is a block of its colour, not words";
    // The ribbon lies under the mission line and below it.
    const int below = kBannerYHudArt + kLineDropHudArt + 14;
    EXPECT_GT(fixture::CountNearRgb(banner, kBannerXHudArt - 100, below, kBannerXHudArt + 100, below + 1, fixture::kMissionBannerRgb),
              190)
        << "the ribbon ends above the bottom of the mission line at y " << kBannerYHudArt + kLineDropHudArt;
}

void CheckMinimapNamesHudArt(const fixture::SampleLocalRunResult& run) {
    const plat::image::Bitmap world = DumpHudArt(run, "world");
    const int y0 = kMinimapTextY0HudArt, y1 = kMinimapTextY1HudArt, server = kMinimapXHudArt + kServerXHudArt;
    // Left of the server's name (and of its outline, a pixel wide) a few columns of the minimap's own
    // ground: the region word ends before it.
    for (int x = server - 5; x < server - 1; ++x)
        EXPECT_EQ(fixture::CountNearRgb(world, x, y0, x + 1, y1, kMinimapGroundHudArt), y1 - y0)
            << "column " << x - kMinimapXHudArt << " of the minimap, just left of the server's name, is drawn over";
    // The server's name with its channel is drawn in white within its place.
    const auto white = ColumnsHudArt(world, kMinimapXHudArt, 1024, y0, y1, 0xFFFFFF);
    EXPECT_GE(white.first, server) << "the server's name";
    EXPECT_LE(white.second, server + kServerWHudArt) << "the server's name passes its place";
}

void CheckMinimapMapHudArt(const fixture::SampleLocalRunResult& run) {
    const plat::image::Bitmap world = DumpHudArt(run, "world");
    // Inside the frame's border (a pixel all round) only the map and what lies on it are drawn:
    // the frame is drawn after the map, so a ground there hides the map.
    const int x0 = kMinimapXHudArt + kMinimapMapXHudArt + 1, y0 = kMinimapMapYHudArt + 1;
    const int x1 = x0 + kMinimapMapWHudArt - 2, y1 = y0 + kMinimapMapHHudArt - 2;
    EXPECT_EQ(fixture::CountNearRgb(world, x0, y0, x1, y1, kMinimapGroundHudArt), 0) << "the frame covers the map";
    // The player's own mark, and the second player's (on the same field) in a mark of its own.
    EXPECT_GT(fixture::CountNearRgb(world, x0, y0, x1, y1, fixture::kMinimapSelfMarkRgb), 0) << "the player's mark";
    EXPECT_GT(fixture::CountNearRgb(world, x0, y0, x1, y1, fixture::kMinimapPlayerMarkRgb), 0) << "the other player's mark";
}

void CheckQuestBookHudArt(const fixture::SampleLocalRunResult& run) {
    const plat::image::Bitmap book = DumpHudArt(run, "book");
    const int w = fixture::kQuestBookW, h = fixture::kQuestBookH;
    const int right = kBookXHudArt + w - 1, bottom = kBookYHudArt + h - 1;
    // The quest helper under the minimap lies over a part of the right edge.
    EXPECT_GT(fixture::CountNearRgb(book, right, kBookYHudArt + 26, right + 1, bottom, kWindowEdgeHudArt), (h - 27) * 9 / 10)
        << "the right edge";
    EXPECT_GT(fixture::CountNearRgb(book, kBookXHudArt + 1, bottom, right, bottom + 1, kWindowEdgeHudArt), (w - 2) * 9 / 10)
        << "the bottom edge";
}

TEST(SampleHudArtRun, TheBannerTheMinimapsNamesAndMapAndTheQuestBookShowWhole) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplehudart", HudArtScript(), &run));
    {
        SCOPED_TRACE("the day's missions' banner");
        CheckBannerHudArt(run);
    }
    {
        SCOPED_TRACE("the minimap's names");
        CheckMinimapNamesHudArt(run);
    }
    {
        SCOPED_TRACE("the minimap's map");
        CheckMinimapMapHudArt(run);
    }
    {
        SCOPED_TRACE("the quest book");
        CheckQuestBookHudArt(run);
    }
}

}  // namespace
