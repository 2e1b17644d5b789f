// The built client, headless on the sample data folder `scripts/run` writes, against the local
// servers a newcomer's first run starts, walks the readme's road: the intro's logo and the
// opening picture, into the world, west to the elder and a word with her (Space, then Escape),
// back east into the arch to the mall (Down) and the shop there, out of the mall by its east
// arch, east to the stone arch and on to the second field, east again to the training grounds
// and back from their west arch, where the YangYak story comes. On the way no message box may
// stop it and no file of the sample may be missing from the log's "Cannot load" lines; only the
// first start's own key map, which the client writes then, is expected to be absent. The HP bar
// keeps inside its panel, and the logo, the opening picture and the story's name plate are
// drawn pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleAuctionTexts.h"
#include "support/SampleLocalRun.h"
#include "support/SampleIntroLogo.h"
#include "support/SampleOpeningPicture.h"

namespace {

using namespace std::chrono_literals;

// Windows key codes and DirectInput codes of the keys the road uses.
constexpr const char* kDown = "40 208";
constexpr const char* kSpace = "32 57";
constexpr const char* kEscape = "27 1";
// The elder's "Auction house" answer in her talk, as the 1024 x 768 layout places it.
constexpr int kAuctionAnswerX = 455, kAuctionAnswerY = 338;

// Her talk, up once her first answer's caption is drawn; the auction house's rows come with the
// field server's answer to its search.
constexpr const char* kTalkUp = "drawn \"Go to the helper\" ";
constexpr const char* kTalkGone = "gone \"Go to the helper\" ";
constexpr const char* kAuctionRows = "drawn \"Training sword\" ";
// The mall's shop is up: its gold button.
constexpr const char* kMallShopUp = "pixel 700 220 e7b631 ";

// Into the world (past the second player's trade question and the day's missions, which take
// the keys while they are up), then west beside the elder.
std::string ToTheElderScript() {
    return fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder()) + "+500ms hold " + kSpace +
           "\n+100ms release " + kSpace + "\n" + kTalkUp + "dump talk\n";
}

// Beside the elder, her talk opened, a click on her auction answer.
std::string SampleTalkScript() {
    std::string s = ToTheElderScript();
    const std::string at = std::to_string(kAuctionAnswerX) + " " + std::to_string(kAuctionAnswerY);
    s += "+10 move " + at + "\n+20 click " + at + "\n" + kAuctionRows + "dump last\n";
    return s;
}

// Down inside an arch. The stage blacks out with its "Loading" line while the field server
// answers the warp and the next map loads; once that line is gone the player stands on the
// next map, and its panel names it (before, only an arch's label on the map behind did).
std::string ThroughTheArch(const std::string& map, const std::string& dump) {
    return "+10 hold " + std::string(kDown) + "\n+300ms release " + kDown + "\ndrawn \"Loading\" move 1 1\n" +
           "gone \"Loading\" move 1 1\ndrawn \"" + map + "\" dump " + dump + "\n";
}

// The second player of the first field, by its name over its head.
constexpr const char* kSecondPlayerDrawn = "drawn \"Brisk\" ";

// The story's first words, and its speaker's name plate once the message box is faded in: the
// plate's left edge, below the band the story lays over the view.
constexpr const char* kStoryWords = "Long ago the old castle guarded the valley. Listen, and its story unfolds.";
constexpr int kPlateLeft = 80, kPlateTop = 441, kPlateRight = 219, kPlateBottom = 467;
constexpr uint32_t kPlateEdge = 0x523C18;

// Between the login's answer and the server list, the intro's logo on its white screen, then
// the opening picture, each once it is faded in.
std::string WithTheOpeningPicture(std::string s) {
    const std::string loggedIn = "log \"ALICE\" move 454 731\n";
    const size_t at = s.find(loggedIn);
    if (at != std::string::npos)
        s.insert(at + loggedIn.size(),
                 fixture::PixelTrigger(fixture::kIntroCrescentX, fixture::kIntroCrescentY, fixture::kIntroCrescentRgb) +
                     "dump intro\n" +
                     fixture::PixelTrigger(fixture::kOpeningMoonX, fixture::kOpeningMoonY, fixture::kOpeningMoonRgb) +
                     "dump opening\n");
    return s;
}

