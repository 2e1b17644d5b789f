// The built client, headless on the sample data against the local servers: the messenger (F)
// opened on its master tab as a player clicks it. The first time the page stands from the list
// the window's opening asked for: the master the server names, the player (the name, level,
// channel, points and fee), and the disciple's row with its fee button. Opened again through
// another tab, it stands from the kept list without asking. The fee box's tip reads as a text.
// The graduates' tab shows their list and leaves no fee button standing; the disciples' tab
// brings the row back. Then the guild window (G): its picture's tip
// names the player as the messenger, and its first two cells show the two benefits with their
// buyers.
// No screen on the way draws the string table's stand-in for a missing text or a "Text N".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerActions.h"

namespace {

// Where the messenger and the guild window stand on the 1024 x 768 screen.
constexpr int kMessengerX = 287, kMessengerY = 195, kGuildX = 287, kGuildY = 194;

std::string At(int x0, int y0, int x, int y) { return std::to_string(x0 + x) + " " + std::to_string(y0 + y); }
std::string MessengerAt(int x, int y) { return At(kMessengerX, kMessengerY, x, y); }
std::string GuildAt(int x, int y) { return At(kGuildX, kGuildY, x, y); }
std::string Click(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }

// The messenger's tabs: the friends at the left, the master tab fifth.
const std::string kFriendsTab = MessengerAt(40, 39), kMasterTab = MessengerAt(275, 39);
// The master page's two list tabs, the disciples' and the graduates'.
const std::string kDisciplesTab = MessengerAt(26 + 26, 154 + 11), kGraduatesTab = MessengerAt(80 + 26, 154 + 11);
// The rows' fee buttons ("Take", in their own green) down the master list's right edge, one per row.
constexpr int kFeeButtonX = 371, kFeeButtonY = 196, kFeeButtonW = 48, kFeeButtonH = 20, kFeeRowStep = 24;
constexpr uint32_t kFeeButtonRgb = 0x306040;

// The pixels of a row's fee button in its own green, on a dump of the messenger.
int FeeButtonPixels(const plat::image::Bitmap& dump, int row) {
    const int x = kMessengerX + kFeeButtonX, y = kMessengerY + kFeeButtonY + kFeeRowStep * row;
    return fixture::CountNearRgb(dump, x, y, x + kFeeButtonW, y + kFeeButtonH, kFeeButtonRgb);
}

struct Screen {
    std::string dump;
    std::vector<std::string> shown;  // texts the screen draws
    const char* what;
};

// The master's fields as the sample's list gives them: the player's name, level 12, channel 1,
// 1250 points and a fee of 3.
std::vector<std::string> MasterFields() { return {"Alder", "12", "1", "1250", "3"}; }

std::string ProfileScript(std::vector<Screen>& screens) {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    // The window's opening asked for the master list; once it has come, the first opening of the
    // page stands from it: the master's fields and the disciple's row, its fee button beside it.
    s += "log \"Recv to Msg - 3924\" move 1 1\n";
    s += Click(kMasterTab) + "drawn \"" + fixture::kSampleDisciple + "\" dump profile_asked\n";
    std::vector<std::string> first = MasterFields();
    first.push_back(fixture::kSampleDisciple);
    screens.push_back({"profile_asked", first, "the master page as first opened"});
    // Away to the friends, whose list comes after the master page's answers, and back: the page
    // stands from the kept list, its disciple's row among it.
    s += Click(kFriendsTab) + "drawn \"Corvin\" move 1 1\n";
    s += Click(kMasterTab) + "drawn \"" + fixture::kSampleDisciple + "\" dump profile_kept\n";
    std::vector<std::string> kept = MasterFields();
    kept.push_back(fixture::kSampleDisciple);
    screens.push_back({"profile_kept", kept, "the master page opened again"});
    // The fee box's tip under the mouse.
    s += "+10 move " + MessengerAt(367 + 28, 64 + 8) + "\ndrawn \"Master's fee\" dump profile_fee_tip\n";
    screens.push_back({"profile_fee_tip", {"Master's fee", "What a disciple pays the master."},
                       "the fee box's tip"});
    // The graduates' tab: their list instead of the disciples', and no fee button left beside
    // the rows that went; then the disciples' tab brings the row and its button back.
    s += Click(kGraduatesTab) + "drawn \"" + fixture::kSampleGraduate + "\" dump profile_graduates\n";
    screens.push_back({"profile_graduates", {fixture::kSampleGraduate}, "the master page's graduates"});
    s += Click(kDisciplesTab) + "drawn \"" + fixture::kSampleDisciple + "\" dump profile_disciples\n";
    screens.push_back({"profile_disciples", kept, "the master page's disciples again"});
    // The messenger put away, the guild window brought up on its first page.
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"1250\" move 1 1\n";
    s += fixture::HotKeyScript("71 34") + "drawn \"Lanterns\" move 1 1\n";
    s += "+10 move " + GuildAt(75, 160) + "\ndrawn \"Messenger: Alder\" dump guild_picture_tip\n";
    screens.push_back({"guild_picture_tip", {"Messenger: Alder", "Guild messenger"}, "the guild picture's tip"});
    // The first two cells: the benefits, each with its buyer.
    const struct {
        const char *item, *by;
    } bought[] = {{"Level stone", "Brisk"}, {"Red potion", "Corvin"}};
    for (int i = 0; i < 2; ++i) {
        const std::string dump = "guild_cell_" + std::to_string(i);
        s += "+10 move " + GuildAt(252 + 36 * i + 17, 299) + "\ndrawn \"" + bought[i].item + "\" dump " + dump + "\n";
        screens.push_back({dump, {bought[i].item, "Bought by", bought[i].by}, "a benefit's cell"});
    }
    return s + "+10 dump last\n";
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "\"" + t + "\" ";
    return out;
}

TEST(SampleMessengerProfileRun, TheMasterPageAndTheGuildPictureNameThePlayerAndNoTextIsMissing) {
    std::vector<Screen> screens;
    const std::string script = ProfileScript(screens);
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemessengerprofile", script, &run));
    for (const Screen& screen : screens) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, screen.dump);
        for (const std::string& t : screen.shown)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), t), drawn.end())
                << screen.what << " shows no \"" << t << "\"; it draws: " << Joined(drawn);
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << screen.what << " draws \"" << t << "\"";
    }
    // Wren owes a fee: the first row's button stands beside the row while the disciples show
    // (more than half of its pixels in its green), and with the graduates no row's button stands.
    const int half = kFeeButtonW * kFeeButtonH / 2;
    for (const char* dump : {"profile_asked", "profile_disciples"}) {
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(dump) + ".png"), shot)) << dump;
        EXPECT_GT(FeeButtonPixels(shot, 0), half) << dump << ": no fee button beside the disciple's row";
        for (int row = 1; row < 5; ++row) EXPECT_LT(FeeButtonPixels(shot, row), half) << dump << " row " << row;
    }
    plat::image::Bitmap graduates;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "profile_graduates.png", graduates));
    for (int row = 0; row < 5; ++row) EXPECT_LT(FeeButtonPixels(graduates, row), half) << "a fee button stands by no row: " << row;
    const std::vector<std::string> grads = fixture::DrawnTexts(run.dumps, "profile_graduates");
    EXPECT_EQ(std::find(grads.begin(), grads.end(), fixture::kSampleDisciple), grads.end()) << Joined(grads);
    // The window's opening asks for the disciples, whose list the page then stands from without
    // asking, on both openings; the two list tabs ask for their own list.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "disciples asked for"), 2u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "graduates asked for"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "master list request refused"), 0u) << run.served;
}

}  // namespace
