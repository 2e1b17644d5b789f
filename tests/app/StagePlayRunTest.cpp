// The built client, headless on the sample data, goes the whole road into the world against
// loopback servers of the test's own: it logs in, picks the server, the channel and the first
// character, enters the sample stage (the field server sends the player's entry only once the
// stage-entry request has come), and then plays: its input script holds Right and the player's
// pixels move right on the screen, and stay there once it is let go; Up lifts them; a typed chat
// line reaches the field server. The server's UDP side gets the registration and the walk's
// movement reports.
#include <gtest/gtest.h>


#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleClientRun.h"
#include "support/SampleWorld.h"

namespace {

using namespace std::chrono_literals;

// The player enters at (1700, 640), near the east end of the 2,048-pixel map and far from the
// sample NPC (460) and monster (250): the view stands at the map's right edge (world x 1024 at
// the screen's left) while it walks there, so the screen shows its steps.
constexpr int16_t kEnterX = 1700, kEnterY = 640;
constexpr int kViewLeft = 2048 - 1024;
// The band the dumps keep: from 200 rows above the ground to the top of the HP gauge under the
// name, whose red would count as the figure's, and short of the screen's last 40 columns, where
// the interface's own red marks stand over the world.
constexpr int kBandX = 384, kBandY = fixture::kSampleFieldGroundScreenY - 200, kBandW = 600, kBandH = 240;
// Where the player enters within the band.
constexpr int kEnterBandX = kEnterX - kViewLeft - kBandX;
constexpr int kJumpDumps = 24;
// The floor's stretch around where the walk ends, the figure and its name under it.
constexpr int kStillX = kEnterX - kViewLeft - 60, kStillY = fixture::kSampleFieldGroundScreenY - 80, kStillW = 220, kStillH = 110;
// The shirt where the player enters, 26 rows above the ground.
constexpr int kShirtY = fixture::kSampleFieldGroundScreenY - 26;

std::string Script() {
    std::string s = fixture::EnterWorldScript();
    const std::string band = " " + std::to_string(kBandX) + " " + std::to_string(kBandY) + " " +
                             std::to_string(kBandW) + " " + std::to_string(kBandH) + "\n";
    // In the world: standing, then Right (VK 39, DirectInput 0xCD) held for 300 ms. The game
    // steps by the clock, so a time held walks about the same whatever the frame rate (fewer
    // steps where a loaded machine stalls a pass past the second its pacing drops); it is let go
    // on the frame that was kept, so that a slow frame after it adds no steps. Held longer, the
    // player would reach the map's east wall: it stays well away from the portal there and
    // inside the view's right-edge stretch.
    // Standing: the shirt where the player enters, once the world's fade-in is over (the stage
    // reads the keys from then on).
    s += "log \"Stage FadeIn End\" move 1 1\n";
    s += fixture::PixelTrigger(kEnterX - kViewLeft, kShirtY, 0xC63031) + "dump standing" + band;
    s += "+1 hold 39 205\n";
    s += "+300ms dump walked" + band;
    s += "+0 release 39 205\n";
    // Stopped: two frames in a row show the stretch the walk ends in alike (each frame shown
    // follows a game step, and a step of the walk moves the figure); the portal's swirl at the
    // map's end lies right of it.
    s += "still " + std::to_string(kStillX) + " " + std::to_string(kStillY) + " " + std::to_string(kStillW) + " " +
         std::to_string(kStillH) + " dump stopped" + band;
    // Up (VK 38, DirectInput 0xC8) pressed, far from the NPC and the portal: the
    // jump rises over its first steps. Every frame after the press is kept and the highest
    // one counts: the whole jump lasts about half a second, so the frames of a loaded machine
    // must each be caught.
    s += "+1 hold 38 200\n";
    for (int i = 0; i < kJumpDumps; ++i) s += "+1 dump jump" + std::to_string(i) + band;
    s += "+0 release 38 200\n";
    // A chat line: the first Enter (VK 13, DirectInput 0x1C) arms the
    // chat line, the second gives it the focus, the third sends what was typed.
    for (int i = 0; i < 2; ++i) s += "+5 hold 13 28\n+2 release 13 28\n";
    s += "+5 text \"hello\"\n";
    s += "+5 hold 13 28\n+2 release 13 28\n";
    s += "+1 dump last" + band;
    return s;
}

// The player's figure on the screen: the sample's first character wears its job's red, which
// nothing else near the map's east end shows in more than a few pixels a column (the red
// monster stands far west), so its columns are found wherever the view stands.
struct Figure {
    int left = 0, right = -1, top = 0, bottom = -1, count = 0;
    int Middle() const { return (left + right) / 2; }
};
Figure PlayerFigure(const plat::image::Bitmap& bmp) {
    const auto red = [&](int x, int y) {
        const uint32_t c = bmp.At(x, y);
        return ((c >> 16) & 0xFF) >= 150 && ((c >> 8) & 0xFF) <= 90 && (c & 0xFF) <= 90;
    };
    Figure f;
    f.left = bmp.w, f.top = bmp.h;
    for (int x = 0; x < bmp.w; ++x) {
        int inColumn = 0;
        for (int y = 0; y < bmp.h; ++y) inColumn += red(x, y) ? 1 : 0;
        if (inColumn < 5) continue;
        f.count += inColumn;
        f.left = std::min(f.left, x), f.right = std::max(f.right, x);
        for (int y = 0; y < bmp.h; ++y)
            if (red(x, y)) f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
    }
    return f;
}

TEST(StagePlayRun, TheClientEntersTheSampleStageWalksRightAndJumps) {
    fixture::SampleClientRun run("vdstageplay", kEnterX, kEnterY);
    ASSERT_TRUE(run.Run(Script()));
    EXPECT_TRUE(run.Servers().Entered()) << "the client logged in to the field server";
    plat::image::Bitmap standing, walked, stopped;
    ASSERT_TRUE(run.Dump("standing", standing));
    ASSERT_TRUE(run.Dump("walked", walked));
    ASSERT_TRUE(run.Dump("stopped", stopped));
    ASSERT_EQ(standing.w, kBandW);
    ASSERT_EQ(standing.h, kBandH);

    // Right held: the player stands further right on the screen (the view, at the map's right
    // edge, stays).
    const Figure before = PlayerFigure(standing), after = PlayerFigure(walked), still = PlayerFigure(stopped);
    ASSERT_GT(before.count, 50) << "the player drawn where it entered";
    EXPECT_LT(std::abs(before.Middle() - kEnterBandX), 40);
    ASSERT_GT(after.count, 50);
    EXPECT_GT(after.Middle() - before.Middle(), 20) << "the player walked right";
    // Let go, it stops where it was (a step more at most) and walks no further.
    ASSERT_GT(still.count, 50);
    EXPECT_GE(still.Middle() - after.Middle(), -2);
    EXPECT_LE(still.Middle() - after.Middle(), 21);
    EXPECT_NEAR(still.bottom, before.bottom, 2) << "standing on the floor";
    // Up pressed: the figure stands higher, at the same place.
    int highest = 0;
    std::string seen;
    for (int i = 0; i < kJumpDumps; ++i) {
        plat::image::Bitmap jumped;
        ASSERT_TRUE(run.Dump(("jump" + std::to_string(i)).c_str(), jumped));
        const Figure up = PlayerFigure(jumped);
        seen += " [" + std::to_string(up.count) + " px at " + std::to_string(up.Middle()) + " dy " +
                std::to_string(up.bottom - still.bottom) + "]";
        if (up.count > 50 && std::abs(up.Middle() - still.Middle()) <= 10)
            highest = std::min(highest, up.bottom - still.bottom);
    }
    EXPECT_LT(highest, -3) << "the player jumped; frames after the press:" << seen;

    // The server's UDP side, at the field server's address and the port its welcome named: the
    // registration (16 bytes, the own index as sequence word and body) before any movement, and
    // the movement reports of the walk (48 bytes, the own index at 12).
    const std::vector<std::vector<uint8_t>> datagrams = run.Servers().Field().Udp().Datagrams();
    auto idOf = [](const std::vector<uint8_t>& d) { return d.size() >= 4 ? d[2] | d[3] << 8 : -1; };
    auto intAt = [](const std::vector<uint8_t>& d, size_t at) {
        int32_t v = 0;
        if (d.size() >= at + 4) std::memcpy(&v, d.data() + at, 4);
        return v;
    };
    const auto firstMove = std::find_if(datagrams.begin(), datagrams.end(), [&](const auto& d) { return idOf(d) == 39; });
    ASSERT_NE(firstMove, datagrams.end()) << datagrams.size() << " datagrams reached the server's UDP side";
    EXPECT_EQ(firstMove->size(), 48u);
    EXPECT_EQ(intAt(*firstMove, 12), 1) << "the own index";
    const auto registration = std::find_if(datagrams.begin(), firstMove, [&](const auto& d) { return idOf(d) == 36; });
    ASSERT_NE(registration, firstMove) << "registered before the first move";
    ASSERT_EQ(registration->size(), 16u);
    EXPECT_EQ(intAt(*registration, 8), 1);
    EXPECT_EQ(intAt(*registration, 12), 1);

    // The chat line as the field server received it: request 23 of 240 bytes, the own index,
    // mode 0 (no chat-effect line), no name, the text zero-terminated and zero-padded.
    ASSERT_TRUE(run.Servers().Field().WaitRequest(23, 30000)) << "the typed line reached the field server";
    std::vector<uint8_t> chat;
    for (const fixture::ClientRequest& r : run.Servers().Field().Requests())
        if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == 23) chat = r.packet;
    ASSERT_EQ(chat.size(), 240u) << "the typed line reached the field server";
    std::vector<uint8_t> expected(chat.begin(), chat.begin() + 12);
    expected.resize(240, 0);
    expected[12] = 1;
    std::memcpy(expected.data() + 40, "hello", 5);
    EXPECT_EQ(chat, expected);
}

}  // namespace