std::string SampleRoadScript() {
    std::string s = WithTheOpeningPicture(ToTheElderScript());
    // Escape closes the talk; while it is open the arrows would move its highlight, not the player.
    s += "+10 hold " + std::string(kEscape) + "\n+100ms release " + kEscape + "\n" + kTalkGone + "dump closed\n";
    s += fixture::WalkEastScript(fixture::InTheMallArch());
    s += "+200ms hold " + std::string(kDown) + "\n+300ms release " + kDown + "\n";
    s += kMallShopUp + std::string("dump mall\n");
    // The mall's east arch leads back to where the player entered the first field; from there
    // to the stone arch at its east end, and the player stops at the field's end. On the second
    // field east to its end, where the arch to the training grounds stands; their west arch
    // leads back.
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArch("Green Vale", "back");
    // Back on the first field the second player stands there again, drawn with its name.
    s += std::string(kSecondPlayerDrawn) + "dump back_second_player\n";
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArch("Windy Hill", "second");
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + ThroughTheArch("Boot Camp", "training");
    s += fixture::WalkWestScript(fixture::AtTheWestEnd()) + ThroughTheArch("Windy Hill", "second_again");
    // Half a minute after the first arrival on the second field (the local servers are asked for
    // the story sooner than the player's minute) the YangYak story begins.
    s += "drawn \"" + std::string(kStoryWords) + "\" move 1 1\n" + fixture::PixelTrigger(kPlateLeft, 450, kPlateEdge) +
         "dump story\n+10 dump last\n";
    return s;
}

TEST(SampleRoadRun, TheReadmesFirstRoadOpensNoBoxAndMissesNoFile) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(
        fixture::RunOnSampleLocalServers("vdsampleroad", SampleRoadScript(), &run, {"--yangyak-story-steps", "600"}));
    const std::filesystem::path& dumps = run.dumps;
    const std::string& served = run.served;
    for (const std::string& line : fixture::BoxOrMissingFileLines(run.log)) ADD_FAILURE() << line;
    // The HP bar of the character panel (300 pixels from the left edge, the bar from x 82) fills
    // its 173 pixels by the share of HP the sample character has (1,100 of 1,200), not past it.
    plat::image::Bitmap world;
    ASSERT_TRUE(fixture::ReadPng(dumps / "closed.png", world));
    constexpr uint32_t kHpRed = 0xC02828;
    EXPECT_GT(fixture::CountNearRgb(world, 82, 6, 82 + 173, 14, kHpRed), 100) << "the HP bar";
    EXPECT_EQ(fixture::CountNearRgb(world, 82 + 173, 6, 760, 14, kHpRed), 0) << "the HP bar beyond its panel";
    // The road reached the mall: its shop asked the local servers for the sale groups; then the
    // local servers warped the player back, on, to the training grounds and back again.
    EXPECT_NE(served.find("mall: sale groups sent"), std::string::npos) << served;
    size_t at = 0;
    for (const char* warp : {"warp to 77/1", "warp to 1/1", "warp to 1/2", "warp to 1/91", "warp to 1/2"}) {
        at = served.find(warp, at);
        ASSERT_NE(at, std::string::npos) << warp << "\n" << served;
        ++at;
    }
    for (const char* map : {"back", "second", "training", "second_again", "story"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(dumps, map)))
            ADD_FAILURE() << map << " draws \"" << t << "\"";

    // The intro's logo, drawn: the white screen around it, the gold crescent and the game's
    // name in its large blue letters, where the sample's plain logo was one grey block.
    plat::image::Bitmap intro;
    ASSERT_TRUE(fixture::ReadPng(dumps / "intro.png", intro));
    for (auto [x, y] : {std::pair{10, 10}, {1013, 757}, {fixture::kIntroLogoLeft + 4, fixture::kIntroLogoTop + 4}})
        EXPECT_TRUE(fixture::NearRgb(intro.At(x, y), 0xFFFFFF)) << "the white screen at " << x << ", " << y;
    EXPECT_GT(fixture::CountNearRgb(intro, fixture::kIntroLogoLeft, fixture::kIntroLogoTop, fixture::kIntroTitleLeft,
                                    fixture::kIntroLogoTop + fixture::kIntroLogoH, fixture::kIntroCrescentRgb),
              1500)
        << "the crescent";
    EXPECT_GT(fixture::CountNearRgb(intro, fixture::kIntroTitleLeft, fixture::kIntroTitleTop, fixture::kIntroTitleRight,
                                    fixture::kIntroTitleBottom, fixture::kIntroLogoTitleRgb),
              800)
        << "the game's name";
    EXPECT_GT(fixture::CountNearRgb(intro, fixture::kIntroTitleLeft, fixture::kIntroTitleTop, fixture::kIntroTitleRight,
                                    fixture::kIntroTitleBottom, 0xFFFFFF),
              5000)
        << "white between the letters";

    // The opening picture, whole: the moon over the night sky, darker at the top than at the
    // hills, and the game's name in its large gold letters.
    plat::image::Bitmap opening;
    ASSERT_TRUE(fixture::ReadPng(dumps / "opening.png", opening));
    EXPECT_TRUE(fixture::NearRgb(opening.At(fixture::kOpeningMoonX, fixture::kOpeningMoonY), fixture::kOpeningMoonRgb));
    EXPECT_GT(((opening.At(600, 440) >> 16) & 0xFF) - ((opening.At(600, 10) >> 16) & 0xFF), 0x30u) << "the sky's fall";
    EXPECT_GT(fixture::CountNearRgb(opening, 0, fixture::kOpeningTitleTop, 1024, fixture::kOpeningTitleBottom,
                                    fixture::kOpeningTitleRgb),
              300)
        << "the game's name";

    // The story's name plate is a drawn picture, not a block of one colour: its gold ground runs
    // lighter at the top than at the foot, the speaker's name stands dark in it, and the band
    // behind it carries its two gold lines over the dark band.
    plat::image::Bitmap story;
    ASSERT_TRUE(fixture::ReadPng(dumps / "story.png", story));
    const auto red = [&](int x, int y) { return static_cast<int>((story.At(x, y) >> 16) & 0xFF); };
    EXPECT_GT(red(150, kPlateTop + 6) - red(150, kPlateBottom - 3), 0x20) << "the plate's shaded ground";
    int dark = 0, gold = 0;
    for (int y = kPlateTop + 4; y < kPlateBottom - 4; ++y)
        for (int x = kPlateLeft + 4; x < kPlateRight - 4; ++x) {
            if (red(x, y) < 0x60) ++dark;
            if (red(x, y) > 0x80) ++gold;
        }
    EXPECT_GT(dark, 40) << "the speaker's name on the plate";
    EXPECT_GT(gold, 1500) << "the plate's gold ground";
    EXPECT_GT(red(160, kPlateTop - 3) - red(160, kPlateTop - 5), 0x60) << "the band's gold line";
}

