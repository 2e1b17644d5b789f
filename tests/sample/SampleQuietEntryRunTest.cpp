// The built client, headless on the sample data against the local servers: a newcomer sees the
// first field first. Until the player goes on to the second field no event of the local servers
// starts: nothing stands over the centre of the view or over the player. Through the stone arch
// at the first field's east end the war day opens, and its logo shows over the centre.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleTradeTexts.h"
#include "support/SampleWorld.h"

namespace {

// The player's figure where the entry places it, as the sample art draws it.
constexpr uint32_t kQuietEntryPlayer = 0x731C18;

std::string QuietEntryScript() {
    std::string s = fixture::EnterWorldScript();
    s += "log \"SetQuest End\" move 1 1\n";
    // The second player's trade question is the first thing that asks the newcomer anything: by
    // then the view is read, and the question is declined.
    s += std::string("drawn \"") + fixture::kSampleTradeQuestionShown + "\" dump settled\n" + fixture::SettledClickScript("561 736");
    // East to the end of the field, where the stone arch stands, and Down through it.
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    // The run ends once the war day's logo stands at the view's centre.
    s += "pixel 512 384 5a348c dump onwards\n+0 dump last\n";
    return s;
}

TEST(SampleQuietEntryRun, NoEventCoversTheFirstFieldUntilThePlayerGoesOn) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequiet", QuietEntryScript(), &run));
    plat::image::Bitmap settled;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "settled.png", settled));
    // The sky runs the same across a row: the centre shows what the open sky beside it shows.
    const uint32_t sky = settled.At(150, 384);
    for (int x = 380; x <= 640; x += 20)
        EXPECT_TRUE(fixture::NearRgb(settled.At(x, 384), sky & 0xFFFFFF)) << "something covers the view's centre at x " << x;
    EXPECT_TRUE(fixture::NearRgb(settled.At(511, fixture::kSampleFieldGroundScreenY - 30), kQuietEntryPlayer)) << "the player is covered";

    const std::string& served = run.served;
    const size_t warp = served.find("warp to 1/2");
    ASSERT_NE(warp, std::string::npos) << served;
    const std::string before = served.substr(0, warp);
    for (const char* event : {"Vaded Ezo war day opened", "gt state", "YangYak level", "FateWar"})
        EXPECT_EQ(before.find(event), std::string::npos) << event << " before the player went on\n" << served;
    EXPECT_NE(served.find("Vaded Ezo war day opened", warp), std::string::npos) << served;
}

}  // namespace
