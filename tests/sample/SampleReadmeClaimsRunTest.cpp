// The built client, headless on the sample data against the local servers, doing what the
// README's walk through the sample world tells a newcomer and no other run does: the minimap key
// hides the minimap and shows it again; the second field's middle arch leads to the war field,
// whose east end leads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The minimap's ground, just left of the server's name on its top line (the panel, 230 wide,
// stands at the top right).
constexpr int kMinimapGroundXReadmeClaims = 1024 - 230 + 145, kMinimapGroundYReadmeClaims = 16;
constexpr uint32_t kMinimapGroundReadmeClaims = 0x425942;

TEST(SampleReadmeClaimsRun, TheMinimapKeyHidesTheMinimapAndShowsItAgain) {
    const std::string ground =
        fixture::PixelTrigger(kMinimapGroundXReadmeClaims, kMinimapGroundYReadmeClaims, kMinimapGroundReadmeClaims);
    std::string s = fixture::InTheWorldScript() + ground + "move 1 1\n+2 dump shown\n";
    s += fixture::HotKeyScript("77 50") + "gone \"Green Vale\" move 1 1\n+2 dump hidden\n";
    s += fixture::HotKeyScript("77 50") + "drawn \"Green Vale\" move 1 1\n" + ground + "dump again\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleminimapkey", s, &run));
    plat::image::Bitmap hidden;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "hidden.png", hidden));
    // Hidden, no part of the panel's top line shows its ground.
    EXPECT_LT(fixture::CountNearRgb(hidden, 1024 - 230, 4, 1024, 28, kMinimapGroundReadmeClaims), 20);
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "hidden");
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "Green Vale"), drawn.end()) << "the map's name is not drawn";
}

// Down inside an arch: the stage blacks out with its "Loading" line while the field server
// warps the player, and the map the arch leads to names itself on the minimap.
std::string ThroughTheArchReadmeClaims(const char* map, const char* dump) {
    return std::string("+10 hold 40 208\n+300ms release 40 208\ndrawn \"Loading\" move 1 1\n") +
           "gone \"Loading\" move 1 1\ndrawn \"" + map + "\" move 1 1\n+2 dump " + dump + "\n";
}

TEST(SampleReadmeClaimsRun, TheSecondFieldsMiddleArchLeadsToTheWarFieldAndItsEastEndBack) {
    // East to the stone arch at the first field's end; on the second field, from its entry at 200,
    // east to the arch in its middle (from 1,000 to 1,080); on the war field, from its entry at
    // 300, east to its end.
    std::string s = fixture::InTheWorldScript() + fixture::WalkEastScript(fixture::AtTheEastEnd()) +
                    ThroughTheArchReadmeClaims("Windy Hill", "second");
    s += fixture::WalkEastScript(fixture::InTheWarArch()) + ThroughTheArchReadmeClaims("Frontier", "war");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArchReadmeClaims("Windy Hill", "back") + "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewarfield", s, &run));
    // The war field's files are all in the sample: no box and no file missing on the way.
    for (const std::string& line : fixture::BoxOrMissingFileLines(run.log)) ADD_FAILURE() << line;
    size_t at = 0;
    for (const char* warp : {"warp to 1/2", "warp to 10/22", "warp to 1/2"}) {
        at = run.served.find(warp, at);
        ASSERT_NE(at, std::string::npos) << warp << "\n" << run.served;
        ++at;
    }
}

}  // namespace
