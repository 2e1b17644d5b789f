// The built client, headless on the sample data against the local servers, goes to the training
// grounds as the README says, by the second field's east arch, and back by their west arch. The
// training grounds are a tutorial map: arriving there dresses the player in the tutorial costume,
// whose tunic and sword the sample draws, so the player stands on their ground in the tunic, its
// name clear of the quick slots, under the sign of the explanation area it stands in; back on the
// second field it wears its own dress again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ImageFile.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleFigures.h"
#include "support/SampleLocalRun.h"
#include "support/SampleRoadStops.h"
#include "support/SampleTutorialMap.h"
#include "support/SampleWorld.h"
#include "support/WorldEntryScript.h"

namespace {

constexpr int kSecondFieldW = 64 * 32, kTrainingGroundsW = fixture::kSampleTutorialColumns * 32;

// The colour of the player's own dress: the dress of the job whose body it enters in.
uint32_t OwnDressRgbTrainingGrounds() {
    for (int job = 0; job < kJobCount; ++job)
        if (GetJobRow(job).dress[0] == fixture::WorldEntryPlan{}.myBody) return fixture::JobColour(job);
    ADD_FAILURE() << "no job's dress is the body " << fixture::WorldEntryPlan{}.myBody;
    return 0;
}

// In the figure's box of a player standing at screen x on the row `feet`: the pixels of the dress
// it should wear, under the map's light as that dress shows it there, and of the dress it should
// not, under the same light.
struct WornDressTrainingGrounds {
    int worn = 0, other = 0;
};
WornDressTrainingGrounds DressesAtTrainingGrounds(const plat::image::Bitmap& bmp, int x, int feet, uint32_t worn,
                                                  uint32_t other) {
    const int half = fixture::kFigureW / 2 + 4;
    const int x0 = x - half, y0 = feet - fixture::kFigureH - 4, x1 = x + half, y1 = feet + 4;
    const int light = fixture::MapLightOf(bmp, {worn}, x0, y0, x1, y1);
    return {fixture::LitSpotOf(bmp, worn, light, x0, y0, x1, y1).pixels,
            fixture::LitSpotOf(bmp, other, light, x0, y0, x1, y1).pixels};
}

// The explanation's sign in the stretch above a player standing at screen x on the row `feet`: the
// mean column and the lowest row of its border's pixels (the row -1 where none shows).
struct SignTrainingGrounds {
    double x = 0;
    int bottom = -1;
};
SignTrainingGrounds SignAboveTrainingGrounds(const plat::image::Bitmap& bmp, int x, int feet) {
    constexpr int kReach = 300;
    const int x0 = x - kReach, x1 = x + kReach, y0 = feet - kReach, y1 = feet - fixture::kFigureH;
    SignTrainingGrounds sign;
    sign.x = fixture::LitSpotOf(bmp, fixture::kSampleExplainBorderRgb, 100, x0, y0, x1, y1).x;
    for (int y = y0; y < y1; ++y)
        if (fixture::CountNearRgb(bmp, std::max(0, x0), y, std::min(bmp.w, x1), y + 1, fixture::kSampleExplainBorderRgb) > 0)
            sign.bottom = y;
    return sign;
}

TEST(SampleTrainingGroundsRun, ThePlayerWalksTheTrainingGroundsInTheTutorialCostumeAndLeavesByTheWestArch) {
    using fixture::kSampleTutorialStage, fixture::kSampleTutorialTheme;
    // Into the world; east to the stone arch and on to the second field; east to its east arch
    // and into the training grounds; west to their west arch and back to the second field.
    std::string s = fixture::InTheWorldScript();
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + fixture::ThroughTheArchScript("Windy Hill", "second");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + fixture::ThroughTheArchScript("Boot Camp", "grounds");
    s += fixture::WalkWestScript(fixture::AtTheWestEnd()) + fixture::ThroughTheArchScript("Windy Hill", "back");
    s += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletraininggrounds", s, &run));
    const uint32_t own = OwnDressRgbTrainingGrounds();
    // The tunic is 16 x 20 pixels of the figure, the own dress as much.
    constexpr int kDressed = 160, kNone = 10;

    {
        SCOPED_TRACE("on the training grounds");
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / "grounds.png", bmp));
        const int x = fixture::PlayerScreenX(fixture::ArrivalX(1, 2, kSampleTutorialTheme, kSampleTutorialStage),
                                             kTrainingGroundsW);
        const int feet = fixture::SampleGroundScreenY(kSampleTutorialTheme, kSampleTutorialStage);
        const WornDressTrainingGrounds d = DressesAtTrainingGrounds(bmp, x, feet, fixture::kSampleTraineeTunicRgb, own);
        EXPECT_GE(d.worn, kDressed) << "the player in the tunic at screen (" << x << ", " << feet << ")";
        EXPECT_LT(d.other, kNone) << "the costume in place of the own dress";
        EXPECT_TRUE(fixture::NameClearsTheQuickSlots(bmp, x, feet));
        // The player stands in the explanation area by the arch: its sign is placed 120 rows over
        // the feet and stands over that point, centred on the player.
        const SignTrainingGrounds sign = SignAboveTrainingGrounds(bmp, x, feet);
        EXPECT_NEAR(sign.x, x, 4) << "the sign's middle against the player's column";
        EXPECT_NEAR(sign.bottom, feet - 120, 3) << "the sign's lowest row against its place over the feet";
    }
    {
        SCOPED_TRACE("back on the second field");
        EXPECT_NE(run.served.find("warp to 1/2 at (" + std::to_string(fixture::ArrivalX(kSampleTutorialTheme, kSampleTutorialStage, 1, 2))),
                  std::string::npos)
            << run.served;
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / "back.png", bmp));
        const int x = fixture::PlayerScreenX(fixture::ArrivalX(kSampleTutorialTheme, kSampleTutorialStage, 1, 2), kSecondFieldW);
        const int feet = fixture::SampleGroundScreenY(1, 2);
        const WornDressTrainingGrounds d = DressesAtTrainingGrounds(bmp, x, feet, own, fixture::kSampleTraineeTunicRgb);
        EXPECT_GE(d.worn, kDressed) << "the player in its own dress at screen (" << x << ", " << feet << ")";
        EXPECT_LT(d.other, kNone) << "the costume taken off";
    }
}

}  // namespace
