// The built client, headless on the sample data, goes the whole road into the world against
// loopback servers of the test's own: it logs in, picks the server, the channel and the first
// character, enters the sample stage, and then plays: its input script holds Right and the
// player's pixels move right on the screen, and stay there once it is let go; Up lifts them.
// Then it walks on to the portal at the stage's east end and takes it with Down into the second
// stage, takes that stage's portal back, and walks to the sample NPC, whom Space talks to: the
// dialogue stops the player and shows the NPC's line.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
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
#include "net/GameHeader.h"
#include "support/StagePlayServers.h"

namespace {

using namespace std::chrono_literals;

// The player enters at (1700, 640), near the east end of the 2,048-pixel map: the view stays at
// the map's right edge (world x 1024 on at the screen's left) while it walks there, so the screen
// shows its steps, and the east portal is a short walk away.
constexpr int16_t kEnterX = 1700, kEnterY = 640;
constexpr int kViewLeft = 2048 - 1024;
constexpr int kBandX = 384, kBandY = 440, kBandW = 640, kBandH = 240;
// Where the player enters within the band.
constexpr int kEnterBandX = kEnterX - kViewLeft - kBandX;
constexpr int kJumpDumps = 8;
// The NPC dialog stands at the screen's top left: its speech static at (140, 45), 280 wide.
constexpr int kDialogW = 450, kDialogH = 340;
constexpr int kSpeechX = 140, kSpeechY = 45, kSpeechW = 280, kSpeechH = 60;
// Walking covers about a pixel a frame (more on a loaded machine, whose steps catch up without
// frames). The portals' boxes end a few pixels short of the walls at the maps' ends, so the
// player walks to a wall and then back in small nudges, Down pressed after each, until a press
// finds it inside the box.
constexpr int kToEastWall = 350, kToWestWall = 300, kNudges = 8;
// From the first stage's east end (1860) to the NPC (460): walks of this many frames (well under
// the 100 pixels of the NPC's reach, also when steps catch up), each followed by Space; as the
// NPC is within reach for few of those, Down is held with it, so that Space does not swing the
// weapon instead (Down held stops the walk for those frames only).
constexpr int kToNpcWalk = 40, kToNpcCycles = 36;
constexpr uint16_t kWarpRequest = 133;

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
    // The screen's top left as it is before any dialog: sky, whose colour changes only from top
    // to bottom, wherever the view is.
    s += "+1 dump dialogarea 0 0 " + std::to_string(kDialogW) + " " + std::to_string(kDialogH) + "\n";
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
    // East: Right held to the wall, then back in nudges of Left, each followed by Down (VK 40,
    // DIK 0xD0) held long enough for a step to see it pressed: the first press inside the east
    // portal's box takes it to the second stage. Down held guards instead of walking.
    s += "+1 hold 39 205\n+" + std::to_string(kToEastWall) + " release 39 205\n";
    for (int i = 0; i < kNudges; ++i) {
        s += "+1 hold 37 203\n+4 release 37 203\n+2 hold 40 208\n+12 release 40 208\n";
    }
    // West over the second stage to its wall, and back the same way into its west portal, which
    // leads to the first stage's east end.
    s += "+1 hold 37 203\n+" + std::to_string(kToWestWall) + " release 37 203\n";
    for (int i = 0; i < kNudges; ++i) {
        s += "+1 hold 39 205\n+4 release 39 205\n+2 hold 40 208\n+12 release 40 208\n";
    }
    // West again to the NPC, Space (VK 32, DIK 0x39) pressed now and then: the first press in
    // the NPC's reach opens the dialogue, which stops the player.
    s += "+20 hold 37 203\n";
    for (int i = 0; i < kToNpcCycles; ++i) {
        s += "+" + std::to_string(kToNpcWalk) + " hold 40 208\n+1 hold 32 57\n+4 release 32 57\n+1 release 40 208\n";
    }
    s += "+1 dump dialog 0 0 " + std::to_string(kDialogW) + " " + std::to_string(kDialogH) + "\n";
    s += "+1 release 37 203\n";
    s += "+1 dump end 0 0 8 8\n";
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

int16_t ShortAt(const std::vector<uint8_t>& p, size_t at) {
    int16_t v;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// The pixels of the rectangle that differ between the two pictures.
int ChangedIn(const plat::image::Bitmap& a, const plat::image::Bitmap& b, int x0, int y0, int w, int h) {
    int changed = 0;
    for (int y = y0; y < y0 + h && y < a.h && y < b.h; ++y)
        for (int x = x0; x < x0 + w && x < a.w && x < b.w; ++x) changed += ChannelGap(a.At(x, y), b.At(x, y)) > 24;
    return changed;
}

TEST(StagePlayRun, TheClientEntersTheSampleStageWalksJumpsTakesThePortalsAndTalksToTheNpc) {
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
    const auto last = dumps / "end.png";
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
    // From a little left of where it entered.
    const Figure before = FigureAt(standing, walked, kEnterBandX - 60, kBandW);
    ASSERT_GT(before.pixels.size(), 50u) << "the player drawn where it entered";
    EXPECT_LT(before.left, kEnterBandX + 40);
    EXPECT_GT(before.right, kEnterBandX - 40);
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

    // The portals: each Down inside a portal's box sent the warp request (133, 28 bytes) with
    // the portal's target, and the field server answered it with the warp there; the east one
    // first, then the second stage's west one, which only that stage has.
    std::vector<std::vector<uint8_t>> warps;
    for (const fixture::ClientRequest& r : servers.Field().Requests())
        if (r.packet.size() >= kGameHeaderSize && ReadGameHeader(r.packet.data()).wId == kWarpRequest)
            warps.push_back(r.packet);
    const std::string road = Joined(servers.RoadLog());
    ASSERT_GE(warps.size(), 2u) << road << client.Log();
    EXPECT_EQ(warps[0].size(), 28u);
    EXPECT_EQ(ShortAt(warps[0], 12), 1);
    EXPECT_EQ(ShortAt(warps[0], 14), 2);
    EXPECT_EQ(ShortAt(warps[0], 16), 200);
    EXPECT_EQ(ShortAt(warps[0], 18), 640);
    const auto back = std::find_if(warps.begin(), warps.end(),
                                   [](const std::vector<uint8_t>& w) { return ShortAt(w, 14) == 1; });
    ASSERT_NE(back, warps.end()) << "the second stage's portal leads back" << road;
    EXPECT_EQ(back->size(), 28u);
    EXPECT_EQ(ShortAt(*back, 12), 1);
    EXPECT_EQ(ShortAt(*back, 16), 1860);
    EXPECT_EQ(ShortAt(*back, 18), 640);
    const size_t east = road.find("warp to 1/2 at (200, 640)");
    const size_t west = road.find("warp to 1/1 at (1860, 640)");
    ASSERT_NE(east, std::string::npos) << road;
    ASSERT_NE(west, std::string::npos) << road;
    EXPECT_LT(east, west);
    EXPECT_EQ(road.find("refused"), std::string::npos) << road;
    // Space at the NPC: the dialog shows her line at the screen's top left, which was empty sky
    // before (the view is at the map's left edge both times).
    plat::image::Bitmap areaBefore, areaTalked;
    ASSERT_TRUE(ReadPng(dumps / "dialogarea.png", areaBefore));
    ASSERT_TRUE(ReadPng(dumps / "dialog.png", areaTalked));
    EXPECT_GT(ChangedIn(areaBefore, areaTalked, kSpeechX, kSpeechY, kSpeechW, kSpeechH), 200)
        << "the NPC's line in the dialog" << road;
}

}  // namespace
