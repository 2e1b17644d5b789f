// The built client, headless on the sample data against the local servers: what a player asks
// of the second player, Brisk, as a player asks it. A right click on Brisk opens the player
// menu on him; its Party button invites him, and he takes it: the box of the accepted
// invitation and his name in the party's list. The menu again, Trade: he takes it, the trade
// window opens with his offer, Ready and then OK complete it with the trade's box. The menu a
// third time, Duel: the request reaches the field server, and Brisk declines it. No screen on
// the way draws a stand-in for a missing text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWorld.h"

namespace {

// Brisk walks to and fro between map x 640 and 900 on the first field, where the player, who
// entered at x 600, stands with the camera 88 px east of the map's west end. Halfway along his
// walk, a little above his feet, is where he passes under the mouse every few seconds.
constexpr int kBriskPathX = 770 - 88, kBriskAboveFeet = 30;
// The player menu stands at (400, 200); its Trade, Party and Duel buttons at x 110, y 84, 109 and
// 134 in it. The trade window stands at (300, 150), its Ready and OK buttons at (77, 249) and
// (137, 249) in it.
constexpr int kMenuX = 400, kMenuY = 200, kTradeX = 300, kTradeY = 150;
// Right clicks this far apart on Brisk's path, this many of them: he passes under the mouse
// twice in each walk there and back, and a pass lasts over several of them.
constexpr int kRightClickMs = 150, kRightClicks = 40;
// The trade's closing box stands low on the screen; its OK.
constexpr char kTradedOk[] = "561 736";
// The party's frame at the top left, under the player's own: a member's name in white letters
// there.
constexpr int kPartyNameX0 = 20, kPartyNameY0 = 124, kPartyNameX1 = 80, kPartyNameY1 = 144;

constexpr char kAcceptedText[] = "Your invitation was accepted.", kTradeOpenText[] = "The trade is open.",
               kPartnerReadyText[] = "Brisk has confirmed the trade.", kTradedText[] = "Traded with Brisk.",
               kDuelDeclinedText[] = "Brisk declines the duel.";

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string Drawn(const char* text) { return std::string("drawn \"") + text + "\" move 1 1\n"; }
std::string Click(int x, int y) { return "+10 move " + At(x, y) + "\n+10 click " + At(x, y) + "\n"; }
std::string MenuButton(int y) { return Click(kMenuX + 110 + 10, kMenuY + y + 8); }

// The mouse kept on Brisk's path, right-clicked there again and again: the menu opens on him
// at the first click that finds him under it.
std::string MenuOnBrisk() {
    const std::string at = At(kBriskPathX, fixture::SampleGroundScreenY(1, 1) - kBriskAboveFeet);
    std::string s = "+10 move " + at + "\n";
    for (int i = 0; i < kRightClicks; ++i) s += "+" + std::to_string(kRightClickMs) + "ms rclick " + at + "\n";
    return s + Drawn("Level 12");
}

std::string SecondPlayerActionsScript() {
    std::string s = fixture::InTheWorldScript();
    s += MenuOnBrisk() + "+2 dump menu\n" + MenuButton(109) + Drawn(kAcceptedText) + "+10 dump party\n";
    s += MenuOnBrisk() + MenuButton(84) + Drawn(kTradeOpenText) + "+10 dump trade\n";
    s += Click(kTradeX + 77 + 10, kTradeY + 249 + 8) + Drawn(kPartnerReadyText);
    s += Click(kTradeX + 137 + 10, kTradeY + 249 + 8) + Drawn(kTradedText) + "+2 dump traded\n";
    s += fixture::SettledClickScript(kTradedOk) + "gone \"" + kTradedText + "\" move 1 1\n";
    s += MenuOnBrisk() + MenuButton(134) + Drawn(kDuelDeclinedText) + "+2 dump duel\n+0 dump last\n";
    return s;
}

// The white letters in the party frame's name place of a dump.
int PartyNamePixels(const std::filesystem::path& dumps, const char* dump) {
    plat::image::Bitmap bmp;
    if (!fixture::ReadPng(dumps / (std::string(dump) + ".png"), bmp)) return -1;
    int n = 0;
    for (int y = kPartyNameY0; y < kPartyNameY1; ++y)
        for (int x = kPartyNameX0; x < kPartyNameX1; ++x) {
            const uint32_t c = bmp.At(x, y);
            const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            if (std::min({r, g, b}) >= 0xC0 && std::max({r, g, b}) - std::min({r, g, b}) <= 16) ++n;
        }
    return n;
}

TEST(SampleSecondPlayerActionsRun, BriskJoinsThePartyTakesTheTradeAndDeclinesTheDuel) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplesecondplayer", SecondPlayerActionsScript(), &run));
    for (const char* line : {"party invitation of Brisk accepted, the party list sent",
                             "trade asked of player 30: accepted, its offer on the table",
                             "the player is ready, so is the partner", "the trade is done, the partner's potions on page 3",
                             "duel asked of player 30: declined"})
        EXPECT_NE(run.served.find(line), std::string::npos) << line;

    // Once he has joined, his name stands in the party's frame, which was empty before.
    EXPECT_EQ(PartyNamePixels(run.dumps, "menu"), 0) << "a name in the party frame before the party";
    EXPECT_GT(PartyNamePixels(run.dumps, "party"), 20) << "no name in the party frame";
    // The client asks the duel once, of him alone.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "duel asked"), 1u) << run.served;
    for (const char* dump : {"menu", "party", "trade", "traded", "duel"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
