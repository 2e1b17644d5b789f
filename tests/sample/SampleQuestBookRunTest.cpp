// The built client, headless on the sample data against the local servers: the elder's quest
// taken ("Gladly"), the quest book of the quest key (Q) lists it on its "Doing" tab, under the
// region group its record names, by the bracketed part of its name with its level. The book's
// other tabs show what they hold without it and without placeholder texts, and the book closes
// with its close button and with Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The book's tabs and rows on the 1024 x 768 screen (the book at 240, 100).
struct BookTab {
    const char* name;
    int x;  // the middle of its tab, at y 143
};
constexpr BookTab kBookTabs[] = {{"done", 439}, {"letters", 515}, {"all", 287}};
constexpr int kBookTabY = 143;
constexpr char kDoingTabAt[] = "363 143";
// The third row of the tree: on the "Doing" tab the group of the second region (the elder's
// quest's record names it), after the tab's own header and the first region's group.
constexpr char kSecondRegionRowAt[] = "300 224";
constexpr char kCloseAt[] = "878 114";
// The elder's quest as the book lists it: its level, then its name without the brackets.
constexpr char kTakenQuestRow[] = "[1] First steps";
// Both in-progress quests of the entry sit under the first region's group.
constexpr char kFirstRegionCount[] = "[2]";

// The quest book's title band settled: it has come up whole and takes Escape.
std::string SettledBandQuestBookRun() {
    const fixture::SampleWindowBand& b = fixture::kSampleQuestsBand;
    return fixture::StillTrigger(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}
std::string ClickQuestBookRun(const char* at) {
    return fixture::SettledTrigger(at) + "move " + at + "\n" + fixture::SettledTrigger(at) + "click " + at + "\n";
}

bool DrawsQuestBookRun(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

std::string QuestBookScript() {
    const fixture::WindowMark band = fixture::kSampleQuestsBand.Mark();
    const std::string up = fixture::PixelTrigger(band.x, band.y, band.openRgb),
                      gone = fixture::PixelTrigger(band.x, band.y, band.closedRgb);
    // West to the elder, her talk, her quest's offer, taken.
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 440 427\n" + fixture::SettledTrigger("440 427") + "click 440 427\n";
    s += "drawn \"Gladly\" move 430 252\n" + fixture::SettledTrigger("430 252") + "click 430 252\ngone \"Welcome, Alder.\" move 1 1\n";
    // The book, its "Doing" tab, the second region's group opened.
    s += fixture::HotKeyScript("81 16") + up + "move 1 1\n+2 dump book\n" + ClickQuestBookRun(kDoingTabAt);
    s += std::string("drawn \"") + kFirstRegionCount + "\" move 1 1\n" + ClickQuestBookRun(kSecondRegionRowAt);
    s += std::string("drawn \"") + kTakenQuestRow + "\" move 1 1\n+2 dump doing\n";
    // Each other tab, until the quest's row has gone.
    for (const BookTab& t : kBookTabs) {
        const std::string at = std::to_string(t.x) + " " + std::to_string(kBookTabY);
        s += ClickQuestBookRun(at.c_str()) + "gone \"" + kTakenQuestRow + "\" move 1 1\n+10 dump " + t.name + "\n";
    }
    // The close button, then the key again and Escape.
    s += ClickQuestBookRun(kCloseAt) + gone + "move 1 1\n+2 dump closed\n";
    s += fixture::HotKeyScript("81 16") + up + "move 1 1\n+2 dump again\n" +
         SettledBandQuestBookRun() + "hold 27 1\n+100ms release 27 1\n";
    s += gone + "move 1 1\n+2 dump escaped\n+0 dump last\n";
    return s;
}

TEST(SampleQuestBookRun, TheTakenQuestIsListedUnderDoingAndTheBookCloses) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequestbook", QuestBookScript(), &run));
    EXPECT_NE(run.served.find("quest 1 taken"), std::string::npos) << run.served;
    const std::vector<std::string> doing = fixture::DrawnTexts(run.dumps, "doing");
    for (const char* t : {kTakenQuestRow, "Quests", "Green Vale", "Windy Hill", kFirstRegionCount, "[1]"})
        EXPECT_TRUE(DrawsQuestBookRun(doing, t)) << "the Doing tab draws \"" << t << "\"";
    for (const char* name : {"book", "doing", "done", "letters", "all", "again"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    // The title band: up while the book is, gone after the close button and after Escape.
    const fixture::SampleWindowBand& b = fixture::kSampleQuestsBand;
    for (const char* name : {"doing", "done", "letters", "all", "again", "closed", "escaped"}) {
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(name) + ".png"), bmp)) << name;
        const int band = fixture::CountNearRgb(bmp, b.x0, b.y0, b.x1, b.y1, 0x2C4060);
        if (std::string(name) == "closed" || std::string(name) == "escaped")
            EXPECT_LT(band, b.Area() / 4) << name << ": the book is gone";
        else
            EXPECT_GT(band, b.Area() / 2) << name << ": the book is up";
    }
}

}  // namespace
