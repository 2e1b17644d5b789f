// The built client, headless on the sample data against the local servers: another guild's card
// and the alliance list as a player reaches them. The messenger (F) lists the friends; Brisk's
// row right-clicked brings up the friend menu, whose Guild entry asks for the card of his guild,
// and the card opens on its titled ground with the guild's alliance; its Withdraw button is
// answered with the guild's refusal, since the player asked to join nothing; its Join is refused
// in the client, the player being in a guild; and its x closes it. The pedlar's
// Alliance list answer opens the list with the sample alliance; its row chosen and View pressed,
// the alliance's window names its two guilds and their masters, and Escape closes it. No screen
// on the way draws a stand-in for a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleFriendProfileArt.h"
#include "support/SampleGuildDirectory.h"
#include "support/SampleGuildDirectoryArt.h"
#include "support/SampleLocalRun.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace {

// Brisk's row of the messenger's friend list (the first: the list is sorted by level); the
// friend menu opens centred on the pointer's x, below it, its Guild entry the fourth.
constexpr int kBriskRowX = 287 + 150, kBriskRowY = 195 + 100;
const std::string kBriskRow = std::to_string(kBriskRowX) + " " + std::to_string(kBriskRowY);
constexpr int kGuildEntryX = kBriskRowX - fixture::kFriendMenuW / 2 + fixture::kFriendMenuEntryX,
              kGuildEntryY = kBriskRowY + fixture::kFriendMenuEntryY + 3 * fixture::kFriendMenuEntryStep;
constexpr uint32_t kGuildEntryRgb = 0x405070;
// The card opens centred on the screen; its Withdraw button at (112, 303) in it.
constexpr int kCardX = 512 - fixture::kGuildCardW / 2, kCardY = 384 - fixture::kGuildCardH / 2;
const std::string kWithdraw = std::to_string(kCardX + 112 + fixture::kGuildCardButtonW / 2) + " " +
                              std::to_string(kCardY + 303 + fixture::kDirectoryButtonH / 2);
const std::string kJoin = std::to_string(kCardX + 42 + fixture::kGuildCardButtonW / 2) + " " +
                          std::to_string(kCardY + 303 + fixture::kDirectoryButtonH / 2);
const std::string kCardClose = std::to_string(kCardX + fixture::kGuildCardW - 30 + 8) + " " + std::to_string(kCardY + 7 + 8);
// A notice box's one OK.
const std::string kNoticeOk = "561 402";
constexpr const char* kRefused = "The guild refused that.";
constexpr const char* kInAGuild = "Already in a guild.";

// The pedlar's second answer, under his store's; the alliance list centred on the screen with
// its first row and its View button, and the alliance's window centred too.
constexpr char kAllianceAnswer[] = "Alliance list";
const std::string kAllianceAnswerAt = "440 264";
constexpr int kListX = 512 - fixture::kAllianceListW / 2, kListY = 384 - fixture::kAllianceListH / 2;
const std::string kFirstAlliance = std::to_string(kListX + 18 + 60) + " " + std::to_string(kListY + 71 + 14);
const std::string kView = std::to_string(kListX + 79 + fixture::kAllianceViewW / 2) + " " +
                          std::to_string(kListY + 346 + fixture::kDirectoryButtonH / 2);
constexpr int kInfoX = 512 - fixture::kAllianceInfoW / 2, kInfoY = 384 - fixture::kAllianceInfoH / 2;

std::string EntryAtGuildDirectoryRun(int dx) {
    return std::to_string(kGuildEntryX + dx) + " " + std::to_string(kGuildEntryY + fixture::kFriendMenuEntryH / 2);
}

