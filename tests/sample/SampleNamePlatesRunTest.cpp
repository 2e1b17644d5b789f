// The built client, headless on the sample data against the local servers, stands the player on
// each map of the README's road it is drawn on in turn: the first field where it enters and
// again where the quiz hall leads back, the quiz hall, the second field and the war field. On
// each, its name, which the plate under its feet carries, lies over the world, clear of the quick
// slots' panel at the screen's foot; on a map no taller than the screen, with its ground a few
// rows above the map's bottom, the camera cannot lift the view and the name falls half under the
// panel.
#include <gtest/gtest.h>

#include <string>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleRoadStops.h"
#include "support/SampleWorld.h"
#include "support/WorldEntryScript.h"

namespace {

// A map of the road as the player stands on it in a dump: where its warp (or the world's entry)
// put the player, and that map's width.
struct PlateStop {
    const char* dump;
    int16_t theme, stage;
    int worldX, mapWidth;
};

TEST(SampleNamePlatesRun, OnEachMapOfTheRoadThePlayersNameClearsTheQuickSlots) {
    using fixture::kSampleQuizHallStage, fixture::kSampleQuizHallTheme, fixture::kSampleWarStage, fixture::kSampleWarTheme;
    // Into the world; east into the quiz hall's arch, and out by the hall's east end; east to
    // the stone arch and on to the second field; east into its middle arch to the war field.
    std::string s = fixture::InTheWorldScript();
    s += fixture::WalkEastScript(fixture::InTheQuizHallArch()) + fixture::ThroughTheArchScript("Quiz Hall", "quiz");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + fixture::ThroughTheArchScript("Green Vale", "field_back");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + fixture::ThroughTheArchScript("Windy Hill", "second");
    s += fixture::WalkEastScript(fixture::InTheWarArch()) + fixture::ThroughTheArchScript("Frontier", "war") + "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenameplates", s, &run));

    // The mall is left out: while the player is there its shop covers the world, but for its
    // preview's window, which ends above the plate. The training grounds have a run of their own.
    constexpr int kFieldW = 64 * 32;
    const PlateStop stops[] = {
        {"entered", 1, 1, fixture::WorldEntryPlan{}.x, kFieldW},
        {"quiz", kSampleQuizHallTheme, kSampleQuizHallStage, fixture::ArrivalX(1, 1, kSampleQuizHallTheme, kSampleQuizHallStage),
         kFieldW},
        {"field_back", 1, 1, fixture::ArrivalX(kSampleQuizHallTheme, kSampleQuizHallStage, 1, 1), kFieldW},
        {"second", 1, 2, fixture::ArrivalX(1, 1, 1, 2), kFieldW},
        {"war", kSampleWarTheme, kSampleWarStage, fixture::ArrivalX(1, 2, kSampleWarTheme, kSampleWarStage), kFieldW},
    };
    for (const PlateStop& stop : stops) {
        SCOPED_TRACE(stop.dump);
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(stop.dump) + ".png"), bmp));
        const int feet = fixture::SampleGroundScreenY(stop.theme, stop.stage);
        EXPECT_TRUE(fixture::NameClearsTheQuickSlots(bmp, fixture::PlayerScreenX(stop.worldX, stop.mapWidth), feet));
    }
}

}  // namespace
