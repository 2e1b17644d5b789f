// The built client, headless on the sample data against the local servers: the guild window (G)
// of the sample's player, who masters the Lanterns and leads their alliance. Its guild page, the
// notices, the members with their ranks, the join requests, the alliance's notices and guilds and
// the benefits window beside it each show their rows from the servers, with pictures (no plain
// square) and no placeholder text (the benefits window with its points, donations and fame to
// give, and no level drawn as reached, where the master's press on a benefit asks to buy it);
// the window closes with its close button and with Escape, and the guild's tag stands on the
// player's name plate. On the guild page every value it draws has its label beside it (and no
// other page shows those labels), and the guild's level stone stands over the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleGuildWindowArt.h"
#include "support/SampleLocalRun.h"
#include "support/SamplePainter.h"

namespace {

// Where the guild window stands on the 1024 x 768 screen (450 x 380, centred), and where it and
// the benefits window beside it stand once that one is open.
constexpr int kWindowX = 287, kWindowY = 194, kWindowW = 450, kWindowH = 380;
constexpr int kPairX = 62, kPairW = 900;

// The benefits window stands right of the guild window once both are open; its page tabs in one
// row, each 79 pixels right of the one before from the second on.
constexpr int kBenefitsX = kPairX + kWindowW;
std::string BenefitsTab(int i) {
    const std::string at = std::to_string(kBenefitsX + 90 + 79 * (i - 1) + 40) + " " + std::to_string(kWindowY + 117);
    return fixture::SettledClickScript(at);
}

// A question box stands in the middle of the screen with its OK and Cancel side by side; the
// benefits window's ground shows again where it stood once it is gone.
constexpr int kQuestionOkX = 519, kQuestionCancelX = 561, kQuestionButtonsY = 402, kQuestionPlaceX = 600, kQuestionPlaceY = 350;
constexpr uint32_t kQuestionCancelRgb = 0xC62021, kBenefitsGroundRgb = 0x182839;

std::string At(int x, int y) { return std::to_string(kWindowX + x) + " " + std::to_string(kWindowY + y); }
std::string Click(int x, int y) { return fixture::SettledClickScript(At(x, y)); }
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
        {"notices", {"Rate 100", "Meet at the tavern at dusk."}, kWindowX, kWindowX + kWindowW},
        {"members",
         {"Alder", "Brisk", "Corvin", "Dalia", "Master", "Officer", "Steward", "Member", "Offline"},
         kWindowX,
         kWindowX + kWindowW},
        {"requests", {"Elwin", "Fenna", "Warrior"}, kWindowX, kWindowX + kWindowW},
        {"alliance", {"The alliance holds the east road.", "Lanterns"}, kWindowX, kWindowX + kWindowW},
        {"alliance_guilds", {"Alliance head", "Master", "Officer", "Corvin", "Brisk"}, kWindowX, kWindowX + kWindowW},
        // The benefits window on its donation page: the donations' sum and the guild's points
        // from the messenger, the fame the player may give from the field server, the donors.
        {"benefits", {"41,500", "2,750", "3", "Brisk", "25,000", "Corvin", "12,500", "Dalia", "4,000"}, kPairX, kPairX + kPairW},
        // The benefits window's pages of levels, each with its levels' costs.
        {"benefits_rank", {"2,000", "20,000"}, kPairX, kPairX + kPairW},
        // The rank page again once the question of its first rank is answered.
        {"benefit_bought", {"2,000", "20,000"}, kPairX, kPairX + kPairW},
        {"benefits_members", {"3,000", "12,000"}, kPairX, kPairX + kPairW},
        {"benefits_greater", {"4,000", "16,000"}, kPairX, kPairX + kPairW},
        {"benefits_buffs", {"5,000", "30,000"}, kPairX, kPairX + kPairW},
    };
    return pages;
}

