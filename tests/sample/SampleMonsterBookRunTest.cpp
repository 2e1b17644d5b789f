// The built client, headless on the sample data against the local servers: the monster book of
// the menu bar's Book menu opens on its cover, an open book of two light pages with nothing
// written on them; a click on each tab chooses it and shows the monsters of its band whose
// pieces the field server registered on entry: on 1-30 the map's slime (all nine pieces: its
// picture, name, number, home, ways and description) beside the fox (two pieces: those two
// pieces of its picture and its name), the next page the bat; on 700-999 the owl; the other
// bands are empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMonsterBookArt.h"

namespace {

// The book stands centred on the 1024 x 768 screen; its tabs down its left column.
constexpr int kBookLeft = (1024 - fixture::kMonsterBookW) / 2, kBookTop = (768 - fixture::kMonsterBookH) / 2;
constexpr int kBookTabY[] = {8, 48, 87, 127, 167, 207, 247, 287, 327};
constexpr int kBookTabs = 9;
// The window's dark text colour, and the slime's and the fox's colours in their pictures.
constexpr uint32_t kBookTextRgb = 0x19130C, kSlimeRgb = 0xD03030, kFoxRgb = 0xE07020;

std::string BookClick(int x, int y) {
    const std::string at = std::to_string(kBookLeft + x) + " " + std::to_string(kBookTop + y);
    return "+1 move " + at + "\n+2 click " + at + "\n";
}
std::string BookTabClick(int tab) { return BookClick(8 + fixture::kMonsterBookTabW / 2, kBookTabY[tab] + 11); }

int BookPixels(const plat::image::Bitmap& shot, int x0, int y0, int x1, int y1, uint32_t rgb) {
    return fixture::CountNearRgb(shot, kBookLeft + x0, kBookTop + y0, kBookLeft + x1, kBookTop + y1, rgb);
}

struct BookShot {
    const char* dump;
    int chosen;  // the tab drawn chosen, -1 none
    std::vector<const char*> shown, hidden;
};

TEST(SampleMonsterBookRun, EachTabShowsTheRegisteredMonstersOfItsBand) {
    std::string script = fixture::InTheWorldScript() + fixture::MenuEntryScript(903, 0);
    // The cover: the book's tabs are drawn once it is up.
    script += fixture::PixelTrigger(kBookLeft + 8 + 3, kBookTop + 48 + 3, fixture::kMonsterBookTabRgb) + "move 1 1\n+300ms dump cover\n";
    script += BookTabClick(1) + "drawn \"Moss Slime\" dump band1\n";
    // The next page: the bat alone.
    script += BookClick(374 + 20, fixture::kMonsterBookH - 32 + 11) + "drawn \"Cave Bat\" dump band1next\n";
    for (int tab = 2; tab < kBookTabs - 1; ++tab)
        script += BookTabClick(tab) + "+600ms dump band" + std::to_string(tab) + "\n";
    script += BookTabClick(kBookTabs - 1) + "drawn \"Old Owl\" dump band8\n+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemonsterbook", script, &run));

    // What shows each monster on a page: the slime's description (its name is the map's slime's
    // too), the others' names.
    const std::vector<const char*> monsters = {"It naps in damp moss.", "Red Fox", "Cave Bat", "Old Owl"};
    std::vector<BookShot> shots = {
        {"cover", -1, {}, monsters},
        {"band1", 1, {"Moss Slime", "1", "Forest", "Slow / Near", "It naps in damp moss.", "Red Fox"},
         {"Cave Bat", "Old Owl", "Fast / Near"}},
        {"band1next", 1, {"Cave Bat"}, {"It naps in damp moss.", "Red Fox", "Cave", "Fast / Far"}},
        {"band8", 8, {"Old Owl"}, {"It naps in damp moss.", "Red Fox", "Cave Bat", "Night"}},
    };
    for (int tab = 2; tab < kBookTabs - 1; ++tab)
        shots.insert(shots.end() - 1, {nullptr, tab, {}, monsters});
    std::vector<std::string> dumpNames;
    for (int tab = 2; tab < kBookTabs - 1; ++tab) dumpNames.push_back("band" + std::to_string(tab));
    size_t named = 0;
    const int tabArea = (fixture::kMonsterBookTabW - 4) * (fixture::kMonsterBookTabH - 4);
    for (BookShot& s : shots) {
        const std::string dump = s.dump ? s.dump : dumpNames[named++];
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (dump + ".png"), shot)) << dump;
        // Both pages light, so that the window's dark writing reads on them.
        for (const fixture::MonsterBookPage& p : fixture::kMonsterBookPages)
            EXPECT_GT(BookPixels(shot, p.x0, p.y0, p.x1, p.y1, fixture::kMonsterBookPageRgb), (p.x1 - p.x0) * (p.y1 - p.y0) / 3)
                << dump << ": a page is not light";
        for (int tab = 0; tab < kBookTabs; ++tab) {
            const int y = kBookTabY[tab];
            const uint32_t rgb = tab == s.chosen ? fixture::kMonsterBookTabChosenRgb : fixture::kMonsterBookTabRgb;
            EXPECT_GT(BookPixels(shot, 10, y + 2, 8 + fixture::kMonsterBookTabW - 2, y + fixture::kMonsterBookTabH - 2, rgb),
                      tabArea / 2)
                << dump << ": tab " << tab << (tab == s.chosen ? " is not drawn chosen" : " is drawn chosen");
        }
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, dump);
        const auto has = [&drawn](const char* t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
        for (const char* t : s.shown) EXPECT_TRUE(has(t)) << dump << ": no \"" << t << "\"";
        for (const char* t : s.hidden) EXPECT_FALSE(has(t)) << dump << ": \"" << t << "\" is written";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << dump << " draws \"" << t << "\"";
    }

    plat::image::Bitmap band1;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "band1.png", band1));
    // The slime whole in colour on the left page; of the fox only its two registered pieces (the
    // top middle and the middle left ninth of its picture), the rest grey.
    EXPECT_GT(BookPixels(band1, 78, 31, 78 + 196, 31 + 140, kSlimeRgb), 2000) << "the slime's picture";
    EXPECT_GT(BookPixels(band1, 314 + 66, 31, 314 + 130, 31 + 46, kFoxRgb), 100) << "the fox's second piece";
    EXPECT_GT(BookPixels(band1, 314, 31 + 47, 314 + 65, 31 + 93, kFoxRgb), 100) << "the fox's fourth piece";
    EXPECT_EQ(BookPixels(band1, 314 + 66, 31 + 47, 314 + 130, 31 + 93, kFoxRgb), 0) << "the fox's fifth piece is coloured";
    // The slime's name dark on its plate.
    EXPECT_GT(BookPixels(band1, 112, 176, 264, 193, kBookTextRgb), 20) << "the slime's name does not read on its page";
}

}  // namespace
