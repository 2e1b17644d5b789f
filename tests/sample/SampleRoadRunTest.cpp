// The built client, headless on the sample data folder `scripts/run` writes, against the local servers a newcomer's first
// run starts, walks the readme's first road: into the world, west to the elder and a word with
// her (Space, then Escape), back east into the arch to the mall (Down) and the shop there. On
// the way no message box may stop it and no file of the sample may be missing from the log's
// "Cannot load" lines; only the first start's own key map, which the client writes then, is
// expected to be absent. The HP bar keeps inside its panel.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

using namespace std::chrono_literals;

// Windows key codes and DirectInput codes of the keys the road uses.
constexpr const char* kLeft = "37 203";
constexpr const char* kRight = "39 205";
constexpr const char* kDown = "40 208";
constexpr const char* kSpace = "32 57";
constexpr const char* kEscape = "27 1";
// The elder's "Auction house" answer in her talk, as the 1024 x 768 layout places it.
constexpr int kAuctionAnswerX = 455, kAuctionAnswerY = 323;

// Her talk, up once her first answer's caption is drawn; the auction house's rows come with the
// field server's answer to its search.
constexpr const char* kTalkUp = "drawn \"Go to the helper\" ";
constexpr const char* kTalkGone = "gone \"Go to the helper\" ";
constexpr const char* kAuctionRows = "drawn \"Training sword\" ";
// The mall's shop is up: its gold button.
constexpr const char* kMallShopUp = "pixel 700 220 e7b631 ";

// Into the world (past the second player's trade question and the day's missions, which take
// the keys while they are up), then west beside the elder: the hold sets how far the player
// walks, and the game walks by the clock.
std::string ToTheElderScript() {
    return fixture::InTheWorldScript() + "+10 hold " + kLeft + "\n+850ms release " + kLeft + "\n+500ms hold " + kSpace +
           "\n+100ms release " + kSpace + "\n" + kTalkUp + "dump talk\n";
}

// Beside the elder, her talk opened, a click on her auction answer.
std::string SampleTalkScript() {
    std::string s = ToTheElderScript();
    const std::string at = std::to_string(kAuctionAnswerX) + " " + std::to_string(kAuctionAnswerY);
    s += "+10 move " + at + "\n+20 click " + at + "\n" + kAuctionRows + "dump last\n";
    return s;
}

std::string SampleRoadScript() {
    std::string s = ToTheElderScript();
    // Escape closes the talk; while it is open the arrows would move its highlight, not the player.
    s += "+10 hold " + std::string(kEscape) + "\n+100ms release " + kEscape + "\n" + kTalkGone + "dump closed\n";
    s += "+10 hold " + std::string(kRight) + "\n+1550ms release " + kRight + "\n";
    s += "+200ms hold " + std::string(kDown) + "\n+300ms release " + kDown + "\n";
    s += kMallShopUp + std::string("dump last\n");
    return s;
}

// The log's lines holding text, but for the first start's key map.
std::vector<std::string> LinesWith(const std::string& log, const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos && line.find("./Data/key.cfg: the default key map") == std::string::npos)
            out.push_back(line);
    return out;
}

TEST(SampleRoadRun, TheReadmesFirstRoadOpensNoBoxAndMissesNoFile) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleroad", SampleRoadScript(), &run));
    const std::filesystem::path& dumps = run.dumps;
    const std::string& served = run.served;
    for (const std::string& line : LinesWith(run.log, "[MessageBox]")) ADD_FAILURE() << line;
    for (const std::string& line : LinesWith(run.log, "Cannot load")) ADD_FAILURE() << line;
    // The HP bar of the character panel (300 pixels from the left edge, the bar from x 82) fills
    // its 173 pixels by the share of HP the sample character has (1,100 of 1,200), not past it.
    plat::image::Bitmap world;
    ASSERT_TRUE(fixture::ReadPng(dumps / "closed.png", world));
    constexpr uint32_t kHpRed = 0xC02828;
    EXPECT_GT(fixture::CountNearRgb(world, 82, 6, 82 + 173, 14, kHpRed), 100) << "the HP bar";
    EXPECT_EQ(fixture::CountNearRgb(world, 82 + 173, 6, 760, 14, kHpRed), 0) << "the HP bar beyond its panel";
    // The road reached the mall: its shop asked the local servers for the sale groups.
    EXPECT_NE(served.find("mall: sale groups sent"), std::string::npos) << served;
}

// A click on an answer of the elder's talk does what the answer says (its button reports the
// click to the game's handler): the auction house opens and asks the field server for its rows.
TEST(SampleTalkRun, AClickOnTheEldersAuctionAnswerOpensTheAuctionHouse) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletalk", SampleTalkScript(), &run));
    EXPECT_NE(run.served.find("auction search answered"), std::string::npos) << run.served;
}

}  // namespace
