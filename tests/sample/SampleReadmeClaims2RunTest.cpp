// The built client, headless on the sample data against the local servers, doing more of what
// the README's walk through the sample world tells a newcomer: the menu bar names each of its
// buttons, and each entry of its menus, while the mouse is over it; the guild window's Reject
// answers a join request; a second client comes into the same world as the second
// character; and the name plate takes the guild's tag by turns with the name.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ServiceSelect.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalServers.h"
#include "support/SampleLocalRun.h"

namespace {

bool DrawsReadmeClaims2(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

// The menu bar's four buttons (their centres on the bar) and the name each one shows.
struct BarButtonName {
    int x;
    const char* name;
};
constexpr BarButtonName kBarButtonNames[] = {{811, "Character"}, {857, "Community"}, {903, "Books"}, {949, "Menu"}};

// An entry of a menu (its button on the bar, its row from the bottom) and its name.
struct MenuEntryName {
    int barX, row;
    const char* name;
};
constexpr MenuEntryName kMenuEntryNames[] = {{811, 0, "Status"},  {811, 4, "Titles"},  {857, 1, "Guilds"},
                                             {903, 0, "Monster book"}, {949, 3, "Quit the game"}};

TEST(SampleReadmeClaims2Run, TheMenuBarNamesTheButtonAndTheEntryUnderTheMouse) {
    std::string s = fixture::InTheWorldScript();
    for (const BarButtonName& b : kBarButtonNames) {
        const std::string at = std::to_string(b.x) + " 747";
        s += "+10 move " + at + "\ndrawn \"" + b.name + "\" dump bar_" + std::to_string(b.x) + "\n";
        s += "+10 move 512 300\ngone \"" + std::string(b.name) + "\" move 512 300\n";
    }
    for (const MenuEntryName& e : kMenuEntryNames) {
        const std::string bar = std::to_string(e.barX) + " 747";
        const int entryY = 705 - 42 * e.row;
        const std::string entry = std::to_string(e.barX + 20) + " " + std::to_string(entryY);
        const std::string dump = "entry_" + std::to_string(e.barX) + "_" + std::to_string(e.row);
        s += "+10 move " + bar + "\n+10 click " + bar + "\n" +
             fixture::PixelTrigger(e.barX - 22 + 3, entryY, fixture::kSubMenuEntryRgb) + "move " + entry + "\n";
        s += "drawn \"" + std::string(e.name) + "\" dump " + dump + "\n";
        // The menu closes again by its button on the bar.
        s += "+10 move " + bar + "\n+10 click " + bar + "\n+10 move 512 300\ngone \"" + e.name + "\" move 512 300\n";
    }
    s += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplebarnames", s, &run));
    for (const BarButtonName& b : kBarButtonNames) {
        const std::vector<std::string> over = fixture::DrawnTexts(run.dumps, "bar_" + std::to_string(b.x));
        for (const BarButtonName& other : kBarButtonNames)
            if (other.x != b.x) EXPECT_FALSE(DrawsReadmeClaims2(over, other.name)) << b.name << " shows " << other.name;
        for (const std::string& t : fixture::PlaceholderTexts(over)) ADD_FAILURE() << b.name << " shows \"" << t << "\"";
    }
    for (const MenuEntryName& e : kMenuEntryNames) {
        const std::string dump = "entry_" + std::to_string(e.barX) + "_" + std::to_string(e.row);
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << e.name << " shows \"" << t << "\"";
    }
}

// The guild window's places: it stands centred (450 x 380); the join requests' page tab, the
// box that counts them (its OK), the second request's row and the Reject button under the list.
constexpr int kGuildLeftReadmeClaims2 = 287, kGuildTopReadmeClaims2 = 194;
std::string GuildClickReadmeClaims2(int x, int y) {
    const std::string at = std::to_string(kGuildLeftReadmeClaims2 + x) + " " + std::to_string(kGuildTopReadmeClaims2 + y);
    return fixture::SettledClickScript(at);
}
constexpr char kJoinAnsweredReadmeClaims2[] = "Request answered.";

TEST(SampleReadmeClaims2Run, TheGuildWindowsRejectAnswersAJoinRequest) {
    std::string s = fixture::InTheWorldScript() + fixture::HotKeyScript("71 34") + "drawn \"Lanterns\" move 1 1\n";
    s += GuildClickReadmeClaims2(393, 67) + "drawn \"Fenna\" dump requests\n" + GuildClickReadmeClaims2(274, 208);
    s += GuildClickReadmeClaims2(258, 142);
    s += GuildClickReadmeClaims2(306, 357) + "drawn \"" + kJoinAnsweredReadmeClaims2 + "\" dump answered\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplejoinreject", s, &run));
    // The chosen row's name went to the server with the answer "no", and nothing was accepted.
    EXPECT_NE(run.served.find("guild join refused: Fenna"), std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("guild join accepted"), std::string::npos) << run.served;
}