// Where the guild page draws each of its values (the window's places: the centre of the text,
// its top), and the label ink the ground shows beside them.
struct GuildPageValue {
    const char* what;
    int x, y;
};
const std::vector<GuildPageValue>& GuildPageValues() {
    static const std::vector<GuildPageValue> values = {
        {"the guild's name", 77, 265}, {"the master", 77, 303}, {"the member count", 188, 226}};
    return values;
}
// The places where the page would draw a value no message brings (the level, the capacity, the
// further number, the used capacity twice, the five further values): neither a number nor a
// label stands there.
const std::vector<GuildPageValue>& GuildPageUnbroughtValues() {
    static const std::vector<GuildPageValue> values = {
        {"the capacity", 188, 148}, {"the level", 188, 187}, {"the further number", 188, 265},
        {"the used capacity", 378, 111}, {"the used capacity again", 378, 131},
        {"value 1", 379, 183}, {"value 2", 379, 203}, {"value 3", 379, 223}, {"value 4", 379, 243}, {"value 5", 379, 263},
    };
    return values;
}
constexpr uint32_t kLabelInk = 0xC8D0E0;

// Label ink just above a value or just left of it.
int LabelInkBeside(const plat::image::Bitmap& bmp, const GuildPageValue& v) {
    const int x = kWindowX + v.x, y = kWindowY + v.y;
    return fixture::CountNearRgb(bmp, x - 45, y - 18, x + 45, y - 1, kLabelInk) +
           fixture::CountNearRgb(bmp, x - 80, y - 12, x - 10, y + 14, kLabelInk);
}

