// The built client, headless on the sample data against the local servers: the two small
// pictures every world view shows over the player and at the top centre are drawn pictures of
// the sample, not the plain square a picture the sample lacks would show: the toggle bar's
// switch (on at first) and the monsters' event banner when that event starts; the switch shows
// its hint when the mouse rests on it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleSlotArt.h"
#include "support/SampleWhisperArt.h"

namespace {

// The toggle bar stands at the right edge (1024 - 35), 35 pixels above the strip over the
// skill-state bar (768 - 107), where the entry's re-layout puts it; its switch 3 pixels higher.
// The banner is centred at (512, 120).
constexpr int kToggleX = 1024 - 35, kToggleY = 768 - 107 - 35 - 3, kBannerX = 512 - fixture::kWhisperBannerW / 2,
              kBannerY = 120 - fixture::kWhisperBannerH / 2;

// The hint of the switch (the sample's text 1015508).
constexpr const char kSwitchHint[] = "Skills in use";

// The event starts a few seconds after entry, before the script is through the entry's questions:
// the banner that is waited for is that of a later start or end. The servers' loop is shortened
// (20 s at their pace) so that the next one comes soon.
constexpr const char kWorldMarksWhisperLoop[] = "400";

TEST(SampleWorldMarksRun, TheToggleSwitchAndTheEventBannerAreDrawnPictures) {
    std::string script = fixture::InTheWorldScript();
    script += fixture::PixelTrigger(kBannerX + 4, kBannerY + 4, fixture::kWhisperBannerRgb) + "dump banner\n";
    // The switch's hint while the bar's skills are folded away, from a step beside it.
    const std::string onSwitch = std::to_string(kToggleX + 4) + " " + std::to_string(kToggleY + 5);
    script += "+10 move " + std::to_string(kToggleX + 1) + " " + std::to_string(kToggleY + 3) + "\n+10 move " + onSwitch +
              "\ndrawn \"" + kSwitchHint + "\" dump hint\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleworldmarks", script, &run,
                                                             {"--whisper-loop-steps", kWorldMarksWhisperLoop}));
    plat::image::Bitmap world, banner;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", world));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "banner.png", banner));
    // The switch's track, lit while it is on; no plain square in its place.
    const int track = (fixture::kToggleSwitchW - fixture::kToggleSwitchH) * (fixture::kToggleSwitchH - 4);
    EXPECT_GT(fixture::CountNearRgb(world, kToggleX, kToggleY, kToggleX + fixture::kToggleSwitchW,
                                    kToggleY + fixture::kToggleSwitchH, fixture::kToggleSwitchOnRgb),
              track / 2);
    EXPECT_EQ(fixture::CountNearRgb(world, kToggleX, kToggleY, kToggleX + fixture::kSmallButton,
                                    kToggleY + fixture::kSmallButton, fixture::kSmallButtonRgb),
              0);
    // The banner's ground over its whole band, and no plain square at its centre.
    const int band = fixture::kWhisperBannerW * fixture::kWhisperBannerH;
    EXPECT_GT(fixture::CountNearRgb(banner, kBannerX, kBannerY, kBannerX + fixture::kWhisperBannerW,
                                    kBannerY + fixture::kWhisperBannerH, fixture::kWhisperBannerRgb),
              band / 2);
    EXPECT_EQ(fixture::CountNearRgb(banner, 512 - 12, 120 - 12, 512 + 12, 120 + 12, fixture::kSmallButtonRgb), 0);
    // What the event's start brings writes no missing text.
    for (const char* dump : {"banner", "hint", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

}  // namespace
