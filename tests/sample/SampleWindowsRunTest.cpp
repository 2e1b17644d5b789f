// The built client, headless on the sample data against the local servers, opens the windows a
// newcomer reaches from the world's hot keys (S, D, I) and from the menu bar's menus (the
// friends' messenger among them): each
// comes up on the sample's titled ground (its title band is drawn) and
// goes again with Escape; the bag also with its close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleLocalRun.h"

namespace {

// The title band of the sample's window grounds.
constexpr uint32_t kBandRgb = 0x2C4060;
constexpr uint32_t kBoxGround = fixture::kBoxRgb;
// The options window's place on the 1024 x 768 screen, and the colour of the labels of the
// sample's window grounds.
constexpr int kOptionsX = 212, kOptionsY = 125;
constexpr uint32_t kLabelRgb = 0xC8D0E0;

// The top bar's "Al" key cap: its columns and top row, its edge colour; the status window's top.
constexpr int kAltCapX0 = 279, kAltCapX1 = 294, kAltCapTop = 27, kStatusTop = 40;
constexpr uint32_t kCapEdgeRgb = 0xC8C8D0;

using fixture::SampleWindowBand;

struct WindowWay {
    const char* name;
    std::string open;  // the script's steps that open it
    SampleWindowBand band;
};

using fixture::HotKeyScript;
using fixture::MenuEntryScript;

const std::vector<WindowWay>& Ways() {
    static const std::vector<WindowWay> ways = {
        {"status", HotKeyScript("83 31"), fixture::kSampleStatusBand},
        {"skills", HotKeyScript("68 32"), fixture::kSampleSkillsBand},
        {"bag", HotKeyScript("73 23"), fixture::kSampleBagBand},
        {"menu_status", MenuEntryScript(811, 0), fixture::kSampleStatusBand},
        {"menu_bag", MenuEntryScript(811, 1), fixture::kSampleBagBand},
        {"menu_skills", MenuEntryScript(811, 2), fixture::kSampleSkillsBand},
        {"menu_friends", MenuEntryScript(857, 0), fixture::kSampleFriendsBand},
        {"menu_options", MenuEntryScript(949, 0), fixture::kSampleOptionsBand},
    };
    return ways;
}

std::string WindowsScript() {
    std::string s = fixture::InTheWorldScript();
    for (const WindowWay& w : Ways()) {
        const fixture::WindowMark mark = w.band.Mark();
        s += fixture::WindowScript(w.name, w.open, mark, true);
    }
    // The bag once more, closed by its close button (top right of its ground).
    const fixture::WindowMark bag = fixture::kSampleBagBand.Mark();
    s += fixture::WindowScript("bag_again", HotKeyScript("73 23"), bag, false) + fixture::SettledClickScript("367 76");
    s += fixture::PixelTrigger(bag.x, bag.y, bag.closedRgb) + "dump bag_button\n";
    s += "+0 dump last\n";
    return s;
}

// The band's pixels of a dump in the part of a window's band.
int BandPixels(const std::filesystem::path& dumps, const std::string& name, const SampleWindowBand& part) {
    plat::image::Bitmap bmp;
    if (!fixture::ReadPng(dumps / (name + ".png"), bmp)) return -1;
    return fixture::CountNearRgb(bmp, part.x0, part.y0, part.x1, part.y1, kBandRgb);
}

TEST(SampleWindowsRun, EachWindowOpensOnItsTitledGroundAndCloses) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewindows", WindowsScript(), &run));
    for (const WindowWay& w : Ways()) {
        const int area = w.band.Area(), before = BandPixels(run.dumps, "entered", w.band);
        const int open = BandPixels(run.dumps, w.name, w.band), closed = BandPixels(run.dumps, std::string(w.name) + "_closed", w.band);
        ASSERT_GE(before, 0) << "the world's dump";
        EXPECT_LT(before, area / 4) << w.name << "'s place is free in the world";
        EXPECT_GT(open, before + area * 3 / 4) << w.name << " opens on its titled ground";
        EXPECT_LT(closed, before + area / 4) << w.name << " closes with Escape";
    }
    // The top bar's "Al" key cap stands whole above the status window, which is drawn over it:
    // the cap's bottom edge is a row of its edge colour above the window's top edge (y 40).
    plat::image::Bitmap status;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "status.png", status));
    EXPECT_EQ(fixture::CountNearRgb(status, kAltCapX0, kAltCapTop, kAltCapX1, kAltCapTop + 1, kCapEdgeRgb), kAltCapX1 - kAltCapX0)
        << "the key cap's top edge";
    bool bottom = false;
    for (int y = kAltCapTop + 1; y < kStatusTop && !bottom; ++y)
        bottom = fixture::CountNearRgb(status, kAltCapX0, y, kAltCapX1, y + 1, kCapEdgeRgb) == kAltCapX1 - kAltCapX0;
    EXPECT_TRUE(bottom) << "the key cap's bottom edge lies under the status window";
    // The options window's game page names its check boxes right of them (the third row lies
    // under the event banner that the stage draws over the windows).
    plat::image::Bitmap options;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "menu_options.png", options));
    for (const auto& [x, y] : {std::pair{149, 100}, {304, 100}, {459, 100}, {149, 135}, {304, 135}, {459, 135}}) {
        const int left = kOptionsX + x + 22, top = kOptionsY + y;
        EXPECT_GT(fixture::CountNearRgb(options, left, top, left + 90, top + 16, kLabelRgb), 8)
            << "the label of the check box at " << x << ", " << y;
    }
    const int area = fixture::kSampleBagBand.Area();
    EXPECT_GT(BandPixels(run.dumps, "bag_again", fixture::kSampleBagBand), area * 3 / 4) << "the bag opens again";
    EXPECT_LT(BandPixels(run.dumps, "bag_button", fixture::kSampleBagBand), area / 4) << "the bag closes with its close button";
}

// The world's quit: Menu on the menu bar, then Quit, asks its question in the sample's words;
// its first button ends the client by its own normal shutdown.
TEST(SampleWindowsRun, TheMenusQuitAsksAndEndsTheGame) {
    // The question's box is waited for by its ground near its top left corner.
    std::string s = fixture::InTheWorldScript();
    s += MenuEntryScript(949, 3) + fixture::PixelTrigger(400, 342, kBoxGround) + "dump asked\n" + fixture::SettledClickScript("519 402") + "+1 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServersToItsEnd("vdsamplequit", s, &run));
    EXPECT_NE(run.log.find("Shutdown end (0)"), std::string::npos) << run.log;
    plat::image::Bitmap asked;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "asked.png", asked));
    // The question's box (the sample's message box ground) stands in the middle of the screen.
    EXPECT_GT(fixture::CountNearRgb(asked, 392, 334, 632, 434, kBoxGround), 10000) << "the quit question";
}

}  // namespace
