// The built client, headless on the sample data against the local servers: a friend's profile
// as a player reaches it. The messenger (F) lists the friends; Brisk's row marked and
// right-clicked brings up the friend menu, whose Profile entry asks the messenger server, and
// its answer brings up the friend's window in front of the messenger: the friend drawn from the
// sample's own pictures in the dress and weapon the profile gives, the name, the level and the
// job, the weapon and the dress in their equipment places. The window closes by its close button and,
// opened again from the menu, by Escape. No screen on the way draws a stand-in for a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleFriendProfileArt.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalRun.h"
#include "support/SamplePainter.h"

namespace {

// Brisk's row of the messenger's friend list (the first: the list is sorted by level), where it
// is clicked and right-clicked; the friend menu opens centred on the pointer's x, below it.
constexpr int kFriendRowX = 287 + 150, kFriendRowY = 195 + 100;
const std::string kFriendRow = std::to_string(kFriendRowX) + " " + std::to_string(kFriendRowY);
constexpr int kProfileEntryX = kFriendRowX - fixture::kFriendMenuW / 2 + fixture::kFriendMenuEntryX,
              kProfileEntryY = kFriendRowY + fixture::kFriendMenuEntryY;
// The friend's window stands at (400, 200); its close button 30 from its right edge, 7 down.
constexpr int kProfileWindowX = 400, kProfileWindowY = 200;
const std::string kProfileClose =
    std::to_string(kProfileWindowX + fixture::kFriendProfileW - 30 + 8) + " " + std::to_string(kProfileWindowY + 7 + 8);
// Brisk's dress (the assassin's) and what the profile gives him to wear: the assassin's first
// weapon and dress, shown in the places of equipment slots 0 and 1.
constexpr uint32_t kBriskDressRgb = 0x30A040;
constexpr int32_t kBriskWeapon = 8030012, kBriskDress = 8120011;
constexpr int kWeaponPlaceX = 113, kWeaponPlaceY = 32, kDressPlaceX = 113, kDressPlaceY = 149;
constexpr char kBriskLevel[] = "Level 7";
// His job line: the character list's job of the character, which the profile carries as its
// first job step.
constexpr char kBriskJob[] = "Job Assassin";

std::string Click(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }
std::string EntryAt(int dx) {
    return std::to_string(kProfileEntryX + dx) + " " + std::to_string(kProfileEntryY + fixture::kFriendMenuEntryH / 2);
}

// The marked row right-clicked; the menu's Profile entry waited for, pointed at until it shows
// its look under the mouse (a button takes a click only when a step has seen the pointer over
// it), then clicked; the window waited for with the friend's level line and the weapon's picture
// in its place.
std::string ProfileFromMenu(const std::string& dump) {
    const int lookY = kProfileEntryY + fixture::kFriendMenuEntryH / 2;
    std::string s = "+10 move " + kFriendRow + "\n+10 rclick " + kFriendRow + "\n";
    s += fixture::PixelTrigger(kProfileEntryX + 2, lookY, fixture::kFriendMenuProfileRgb) + "move " + EntryAt(40) + "\n";
    s += fixture::PixelTrigger(kProfileEntryX + 2, lookY, fixture::Shade(fixture::kFriendMenuProfileRgb, 135)) +
         "click " + EntryAt(40) + "\n";
    s += std::string("drawn \"") + kBriskLevel + "\" move 1 1\n";
    s += fixture::CellPictureTrigger(kProfileWindowX + kWeaponPlaceX + 1, kProfileWindowY + kWeaponPlaceY + 1, kBriskWeapon) +
         "dump " + dump + "\n";
    return s;
}

std::string FriendProfileScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    // The friends come after the window: Brisk's row marked once it stands.
    s += "drawn \"Brisk\" move 1 1\n" + Click(kFriendRow);
    s += ProfileFromMenu("profile");
    s += Click(kProfileClose) + "gone \"" + kBriskLevel + "\" dump closed\n";
    // The row stays marked: the menu opens again at once.
    s += ProfileFromMenu("reopened");
    s += fixture::HotKeyScript("27 1") + "gone \"" + kBriskLevel + "\" dump escaped\n+0 dump last\n";
    return s;
}

// The pixels of a colour inside a part of the friend's window.
int WindowPixels(const plat::image::Bitmap& shot, int x, int y, int w, int h, uint32_t rgb) {
    return fixture::CountNearRgb(shot, kProfileWindowX + x, kProfileWindowY + y, kProfileWindowX + x + w,
                                 kProfileWindowY + y + h, rgb);
}

TEST(SampleFriendProfileRun, AFriendsProfileShowsTheFriendsFigureAndEquipmentAndClosesBothWays) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplefriendprofile", FriendProfileScript(), &run));
    EXPECT_EQ(fixture::CountOccurrences(run.served, "profile of Brisk sent"), 2u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "profile request refused"), 0u) << run.served;

    for (const char* dump : {"profile", "reopened"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, dump);
        for (const char* text : {"Brisk", kBriskLevel, kBriskJob})
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << dump << " draws no \"" << text << "\"";
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(dump) + ".png"), shot)) << dump;
        // The figure stands in its well in the assassin's green, not a blank portrait.
        EXPECT_GT(WindowPixels(shot, fixture::kFriendFigureWellX, fixture::kFriendFigureWellY, fixture::kFriendFigureWellW,
                               fixture::kFriendFigureWellH, kBriskDressRgb),
                  100)
            << dump << ": no figure in the portrait";
        // The dress's own picture in its place.
        const fixture::SampleItemIcon* dressIcon = fixture::FindSampleItemIcon(kBriskDress);
        ASSERT_NE(dressIcon, nullptr);
        EXPECT_GT(WindowPixels(shot, kDressPlaceX, kDressPlaceY, 37, 37, dressIcon->rgb), 20) << dump << ": no dress in its place";
    }
    for (const char* dump : {"opened", "profile", "closed", "reopened", "escaped"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