// A click on an answer of the elder's talk does what the answer says (its button reports the
// click to the game's handler): the auction house opens and asks the field server for its rows.
// The auction row's last column: when its sale ends, as the sample's text shows it (month, day
// and hour of the local time).
std::string SaleEndsText(int32_t end) {
    std::string format;
    for (const auto& [id, text] : fixture::SampleAuctionTexts())
        if (id == 1046025) format = text;
    const time_t t = end;
    std::tm tm{};
    localtime_r(&t, &tm);
    std::string out;
    const int values[3] = {tm.tm_mon + 1, tm.tm_mday, tm.tm_hour};
    int next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%d") == 0 && next < 3) {
            out += std::to_string(values[next++]);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

TEST(SampleTalkRun, AClickOnTheEldersAuctionAnswerOpensTheAuctionHouse) {
    using Server = fixture::SampleAuctionServer;
    const int64_t before = std::time(nullptr);
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletalk", SampleTalkScript(), &run));
    const int64_t after = std::time(nullptr);
    EXPECT_NE(run.served.find("auction search answered"), std::string::npos) << run.served;
    // The sword's row says when its sale ends, hours after the server's answer (an hour turning
    // during the run gives either hour).
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "last");
    bool ends = false;
    for (const int64_t at : {before, after})
        ends = ends || std::find(drawn.begin(), drawn.end(), SaleEndsText(Server::SaleEnd(at, Server::kSwordSaleHours))) !=
                           drawn.end();
    EXPECT_TRUE(ends) << SaleEndsText(Server::SaleEnd(after, Server::kSwordSaleHours));
}

}  // namespace
