// The built client, headless on the sample data against the local servers: the options window
// from the menu bar shows its three volume tracks filled to their volumes, each with its value,
// and the labels of its sound rows on the sample's ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleLocalRun.h"

namespace {

// The options window's place on the 1024 x 768 screen, its tracks' places in it (the three
// rows of the sound page) and the colour of the sample grounds' labels.
constexpr int kOptionsRunX = 212, kOptionsRunY = 125, kTrackX = 157;
constexpr int kTrackRows[] = {253, 280, 307};
constexpr uint32_t kOptionsRunLabelRgb = 0xC8D0E0;

TEST(SampleOptionsRun, TheSoundRowsShowTheirTracksValuesAndLabels) {
    // The menu bar is clicked once the stage takes the mouse and the entry's question and banner
    // are past: a click before is not read.
    std::string script = fixture::InTheWorldScript() + fixture::MenuEntryScript(949, 0);
    // The window is read once the first track is drawn.
    const int probeX = kOptionsRunX + kTrackX + 100, probeY = kOptionsRunY + kTrackRows[0] + 4;
    char probe[64];
    std::snprintf(probe, sizeof probe, "pixel %d %d %06x dump options\n", probeX, probeY, fixture::kSoundTrackRgb);
    script += probe;
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleoptions", script, &run));
    plat::image::Bitmap shot;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "options.png", shot));
    for (int row : kTrackRows) {
        const int x = kOptionsRunX + kTrackX, y = kOptionsRunY + row;
        // At volume 100 the whole track shows, but where the slider's thumb stands over its end.
        EXPECT_GT(fixture::CountNearRgb(shot, x, y, x + fixture::kSoundTrackW, y + fixture::kSoundTrackH,
                                        fixture::kSoundTrackRgb),
                  fixture::kSoundTrackW * fixture::kSoundTrackH * 3 / 4)
            << "the track of the row at " << row;
        // Its label left of it.
        EXPECT_GT(fixture::CountNearRgb(shot, kOptionsRunX + 60, y - 4, kOptionsRunX + 150, y + 12, kOptionsRunLabelRgb), 8)
            << "the label of the row at " << row;
    }
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "options");
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "100"), 1) << "the volumes' value (one text, drawn thrice)";
    for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "the options window draws \"" << t << "\"";
}

}  // namespace