// A second client on the second channel server of the local servers, as the run script starts
// it beside the first: it enters the first field as the second character while the first
// client is in the world, shows the first client's character, and the servers print its requests.
TEST(SampleReadmeClaims2Run, ASecondClientEntersTheFirstFieldAsTheSecondCharacterAndSeesTheFirst) {
    using namespace std::chrono_literals;
    fixture::FixtureDir dir("vdsampletwoclients"), dir2("vdsampletwoclients2");
    std::string why;
    ASSERT_TRUE(fixture::MakeSampleDataFolder(dir.Path(), &why)) << why;
    ASSERT_TRUE(fixture::MakeSampleDataFolder(dir2.Path(), &why)) << why;
    ASSERT_TRUE(SelectService("KOREA"));
    fixture::LocalServersProcess servers;
    ASSERT_TRUE(servers.Start(dir.Path(), static_cast<long>(g_nClientVersion), &why)) << why;
    ASSERT_FALSE(servers.SecondPort().empty()) << servers.Output();
    const auto dumps = dir.Path() / "dumps", dumps2 = dir2.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    std::filesystem::create_directories(dumps2);
    const auto script = dir.Write("input.txt", fixture::InTheWorldScript() + "+10 dump last\n");
    fixture::ClientProcess first, second;
    ASSERT_TRUE(first.Start(dir.Path(), {"KOREA", "127.0.0.1", servers.Port(), "BAT", "--headless"},
                            fixture::HeadlessRunEnv(script, dumps), &why))
        << why;
    ASSERT_TRUE(fixture::WaitForLastDump(first, dumps, script)) << first.Output() << first.Log() << servers.Output();
    // The second comes in while the first is in the world; its own name on its plate and the
    // field's on its minimap.
    const auto script2 = dir2.Write("input.txt", fixture::EnterWorldScript() + "log \"Stage FadeIn End\" move 1 1\n" +
                                                     "drawn \"Green Vale\" move 1 1\ndrawn \"Brisk\" dump field\n" +
                                                     "drawn \"Alder\" dump other\n+10 dump last\n");
    ASSERT_TRUE(second.Start(dir2.Path(), {"KOREA", "127.0.0.1", servers.SecondPort(), "BAT", "--headless"},
                             fixture::HeadlessRunEnv(script2, dumps2), &why))
        << why;
    ASSERT_TRUE(fixture::WaitForLastDump(second, dumps2, script2)) << second.Output() << second.Log() << servers.Output();
    int code = -1;
    for (fixture::ClientProcess* c : {&second, &first}) {
        ASSERT_TRUE(c->Signal(SIGTERM));
        ASSERT_TRUE(c->WaitEnd(60s, &code));
        EXPECT_EQ(code, 0) << c->Output();
    }
    const std::string served = servers.Output();
    EXPECT_NE(served.find("the second client is in the world"), std::string::npos) << served;
    EXPECT_NE(served.find("second client: field request "), std::string::npos) << served;
    const std::vector<std::string> drawn = fixture::DrawnTexts(dumps2, "field");
    EXPECT_TRUE(DrawsReadmeClaims2(drawn, "Green Vale"));
    // It is the second character (its field server's player 3), and it shows the first client's
    // character beside its own.
    EXPECT_NE(second.Log().find("field connection start (20): player 3,"), std::string::npos) << second.Log();
    EXPECT_TRUE(DrawsReadmeClaims2(fixture::DrawnTexts(dumps2, "other"), "Alder"));
    for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "the second client draws \"" << t << "\"";
}

}  // namespace

// The name plate shows the guild's tag by turns with the name, and still does after the player
// has walked: each step's move report carries the guild the client's own handler reads back.
TEST(SampleReadmeClaims2Run, TheNamePlateShowsTheGuildsTagByTurnsAlsoAfterAWalk) {
    std::string s = fixture::InTheWorldScript() + "drawn \"[Lanterns]\" dump tag_at_entry\n";
    s += fixture::WalkWestScript(fixture::BesideTheElder());
    s += "drawn \"Alder\" dump name_after_walk\ndrawn \"[Lanterns]\" dump tag_after_walk\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenameplatetag", s, &run));
    EXPECT_TRUE(DrawsReadmeClaims2(fixture::DrawnTexts(run.dumps, "tag_after_walk"), "[Lanterns]"));
    EXPECT_TRUE(DrawsReadmeClaims2(fixture::DrawnTexts(run.dumps, "name_after_walk"), "Alder"));
}
