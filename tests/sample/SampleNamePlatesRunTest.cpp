// The built client, headless on the sample data against the local servers, stands the player on
// each map of the README's road it is drawn on in turn: the first field where it enters and
// again where the quiz hall leads back, the quiz hall, the second field and the war field. On
// each, its name, which the plate under its feet carries, lies over the world, clear of the quick
// slots' panel at the screen's foot; on a map no taller than the screen, with its ground a few
// rows above the map's bottom, the camera cannot lift the view and the name falls half under the
// panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWorld.h"
#include "support/WorldEntryScript.h"

namespace {

// The quick slots' panel, along the screen's foot from this row down.
constexpr int kQuickSlotsTopNamePlates = 672;
// The name's letters lie within this far of the plate's middle, which stands under the feet.
constexpr int kNameHalfWidthNamePlates = 20;
// The name is white, dimmed by the map's light as all the world is: a grey of equal channels,
// lighter than the ground's stones and the plate, which are darker or coloured.
constexpr int kNameLeastNamePlates = 0x80, kNameSpreadNamePlates = 16;
// The HP bar in its own colour: the stage's fade-in over, the world drawn at its own light.
constexpr int kHpBarXNamePlates = 100, kHpBarYNamePlates = 10;
constexpr uint32_t kHpBarRgbNamePlates = 0xC02828;

// Down inside an arch: the stage blacks out with its "Loading" line while the field server warps
// the player, and the map the arch leads to names itself on the minimap; dumped once its fade-in
// is over.
std::string ThroughTheArchNamePlates(const char* map, const char* dump) {
    return std::string("+10 hold 40 208\n+300ms release 40 208\ndrawn \"Loading\" move 1 1\n") +
           "gone \"Loading\" move 1 1\ndrawn \"" + map + "\" move 1 1\n" +
           fixture::PixelTrigger(kHpBarXNamePlates, kHpBarYNamePlates, kHpBarRgbNamePlates) + "dump " + dump + "\n";
}

bool NameLetterNamePlates(uint32_t c) {
    const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
    return std::min({r, g, b}) >= kNameLeastNamePlates && std::max({r, g, b}) - std::min({r, g, b}) <= kNameSpreadNamePlates;
}

// A map of the road as the player stands on it in a dump: where its warp (or the world's entry)
// put the player, and that map's width.
struct PlateStop {
    const char* dump;
    int16_t theme, stage;
    int worldX, mapWidth;
};

// Where a portal of the stage (theme, stage) to the stage (toTheme, toStage) puts the player.
int ArrivalXNamePlates(int theme, int stage, int toTheme, int toStage) {
    for (const fixture::SamplePortal& p : fixture::SampleRunPortals())
        if (p.theme == theme && p.stage == stage && p.toTheme == toTheme && p.toStage == toStage) return p.toX;
    ADD_FAILURE() << "no portal from " << theme << "/" << stage << " to " << toTheme << "/" << toStage;
    return 0;
}

// The player's screen x: the camera keeps the player at the screen's middle, but for the map's
// first and last screens, which it does not pass.
int ScreenXNamePlates(const PlateStop& stop) {
    return stop.worldX - std::clamp(stop.worldX - 1024 / 2, 0, stop.mapWidth - 1024);
}

// The lowest row between the feet and the panel in which the name under the player at screen x
// shows its letters; -1 where none does.
int LowestNameRowNamePlates(const plat::image::Bitmap& bmp, int x, int feet) {
    int lowest = -1;
    for (int y = feet; y < kQuickSlotsTopNamePlates; ++y)
        for (int i = x - kNameHalfWidthNamePlates; i < x + kNameHalfWidthNamePlates; ++i)
            if (NameLetterNamePlates(bmp.At(i, y))) lowest = y;
    return lowest;
}

TEST(SampleNamePlatesRun, OnEachMapOfTheRoadThePlayersNameClearsTheQuickSlots) {
    using fixture::kSampleQuizHallStage, fixture::kSampleQuizHallTheme, fixture::kSampleWarStage, fixture::kSampleWarTheme;
    // Into the world; east into the quiz hall's arch, and out by the hall's east end; east to
    // the stone arch and on to the second field; east into its middle arch to the war field.
    std::string s = fixture::InTheWorldScript();
    s += fixture::WalkEastScript(fixture::InTheQuizHallArch()) + ThroughTheArchNamePlates("Quiz Hall", "quiz");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArchNamePlates("Green Vale", "field_back");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArchNamePlates("Windy Hill", "second");
    s += fixture::WalkEastScript(fixture::InTheWarArch()) + ThroughTheArchNamePlates("Frontier", "war") + "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenameplates", s, &run));

    // The mall is left out: while the player is there its shop covers the whole world. So are
    // the training grounds, a preview map, on which the player is not drawn.
    constexpr int kFieldW = 64 * 32;
    const PlateStop stops[] = {
        {"entered", 1, 1, fixture::WorldEntryPlan{}.x, kFieldW},
        {"quiz", kSampleQuizHallTheme, kSampleQuizHallStage, ArrivalXNamePlates(1, 1, kSampleQuizHallTheme, kSampleQuizHallStage),
         kFieldW},
        {"field_back", 1, 1, ArrivalXNamePlates(kSampleQuizHallTheme, kSampleQuizHallStage, 1, 1), kFieldW},
        {"second", 1, 2, ArrivalXNamePlates(1, 1, 1, 2), kFieldW},
        {"war", kSampleWarTheme, kSampleWarStage, ArrivalXNamePlates(1, 2, kSampleWarTheme, kSampleWarStage), kFieldW},
    };
    for (const PlateStop& stop : stops) {
        SCOPED_TRACE(stop.dump);
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(stop.dump) + ".png"), bmp));
        const int feet = fixture::SampleGroundScreenY(stop.theme, stop.stage);
        const int lowest = LowestNameRowNamePlates(bmp, ScreenXNamePlates(stop), feet);
        if (lowest == -1) {
            ADD_FAILURE() << "no name under the feet (screen y " << feet << ") above the panel";
            continue;
        }
        EXPECT_LE(lowest, kQuickSlotsTopNamePlates - 8) << "the name's lowest row against the panel's top";
    }
}

}  // namespace