TEST(SampleGuildPagesRun, EveryPageShowsItsRowsWithPicturesAndTheWindowClosesByItsButtonAndByEscape) {
    std::string script = fixture::InTheWorldScript();
    // The plate shows the guild's tag first, once the directory has named the player's guild.
    script += "drawn \"[Lanterns]\" dump plate\n";
    const std::string open = fixture::HotKeyScript("71 34");
    script += open + "drawn \"Lanterns\" dump guild_page\n";
    script += Click(428, 15) + "gone \"Lanterns\" dump closed_by_button\n";
    script += open + "drawn \"Lanterns\" dump guild_again\n";
    // The notices page shows the guild's first notice once the store it asks for has come.
    script += PageTab(101) + "drawn \"Meet at the tavern at dusk.\" dump notices\n";
    script += PageTab(185) + "drawn \"Corvin\" dump members\n";
    // The join requests come with a box that counts them; its OK puts it away.
    script += PageTab(353) + "drawn \"Fenna\" dump requests\n" + Click(274, 208);
    script += Click(100, 39) + "drawn \"The alliance holds the east road.\" dump alliance\n";
    script += PageTab(185) + "drawn \"Alliance head\" dump alliance_guilds\n";
    script += "+10 hold 27 1\n+100ms release 27 1\ngone \"Alliance head\" dump closed_by_escape\n";
    // The benefits window beside it: its title band shows right of where the guild window stood.
    script += open + "drawn \"Lanterns\" dump guild_third\n" + Click(399, 39) +
              fixture::PixelTrigger(kWindowX + kWindowW + 23, kWindowY + 6, 0x2C4060) + "move 1 1\n";
    // The donations' ranking and the fame the player may give are the servers' answers to the
    // window's opening and to its donation page.
    script += "drawn \"41,500\" move 2 2\ndrawn \"3\" dump benefits\n";
    script += BenefitsTab(1) + "drawn \"20,000\" dump benefits_rank\n";
    // The master's press on the first rank asks its question (OK and Cancel, where a refusal has
    // one OK), and the question's OK buys that rank at the field server: the guild's points cover it.
    script += fixture::SettledClickScript(std::to_string(kBenefitsX + 35) + " 374") +
              fixture::PixelTrigger(kQuestionCancelX, kQuestionButtonsY, kQuestionCancelRgb) + "dump benefit_question\n";
    script += fixture::SettledClickScript(std::to_string(kQuestionOkX) + " " + std::to_string(kQuestionButtonsY)) +
              fixture::PixelTrigger(kQuestionPlaceX, kQuestionPlaceY, kBenefitsGroundRgb) + "dump benefit_bought\n";
    script += BenefitsTab(2) + "drawn \"12,000\" dump benefits_members\n";
    script += BenefitsTab(3) + "drawn \"16,000\" dump benefits_greater\n";
    script += BenefitsTab(4) + "drawn \"30,000\" dump benefits_buffs\n";
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguildpages", script, &run));

    // The first rank (the table's first benefit) was bought, once.
    const size_t bought = run.served.find("guild benefit bought: 1\n");
    EXPECT_NE(bought, std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("guild benefit bought", bought + 1), std::string::npos) << run.served;
    // The question names what it buys, in the sample's words.
    const std::vector<std::string> asked = fixture::DrawnTexts(run.dumps, "benefit_question");
    EXPECT_NE(std::find_if(asked.begin(), asked.end(), [](const std::string& t) { return t.rfind("Buy ", 0) == 0; }),
              asked.end())
        << "the benefit's question is not in its words";
    for (const std::string& t : fixture::PlaceholderTexts(asked)) ADD_FAILURE() << "the benefit's question draws \"" << t << "\"";
    // The guild's mark was asked for and sent.
    EXPECT_NE(run.served.find("guild mark sent for Lanterns"), std::string::npos) << run.served;
    for (const GuildRunPage& page : RunPages()) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, page.dump);
        for (const std::string& t : page.shown)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), t), drawn.end()) << page.dump << " does not show \"" << t << "\"";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << page.dump << " draws \"" << t << "\"";
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(page.dump) + ".png"), bmp)) << page.dump;
        // The benefits window reaches further down than the guild window.
        const int y1 = kWindowY + (page.x0 == kPairX ? fixture::kGuildBenefitsH : kWindowH);
        for (const auto& [x, y] : fixture::PlainSquares(bmp, page.x0, kWindowY, page.x1, y1))
            ADD_FAILURE() << page.dump << " shows a plain square at " << x << ", " << y;
        // The benefits window draws no number nothing sends (its points line and fame count
        // start at 0), and no level as ready or held: no message tells the guild's level.
        if (page.x0 == kPairX) {
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "0"), drawn.end()) << page.dump << " draws \"0\"";
            for (uint32_t state : {fixture::kGuildBenefitReadyRgb, fixture::kGuildBenefitHeldRgb})
                EXPECT_EQ(fixture::CountNearRgb(bmp, kBenefitsX, kWindowY, kBenefitsX + fixture::kGuildBenefitsW, y1, state), 0)
                    << page.dump << " draws a level as ready or held";
        }
        // The guild page's labels stand beside its values, and not on the other pages (the
        // window's ground lies under all of them): below its four rows the member page is empty.
        const bool guildPage = std::string(page.dump) == "guild_page";
        for (const GuildPageValue& v : GuildPageValues()) {
            if (guildPage) EXPECT_GE(LabelInkBeside(bmp, v), 12) << "the guild page shows " << v.what << " without a label";
            else if (std::string(page.dump) == "members" && v.y >= 220)
                EXPECT_LT(LabelInkBeside(bmp, v), 12) << "the member page shows the guild page's label of " << v.what;
        }
        if (!guildPage) continue;
        for (const GuildPageValue& v : GuildPageUnbroughtValues()) {
            EXPECT_LT(LabelInkBeside(bmp, v), 12) << "the guild page labels " << v.what << ", which no message brings";
            const int x = kWindowX + v.x, y = kWindowY + v.y;
            EXPECT_EQ(fixture::CountNearRgb(bmp, x - 20, y, x + 20, y + 12, 0xFFFFFF), 0) << "the guild page shows " << v.what;
        }
        for (const char* t : {"0", "/"})
            EXPECT_EQ(std::find(drawn.begin(), drawn.end(), t), drawn.end()) << "the guild page draws \"" << t << "\"";
        // The stone of the guild's level, centred over the name.
        const int sx = kWindowX + 75, sy = kWindowY + 162;
        EXPECT_GT(fixture::CountNearRgb(bmp, sx - 20, sy - 24, sx + 20, sy + 24, fixture::kGuildStoneRgb), 600)
            << "the guild page has no level stone";
    }
}

}  // namespace
