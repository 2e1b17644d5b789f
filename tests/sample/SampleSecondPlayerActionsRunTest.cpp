// The built client, headless on the sample data against the local servers: what a player asks
// of the second player, Brisk, as a player asks it. A right click on Brisk opens the player
// menu on him; its Party button invites him, and he takes it: the box of the accepted
// invitation and his name in the party's list. The menu again, Trade: he takes it, the trade
// window opens with his offer beside the bag; two of the bag's blue potions put on the table
// show on the player's side, Ready and then OK complete it with the trade's box, and the bag
// holds two blue potions fewer and his three red ones more. The menu a third time, Duel: the
// request reaches the field server, and Brisk declines it. No screen on the way draws a
// stand-in for a missing text.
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
// The bag the trade window opens beside it, at (316 - its width, 150): its tabs' row, the first
// cell of its grid, cells 37 pixels apart; the player's side of the table, the trade window's
// first grid at (33, 87) in it; the count box over the middle of the screen, its OK button.
constexpr int kBagTabX = 47, kBagTabY = 394, kBagX = 31, kBagY = 408, kCell = 37;
constexpr int kOwnOfferX = kTradeX + 33, kOwnOfferY = kTradeY + 87;
constexpr char kCountOk[] = "476 368";
// The blue potions of the third page's first cell, twenty of them, and the five red ones of the
// cell after it, to which Brisk's three are added.
constexpr int32_t kBluePotion = 8820001;
constexpr int kBagPage = 3, kOffered = 2;
// The party's frame at the top left, under the player's own: a member's name in white letters
// there.
constexpr int kPartyNameX0 = 20, kPartyNameY0 = 124, kPartyNameX1 = 80, kPartyNameY1 = 144;

constexpr char kAcceptedText[] = "Your invitation was accepted.", kTradeOpenText[] = "The trade is open.",
               kPartnerReadyText[] = "Brisk has confirmed the trade.", kTradedText[] = "Traded with Brisk.",
               kDuelDeclinedText[] = "Brisk declines the duel.", kOfferPromptText[] = "How many to offer?";

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string Drawn(const char* text) { return std::string("drawn \"") + text + "\" move 1 1\n"; }
std::string Click(int x, int y) { return "+10 move " + At(x, y) + "\n+10 click " + At(x, y) + "\n"; }
std::string MenuButton(int y) { return Click(kMenuX + 110 + 10, kMenuY + y + 8); }
std::string CellMiddle(int x, int y) { return At(x + kCell / 2, y + kCell / 2); }

// The bag's consumables tab, its first cell picked up and put on the player's side of the table,
// the count box answered: the potions show there.
std::string OfferFromTheBag() {
    const std::string tab = At(kBagTabX + kCell * (kBagPage - 1), kBagTabY);
    std::string s = fixture::SettledClickScript(tab) + fixture::SettledTrigger(tab) + "move 1 1\n";
    s += fixture::CellPictureTrigger(kBagX, kBagY, kBluePotion) + "dump bag\n";
    s += fixture::SettledClickScript(CellMiddle(kBagX, kBagY)) + fixture::SettledClickScript(CellMiddle(kOwnOfferX, kOwnOfferY));
    s += Drawn(kOfferPromptText) + "+10 text \"" + std::to_string(kOffered) + "\"\n" + fixture::SettledClickScript(kCountOk);
    return s + fixture::SettledTrigger(kCountOk) + "move 1 1\n" +
           fixture::CellPictureTrigger(kOwnOfferX, kOwnOfferY, kBluePotion) + "dump offered\n";
}

// The mouse kept on Brisk's path, right-clicked there again and again: the menu opens on him
// at the first click that finds him under it.
std::string MenuOnBrisk() {
    const std::string at = At(kBriskPathX, fixture::SampleGroundScreenY(1, 1) - kBriskAboveFeet);
    std::string s = "+10 move " + at + "\n";
    for (int i = 0; i < kRightClicks; ++i) s += "+" + std::to_string(kRightClickMs) + "ms rclick " + at + "\n";
    return s + Drawn("Level 7");
}

std::string SecondPlayerActionsScript() {
    std::string s = fixture::InTheWorldScript();
    s += MenuOnBrisk() + "+2 dump menu\n" + MenuButton(109) + Drawn(kAcceptedText) + "+10 dump party\n";
    s += MenuOnBrisk() + MenuButton(84) + Drawn(kTradeOpenText) + "+10 dump trade\n" + OfferFromTheBag();
    s += Click(kTradeX + 77 + 10, kTradeY + 249 + 8) + Drawn(kPartnerReadyText);
    s += Click(kTradeX + 137 + 10, kTradeY + 249 + 8) + Drawn(kTradedText) + "+2 dump traded\n";
    s += fixture::SettledClickScript(kTradedOk) + "gone \"" + kTradedText + "\" move 1 1\n";
    // The bag's counts once its page has come back: eighteen blue potions, eight red ones.
    s += "drawn \"18\" move 1 1\n+2 dump bag_after\n";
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
    ASSERT_FALSE(fixture::CellPictureTrigger(0, 0, kBluePotion).empty()) << "the blue potions have a picture to wait for";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplesecondplayer", SecondPlayerActionsScript(), &run));
    for (const char* line : {"party invitation of Brisk accepted, the party list sent",
                             "trade asked of player 30: accepted, its offer on the table",
                             "the player offers 2 of item 8820001 from page 3, cell 0",
                             "the player is ready, so is the partner", "the player's offer has left page 3",
                             "the trade is done, the partner's potions on page 3",
                             "duel asked of player 30: declined"})
        EXPECT_NE(run.served.find(line), std::string::npos) << line;
    // The counts the bag draws: twenty blue potions and five red ones before, eighteen and eight
    // after.
    const std::vector<std::string> before = fixture::DrawnTexts(run.dumps, "bag"),
                                   after = fixture::DrawnTexts(run.dumps, "bag_after");
    const auto drawn = [](const std::vector<std::string>& texts, const char* t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(drawn(before, "20") && drawn(before, "5")) << "the bag before the trade";
    EXPECT_TRUE(drawn(after, "18") && drawn(after, "8")) << "the bag after the trade";
    EXPECT_FALSE(drawn(after, "20")) << "the offered potions are still in the bag";

    // Once he has joined, his name stands in the party's frame, which was empty before.
    EXPECT_EQ(PartyNamePixels(run.dumps, "menu"), 0) << "a name in the party frame before the party";
    EXPECT_GT(PartyNamePixels(run.dumps, "party"), 20) << "no name in the party frame";
    // The client asks the duel once, of him alone.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "duel asked"), 1u) << run.served;
    for (const char* dump : {"menu", "party", "trade", "bag", "offered", "traded", "bag_after", "duel"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
