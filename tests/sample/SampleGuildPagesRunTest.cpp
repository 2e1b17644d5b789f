// The built client, headless on the sample data against the local servers: the guild window (G)
// of the sample's player, who masters the Lanterns and leads their alliance. Its guild page, the
// notices, the members with their ranks, the join requests, the alliance's notices and guilds and
// the benefits window beside it each show their rows from the servers, with pictures (no plain
// square) and no placeholder text; the window closes with its close button and with Escape, and
// the guild's tag stands on the player's name plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SamplePainter.h"

namespace {

// Where the guild window stands on the 1024 x 768 screen (450 x 380, centred), and where it and
// the benefits window beside it stand once that one is open.
constexpr int kWindowX = 287, kWindowY = 194, kWindowW = 450, kWindowH = 380;
constexpr int kPairX = 62, kPairW = 900;

std::string At(int x, int y) { return std::to_string(kWindowX + x) + " " + std::to_string(kWindowY + y); }
std::string Click(int x, int y) { return "+10 move " + At(x, y) + "\n+10 click " + At(x, y) + "\n"; }
// The guild side's page tabs and the alliance side's stand in one row under the side tabs.
std::string PageTab(int x) { return Click(x + 40, 67); }

struct GuildRunPage {
    const char* dump;
    std::vector<std::string> shown;  // texts the page draws from the servers' records
    int x0, x1;                      // the windows' span on the screen
};

const std::vector<GuildRunPage>& RunPages() {
    static const std::vector<GuildRunPage> pages = {
        // The guild page: its name, its master and its member count.
        {"guild_page", {"Lanterns", "Alder", "4"}, kWindowX, kWindowX + kWindowW},
        {"notices", {"Rate 100"}, kWindowX, kWindowX + kWindowW},
        {"members",
         {"Alder", "Brisk", "Corvin", "Dalia", "Master", "Officer", "Steward", "Member", "Offline"},
         kWindowX,
         kWindowX + kWindowW},
        {"requests", {"Elwin", "Fenna", "Warrior"}, kWindowX, kWindowX + kWindowW},
        {"alliance", {"The alliance holds the east road.", "Lanterns"}, kWindowX, kWindowX + kWindowW},
        {"alliance_guilds", {"Alliance head", "Master", "Officer", "Corvin", "Brisk"}, kWindowX, kWindowX + kWindowW},
        {"benefits", {}, kPairX, kPairX + kPairW},
    };
    return pages;
}

TEST(SampleGuildPagesRun, EveryPageShowsItsRowsWithPicturesAndTheWindowClosesByItsButtonAndByEscape) {
    std::string script = fixture::InTheWorldScript();
    // The plate shows the guild's tag first, once the directory has named the player's guild.
    script += "drawn \"[Lanterns]\" dump plate\n";
    const std::string open = fixture::HotKeyScript("71 34");
    script += open + "drawn \"Lanterns\" dump guild_page\n";
    script += Click(428, 15) + "gone \"Lanterns\" dump closed_by_button\n";
    script += open + "drawn \"Lanterns\" dump guild_again\n";
    script += PageTab(101) + "drawn \"Rate 100\" dump notices\n";
    script += PageTab(185) + "drawn \"Corvin\" dump members\n";
    // The join requests come with a box that counts them; its OK puts it away.
    script += PageTab(353) + "drawn \"Fenna\" dump requests\n" + Click(274, 208);
    script += Click(100, 39) + "drawn \"The alliance holds the east road.\" dump alliance\n";
    script += PageTab(185) + "drawn \"Alliance head\" dump alliance_guilds\n";
    script += "+10 hold 27 1\n+100ms release 27 1\ngone \"Alliance head\" dump closed_by_escape\n";
    // The benefits window beside it: its title band shows right of where the guild window stood.
    script += open + "drawn \"Lanterns\" dump guild_third\n" + Click(399, 39) +
              fixture::PixelTrigger(kWindowX + kWindowW + 23, kWindowY + 6, 0x2C4060) + "dump benefits\n";
    script += "+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguildpages", script, &run));

    // The guild's mark was asked for and sent.
    EXPECT_NE(run.served.find("guild mark sent for Lanterns"), std::string::npos) << run.served;
    for (const GuildRunPage& page : RunPages()) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, page.dump);
        for (const std::string& t : page.shown)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), t), drawn.end()) << page.dump << " does not show \"" << t << "\"";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << page.dump << " draws \"" << t << "\"";
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(page.dump) + ".png"), bmp)) << page.dump;
        for (const auto& [x, y] : fixture::PlainSquares(bmp, page.x0, kWindowY, page.x1, kWindowY + kWindowH))
            ADD_FAILURE() << page.dump << " shows a plain square at " << x << ", " << y;
    }
}

}  // namespace
