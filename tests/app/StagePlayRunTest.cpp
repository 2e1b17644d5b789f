// The built client, headless on the sample data, goes the whole road into the world against
// loopback servers of the test's own: it logs in, picks the server, the channel and the first
// character, enters the sample stage, and then plays: its input script holds Right and the
// player's pixels move right on the screen, and stay there once it is let go; Up lifts them.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/ServiceSelect.h"
#include "platform/ImageFile.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"
#include "support/StagePlayServers.h"

namespace {

using namespace std::chrono_literals;

// The player enters at (200, 640): the view stays at the map's left edge while it walks, so
// the screen shows its steps.
constexpr int16_t kEnterX = 200, kEnterY = 640;
constexpr int kBandX = 0, kBandY = 440, kBandW = 640, kBandH = 240;
constexpr int kJumpDumps = 8;

std::string Script() {
    // The way to the first character and into the world, at the 1024 x 768 layout's places.
    std::string s =
        "log \"[Data Init End]\" move 1 1\n"
        "+150 move 1 2\n"
        "+2 text \"alice\"\n"
        "+2 click 450 697\n"
        "+2 text \"secret\"\n"
        "+2 key 13\n"
        "+1 key 13\n"
        "+900 move 454 731\n"
        "+10 click 454 731\n"
        "+300 move 519 267\n"
        "+10 click 519 267\n"
        "+10 move 454 731\n"
        "+10 click 454 731\n"
        "+1500 move 330 500\n"
        "+10 click 330 500\n"
        "+60 move 924 680\n"
        "+10 click 924 680\n";
    const std::string band = " " + std::to_string(kBandX) + " " + std::to_string(kBandY) + " " +
                             std::to_string(kBandW) + " " + std::to_string(kBandH) + "\n";
    // In the world: standing, then Right held (VK 39, DirectInput 0xCD) for a while. Frames
    // come faster than the 25 ms update steps, so a key is held over many frames; the view
    // stays at the map's edge over the steps it may walk in that time.
    s += "+600 dump standing" + band;
    s += "+1 hold 39 205\n";
    s += "+40 dump walked" + band;
    s += "+1 release 39 205\n";
    s += "+60 dump stopped" + band;
    // Up (VK 38, DirectInput 0xC8) pressed: the jump rises over its first steps.
    // Frames and steps keep no fixed pace on a loaded machine, so several frames of the rise
    // are kept and the highest one counts.
    s += "+1 hold 38 200\n";
    for (int i = 0; i < kJumpDumps; ++i) s += "+3 dump jump" + std::to_string(i) + band;
    s += "+1 release 38 200\n";
    s += "+1 dump last" + band;
    return s;
}

bool ReadPng(const std::filesystem::path& path, plat::image::Bitmap& bmp) {
    const std::vector<uint8_t> bytes = fixture::ReadAll(path);
    return !bytes.empty() && plat::image::DecodePng(bytes.data(), bytes.size(), bmp);
}

int ChannelGap(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        worst = std::max(worst, d);
    }
    return worst;
}

// The player's pixels in `from`: those that differ from `other` in the leftmost cluster of
// changed columns (the player's old place, when `other` shows it elsewhere).
struct Figure {
    int left = 0, right = -1, top = 0, bottom = -1;
    std::vector<std::pair<int, int>> pixels;
};
Figure FigureAt(const plat::image::Bitmap& from, const plat::image::Bitmap& other, int fromX, int toX) {
    Figure f;
    std::vector<bool> changed(static_cast<size_t>(from.w), false);
    for (int x = fromX; x < toX && x < from.w; ++x)
        for (int y = 0; y < from.h; ++y)
            if (ChannelGap(from.At(x, y), other.At(x, y)) > 24) changed[static_cast<size_t>(x)] = true;
    int x = fromX;
    while (x < toX && !changed[static_cast<size_t>(x)]) ++x;
    if (x >= toX) return f;
    f.left = x;
    for (int gap = 0; x < toX && gap <= 4; ++x) {
        if (changed[static_cast<size_t>(x)]) f.right = x, gap = 0;
        else ++gap;
    }
    f.top = from.h, f.bottom = -1;
    for (int cx = f.left; cx <= f.right; ++cx)
        for (int y = 0; y < from.h; ++y)
            if (ChannelGap(from.At(cx, y), other.At(cx, y)) > 24) {
                f.pixels.emplace_back(cx, y);
                f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
            }
    return f;
}

