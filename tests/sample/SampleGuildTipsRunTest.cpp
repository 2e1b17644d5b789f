// The built client, headless on the sample data against the local servers: the mouse rests on
// the guild window's first page (its picture and its five cells), on each row of each list the
// other pages show (the members, the guild relations, the join requests, the alliance's guilds)
// and on each cell of the quick emote window, whose cells share their control ids with those
// lists. Whatever box comes up under the mouse says what the data holds: no frame drawn while
// the mouse rests there shows the string table's stand-in for a missing text ("NonData") or a
// numbered "Text N", and the picture's tip shows on the first page only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMenuWindowArt.h"

namespace {

// The guild window stands centred on the 1024 x 768 screen (450 x 380).
constexpr int kGuildX = 287, kGuildY = 194;
// A part of its title band, which stays the same while the mouse moves over the window.
std::string GuildStill() { return "still " + std::to_string(kGuildX + 40) + " " + std::to_string(kGuildY + 4) + " 60 14 "; }

std::string GuildAt(int x, int y) { return std::to_string(kGuildX + x) + " " + std::to_string(kGuildY + y); }
std::string GuildClick(int x, int y) { return fixture::SettledClickScript(GuildAt(x, y)); }
std::string GuildPageTab(int x) { return GuildClick(x + 40, 67); }

// The rows of a page's lists: the lists' tops (window places) and their rows of 22 pixels, the
// first one margin (10) below the top; the mouse rests in the middle of each row, in the first
// and the last column.
struct TipList {
    const char* name;
    int x, y, w, rows;
};

struct TipPage {
    const char* name;
    std::vector<TipList> lists;
};

// Each rest: the mouse moved there, then two frames drawn after it with the title band still,
// and the dump.
std::string Rest(const std::string& at, const std::string& still, const std::string& dump) {
    return "+10 move " + at + "\n" + still + "dump " + dump + "\n";
}

struct Rested {
    std::string dump, where;
    bool pictureTip = false;  // the first page's picture names its messenger under the mouse
};

void RestOnRows(const TipPage& page, std::string& script, std::vector<Rested>& rests) {
    for (const TipList& l : page.lists)
        for (int r = 0; r < l.rows; ++r)
            for (int side = 0; side < 2; ++side) {
                const int x = side == 0 ? l.x + 30 : l.x + l.w - 40;
                const int y = l.y + 10 + 22 * r + 11;
                const std::string dump = std::string(page.name) + "_" + l.name + "_" + std::to_string(r) + "_" + std::to_string(side);
                script += Rest(GuildAt(x, y), GuildStill(), dump);
                rests.push_back({dump, std::string(page.name) + " page, list " + l.name + ", row " + std::to_string(r)});
            }
}

// The sample's text under the picture's tip.
constexpr char kPictureTip[] = "Guild messenger";

// The quick emote window at 200, 120 once the world is entered, its seven cells down its left.
constexpr int kQuickLeft = 200, kQuickTop = 120;

std::string TipsScript(std::vector<Rested>& rests) {
    std::string s = fixture::InTheWorldScript();
    const std::string open = fixture::HotKeyScript("71 34");
    s += open + "drawn \"Lanterns\" move 1 1\n";
    // The first page: the picture at its left (the guild's stone and name) and the five cells
    // in a row under its figures.
    for (const auto& [x, y, what] : std::vector<std::tuple<int, int, std::string>>{
             {40, 100, "picture_top"}, {75, 160, "picture_middle"}, {120, 230, "picture_bottom"}}) {
        s += Rest(GuildAt(x, y), GuildStill(), "guild_page_" + what);
        rests.push_back({"guild_page_" + what, "the guild page's " + what, true});
    }
    for (int i = 0; i < 5; ++i) {
        const std::string dump = "guild_page_cell_" + std::to_string(i);
        s += Rest(GuildAt(252 + 36 * i + 17, 299), GuildStill(), dump);
        rests.push_back({dump, "the guild page's cell " + std::to_string(i)});
    }
    // The members (four rows), the relations (two lists side by side), the join requests (their
    // count box put away with its OK).
    s += GuildPageTab(185) + "drawn \"Corvin\" move 1 1\n";
    RestOnRows({"members", {{"14099", 55, 102, 376, 5}}}, s, rests);
    s += GuildPageTab(269) + GuildStill() + "move 1 1\n";
    RestOnRows({"relations", {{"14100", 25, 124, 213, 3}, {"14102", 223, 124, 207, 3}}}, s, rests);
    s += GuildPageTab(353) + "drawn \"Fenna\" move 1 1\n" + GuildClick(274, 208) + GuildStill() + "move 1 1\n";
    RestOnRows({"requests", {{"14101", 55, 99, 376, 3}}}, s, rests);
    // The alliance side's guilds.
    s += GuildClick(100, 39) + "drawn \"The alliance holds the east road.\" move 1 1\n";
    s += GuildPageTab(185) + "drawn \"Alliance head\" move 1 1\n";
    RestOnRows({"alliance_guilds", {{"14951", 55, 102, 376, 4}}}, s, rests);
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"Alliance head\" move 1 1\n";
    // The quick emote window, brought up by the emote list's Keys button.
    s += fixture::MenuEntryScript(857, 3) + "drawn \"smile\" move 1 1\n";
    const int keysX = fixture::kEmoteListBuiltLeft + 264 + 28, keysY = fixture::kEmoteListBuiltTop + 352 + 11;
    s += "+10 move " + std::to_string(keysX) + " " + std::to_string(keysY) + "\n+10 click " + std::to_string(keysX) + " " +
         std::to_string(keysY) + "\n" + fixture::PixelTrigger(kQuickLeft + 40, kQuickTop + 13, 0x2C4060) + "move 1 1\n";
    const std::string quickStill = "still " + std::to_string(kQuickLeft + 8) + " " + std::to_string(kQuickTop + 4) + " 52 18 ";
    for (int i = 0; i < fixture::kQuickEmoteCells; ++i) {
        const int x = kQuickLeft + fixture::kQuickEmoteCellLeft + fixture::kQuickEmoteCellSide / 2;
        const int y = kQuickTop + fixture::kQuickEmoteCellTop + fixture::kQuickEmoteCellStep * i + fixture::kQuickEmoteCellSide / 2;
        const std::string dump = "emote_cell_" + std::to_string(i);
        s += Rest(std::to_string(x) + " " + std::to_string(y), quickStill, dump);
        rests.push_back({dump, "quick emote cell " + std::to_string(i)});
    }
    return s + "+0 dump last\n";
}

TEST(SampleGuildTipsRun, NoRowOfTheGuildPagesAndNoQuickEmoteCellShowsAPlaceholderUnderTheMouse) {
    std::vector<Rested> rests;
    const std::string script = TipsScript(rests);
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguildtips", script, &run));
    for (const Rested& r : rests) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, r.dump);
        EXPECT_FALSE(drawn.empty()) << r.where << ": the dump wrote no texts";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << r.where << " draws \"" << t << "\"";
        // The picture's tip is the first page's alone: a list row of another page where the
        // picture stood shows none.
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), kPictureTip) != drawn.end(), r.pictureTip) << r.where;
    }
}

}  // namespace