bool DrawsGuildDirectoryRun(const std::vector<std::string>& texts, const char* text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int TitlePixelsGuildDirectoryRun(const fixture::SampleLocalRunResult& run, const char* dump, int x, int y, int w) {
    plat::image::Bitmap shot;
    if (!fixture::ReadPng(run.dumps / (std::string(dump) + ".png"), shot)) return -1;
    return fixture::CountNearRgb(shot, x, y, x + w, y + 24, fixture::kWindowTitleRgb);
}

void ExpectNoStandIns(const fixture::SampleLocalRunResult& run, const std::vector<const char*>& dumps) {
    for (const char* dump : dumps)
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

TEST(SampleGuildDirectoryRun, TheFriendMenusGuildEntryOpensTheCardOfTheFriendsGuild) {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    s += "drawn \"Brisk\" move 1 1\n+10 move " + kBriskRow + "\n+10 click " + kBriskRow + "\n";
    s += "+10 rclick " + kBriskRow + "\n";
    // The entry pointed at until it shows its look under the mouse, then clicked.
    const int lookY = kGuildEntryY + fixture::kFriendMenuEntryH / 2;
    s += fixture::PixelTrigger(kGuildEntryX + 2, lookY, kGuildEntryRgb) + "move " + EntryAtGuildDirectoryRun(40) + "\n";
    s += fixture::PixelTrigger(kGuildEntryX + 2, lookY, fixture::Shade(kGuildEntryRgb, 135)) + "click " +
         EntryAtGuildDirectoryRun(40) + "\n";
    s += std::string("drawn \"") + fixture::kSampleAllianceName + "\" move 1 1\n+2 dump card\n";
    s += fixture::SettledClickScript(kWithdraw) + "drawn \"" + kRefused + "\" dump refused\n";
    s += fixture::SettledClickScript(kNoticeOk) + "gone \"" + kRefused + "\" dump refusal_closed\n";
    // Its Join: the player has a guild, and the card says so itself.
    s += fixture::SettledClickScript(kJoin) + "drawn \"" + kInAGuild + "\" dump join_refused\n";
    s += fixture::SettledClickScript(kNoticeOk) + "gone \"" + kInAGuild + "\" move 1 1\n";
    // The card's x closes it.
    s += fixture::SettledClickScript(kCardClose) + "gone \"" + fixture::kSampleAllianceName + "\" dump card_closed\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguildcard", s, &run));

    EXPECT_EQ(fixture::CountOccurrences(run.served, "guild card of Lanterns for Brisk"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "join withdrawal answered with 1"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "guild join asked of"), 0u) << "a member's join left the client";
    EXPECT_GT(TitlePixelsGuildDirectoryRun(run, "card", kCardX, kCardY, fixture::kGuildCardW), 20) << "the card's title band";
    const std::vector<std::string> card = fixture::DrawnTexts(run.dumps, "card");
    EXPECT_TRUE(DrawsGuildDirectoryRun(card, "Lanterns")) << "the card names no guild";
    EXPECT_FALSE(DrawsGuildDirectoryRun(fixture::DrawnTexts(run.dumps, "card_closed"), fixture::kSampleAllianceName))
        << "the card stays";
    ExpectNoStandIns(run, {"opened", "card", "refused", "refusal_closed", "join_refused", "card_closed"});
}

TEST(SampleGuildDirectoryRun, ThePedlarsAllianceListShowsTheSampleAllianceAndItsGuilds) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideThePedlar());
    s += std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kAllianceAnswer + "\" move " + kAllianceAnswerAt +
         "\n+10 click " + kAllianceAnswerAt + "\n";
    s += std::string("drawn \"") + fixture::kSampleAllianceName + "\" move 1 1\n+2 dump alliances\n";
    s += fixture::SettledClickScript(kFirstAlliance) + fixture::SettledClickScript(kView);
    s += "drawn \"Corvin\" move 1 1\n+2 dump alliance\n";
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"Corvin\" move 1 1\n+2 dump alliance_closed\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplealliances", s, &run));

    EXPECT_EQ(fixture::CountOccurrences(run.served, "alliance list sent"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "alliance guilds of East Road sent"), 1u) << run.served;
    EXPECT_GT(TitlePixelsGuildDirectoryRun(run, "alliances", kListX, kListY, fixture::kAllianceListW), 20)
        << "the list's title band";
    EXPECT_GT(TitlePixelsGuildDirectoryRun(run, "alliance", kInfoX, kInfoY, fixture::kAllianceInfoW), 20)
        << "the alliance window's title band";
    const std::vector<std::string> listed = fixture::DrawnTexts(run.dumps, "alliances");
    EXPECT_TRUE(DrawsGuildDirectoryRun(listed, "Lanterns")) << "the list names no leading guild";
    const std::vector<std::string> shown = fixture::DrawnTexts(run.dumps, "alliance");
    for (const char* t : {"Lanterns", "Ravens", "Corvin"}) EXPECT_TRUE(DrawsGuildDirectoryRun(shown, t)) << t;
    EXPECT_FALSE(DrawsGuildDirectoryRun(fixture::DrawnTexts(run.dumps, "alliance_closed"), "Ravens"))
        << "Escape leaves the alliance's window";
    ExpectNoStandIns(run, {"alliances", "alliance", "alliance_closed"});
}

}  // namespace