// Where the figure's pixels of `from` are found again in `to` (as they are, or mirrored about
// the figure's middle): the offset whose pixels match best, with the share that matched.
struct Found {
    int dx = 0, dy = 0;
    double share = 0.0;
};
Found FindFigure(const Figure& f, const plat::image::Bitmap& from, const plat::image::Bitmap& to, int rangeX,
                 int rangeY) {
    Found best;
    for (bool mirrored : {false, true})
        for (int dy = -rangeY; dy <= rangeY; ++dy)
            for (int dx = -rangeX; dx <= rangeX; ++dx) {
                int hit = 0;
                for (auto [x, y] : f.pixels) {
                    const int sx = mirrored ? f.left + f.right - x : x;
                    const int tx = x + dx, ty = y + dy;
                    if (tx < 0 || ty < 0 || tx >= to.w || ty >= to.h) continue;
                    hit += ChannelGap(from.At(sx, y), to.At(tx, ty)) <= 24 ? 1 : 0;
                }
                const double share = f.pixels.empty() ? 0.0 : static_cast<double>(hit) / f.pixels.size();
                if (share > best.share) best = {dx, dy, share};
            }
    return best;
}

TEST(StagePlayRun, TheClientEntersTheSampleStageWalksRightAndJumps) {
    fixture::FixtureDir dir("vdstageplay");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    const auto dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    const auto script = dir.Write("input.txt", Script());
    ASSERT_TRUE(SelectService("KOREA"));
    fixture::StagePlayServers servers(kEnterX, kEnterY, g_nClientVersion);

    const std::map<std::string, std::string> env = {
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
        {"SDL_VIDEODRIVER", "dummy"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"VD_HEADLESS_LOG_FROM_START", "1"},
        {"VD_HEADLESS_INPUT_SCRIPT", script.string()},
        {"VD_HEADLESS_DUMP_DIR", dumps.string()},
    };
    fixture::ClientProcess client;
    std::string why;
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", servers.ChannelPort(), "BAT", "--headless"}, env,
                             &why))
        << why;
    const auto last = dumps / "last.png";
    for (int i = 0; i < 3000 && !std::filesystem::exists(last); ++i) {
        int code = 0;
        if (client.Ended(&code)) break;
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(servers.Entered()) << "the client logged in to the field server";
    ASSERT_TRUE(std::filesystem::exists(last)) << client.Output() << client.Log();
    ASSERT_TRUE(client.Signal(SIGTERM));
    int code = -1, endSignal = 0;
    ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal));
    EXPECT_EQ(code, 0) << client.Output();

    plat::image::Bitmap standing, walked, stopped;
    ASSERT_TRUE(ReadPng(dumps / "standing.png", standing));
    ASSERT_TRUE(ReadPng(dumps / "walked.png", walked));
    ASSERT_TRUE(ReadPng(dumps / "stopped.png", stopped));
    ASSERT_EQ(standing.w, kBandW);
    ASSERT_EQ(standing.h, kBandH);

    // Right held: the player's pixels stand further right, the view has not moved.
    // From a little left of where it entered: the message box at the screen's left edge may
    // change while the player walks.
    const Figure before = FigureAt(standing, walked, kEnterX - 60, kBandW);
    ASSERT_GT(before.pixels.size(), 50u) << "the player drawn where it entered";
    EXPECT_LT(before.left, kEnterX + 40);
    EXPECT_GT(before.right, kEnterX - 40);
    const Found moved = FindFigure(before, standing, walked, 400, 6);
    EXPECT_GT(moved.share, 0.6);
    EXPECT_GT(moved.dx, 20) << "the player walked right";
    // Let go, it stops where it was (a step more at most) and walks no further.
    const Found rest = FindFigure(FigureAt(walked, standing, before.right + 1, kBandW), walked, stopped, 60, 4);
    EXPECT_GT(rest.share, 0.6);
    EXPECT_GE(rest.dx, 0);
    EXPECT_LE(rest.dx, 21);
    // Up pressed: the same pixels stand higher.
    const int standX0 = std::max(0, before.left + moved.dx + rest.dx - 10);
    const int standX1 = std::min(kBandW, before.right + moved.dx + rest.dx + 11);
    int highest = 0;
    std::string seen;
    for (int i = 0; i < kJumpDumps; ++i) {
        plat::image::Bitmap jumped;
        ASSERT_TRUE(ReadPng(dumps / ("jump" + std::to_string(i) + ".png"), jumped));
        // Only the columns the player stands in count: other things on the screen may change.
        const Figure still = FigureAt(stopped, jumped, standX0, standX1);
        seen += " [" + std::to_string(still.pixels.size()) + " px";
        if (still.pixels.size() <= 50u) {  // not left the place it stood yet
            seen += "]";
            continue;
        }
        const Found up = FindFigure(still, stopped, jumped, 10, 80);
        seen += " at " + std::to_string(still.left) + " dy " + std::to_string(up.dy) + " share " +
                std::to_string(up.share) + "]";
        if (up.share > 0.6) highest = std::min(highest, up.dy);
    }
    EXPECT_LT(highest, -3) << "the player jumped; frames after the press:" << seen;

}

}  // namespace
