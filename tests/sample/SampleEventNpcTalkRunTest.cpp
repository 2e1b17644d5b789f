// The built client, headless on the sample data against the local servers: Tilda, the festival
// NPC west of the elder. Her talk's two answers open what they say (the festival window on its
// attendance page with the days' rewards, and her exchange beside the bag, with its goods), each
// on its titled ground, in the sample's words, and Escape closes each with the talk gone too. So
// does the guard's at the field's west end: his warehouse beside the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleHotKeyWindowArt.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

// Her talk's answers, where they stand on the 1024 x 768 screen.
constexpr char kAttendanceAnswer[] = "Festival attendance";
constexpr char kExchangeAnswer[] = "Event exchange";
constexpr char kExchangeTitle[] = "Festival exchange";
constexpr char kAttendanceAt[] = "470 247";
// The guard's one answer and the warehouse's line of its first page.
constexpr char kWarehouseAnswer[] = "Warehouse";
constexpr char kWarehouseTimeLine[] = "No time limit";
constexpr char kWarehouseAt[] = "430 246";
constexpr char kWarehouseCloseAt[] = "488 165";
constexpr char kExchangeAt[] = "460 262";

struct EventNpcBand {
    int x0, y0, x1, y1;
};
// The title bands of the festival window (900 x 620, centred 50 pixels above the middle) and of
// her exchange (beside the bag), and of the guard's warehouse (beside the bag).
constexpr EventNpcBand kFestivalBand{62, 24, 962, 48}, kExchangeBand{300, 150, 636, 174},
    kWarehouseBand{300, 150, 300 + fixture::kWarehouseW, 174};

int TitlePixelsEventNpcTalkRun(const plat::image::Bitmap& bmp, const EventNpcBand& b) {
    return fixture::CountNearRgb(bmp, b.x0, b.y0, b.x1, b.y1, fixture::kWindowTitleRgb);
}

bool DrawsEventNpcTalkRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string EventNpcTalkScript() {
    // Escape once the window it closes shows its title band settled (two frames alike there), or
    // right behind the step that saw what the Escape before closed go.
    const auto escapeBand = [](const EventNpcBand& b) {
        return fixture::StillTrigger(b.x0 + 40, b.y0 + 4, 80, 16) + "hold 27 1\n+100ms release 27 1\n";
    };
    const std::string escape = "+0 hold 27 1\n+100ms release 27 1\n";
    // An answer or a button clicked once the screen around it has settled with the pointer on it.
    const auto click = [](const char* at) { return fixture::SettledTrigger(at) + "click " + at + "\n"; };
    // West past the elder to Tilda, and her talk with Space.
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTilda());
    s += std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kAttendanceAnswer + "\" move " + kAttendanceAt +
         "\n" + click(kAttendanceAt);
    // The festival window is up once its title band is drawn left of its title.
    s += fixture::PixelTrigger(150, 36, 0x2C4060) + "move 1 1\n+2 dump attendance\n";
    s += escapeBand(kFestivalBand) + "gone \"X1\" move 1 1\n+2 dump attendance_closed\n+2 dump attendance_after\n";
    s += std::string("+0 hold 32 57\n+100ms release 32 57\ndrawn \"") + kExchangeAnswer + "\" move " + kExchangeAt + "\n" +
         click(kExchangeAt);
    s += std::string("drawn \"") + kExchangeTitle + "\" move 1 1\n+2 dump exchange\n";
    // The exchange first, then the bag beside it (its purse).
    s += escapeBand(kExchangeBand) + "gone \"" + kExchangeTitle + "\" move 1 1\n" + escape + "gone \"12,500\" move 1 1\n";
    s += "+2 dump exchange_closed\n+2 dump exchange_after\n";
    // On west to the guard at the field's west end: his answer opens the warehouse beside the
    // bag; Escape closes the warehouse, then the bag.
    s += fixture::WalkWestScript(fixture::BesideTheFirstFieldsGuard()) + "+10 hold 32 57\n+100ms release 32 57\ndrawn \"" +
         kWarehouseAnswer + "\" move " + kWarehouseAt + "\n" + click(kWarehouseAt);
    s += std::string("drawn \"") + kWarehouseTimeLine + "\" move 1 1\n+2 dump warehouse\n";
    s += escapeBand(kWarehouseBand) + "gone \"" + kWarehouseTimeLine + "\" move 1 1\n" + escape + "gone \"12,500\" move 1 1\n";
    s += "+2 dump warehouse_closed\n+2 dump warehouse_after\n";
    // Again, closed by its own close button this time; the bag beside it stays.
    s += std::string("+0 hold 32 57\n+100ms release 32 57\ndrawn \"") + kWarehouseAnswer + "\" move " + kWarehouseAt + "\n" +
         click(kWarehouseAt);
    s += std::string("drawn \"") + kWarehouseTimeLine + "\" move " + kWarehouseCloseAt + "\n" + click(kWarehouseCloseAt);
    s += std::string("gone \"") + kWarehouseTimeLine + "\" move 1 1\n+2 dump warehouse_x\n+2 dump warehouse_x_after\n";
    s += escape + "gone \"12,500\" move 1 1\n+0 dump last\n";
    return s;
}

TEST(SampleEventNpcTalkRun, EachAnswerOfTheFestivalNpcOpensItsTitledWindowAndClosesWithEscape) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleeventnpc", EventNpcTalkScript(), &run));
    for (const char* name : {"attendance", "attendance_after", "exchange", "exchange_after", "warehouse", "warehouse_after"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    const struct {
        const char* name;
        EventNpcBand band;
        std::vector<const char*> marks;  // texts only the window draws
    } windows[] = {
        {"attendance", kFestivalBand, {"X1"}},
        {"exchange", kExchangeBand, {kExchangeTitle, "Short blade", "Red potion"}},
        {"warehouse", kWarehouseBand, {kWarehouseTimeLine}},
    };
    for (const auto& w : windows) {
        const std::string name = w.name;
        plat::image::Bitmap shown, closed;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), shown)) << name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_after.png"), closed)) << name;
        EXPECT_GT(TitlePixelsEventNpcTalkRun(shown, w.band), 20) << name << " opens on its titled ground";
        EXPECT_EQ(TitlePixelsEventNpcTalkRun(closed, w.band), 0) << name << " closes with Escape";
        const std::vector<std::string> open = fixture::DrawnTexts(run.dumps, name),
                                       after = fixture::DrawnTexts(run.dumps, name + "_after");
        for (const char* mark : w.marks) {
            EXPECT_TRUE(DrawsEventNpcTalkRun(open, mark)) << name << " shows " << mark;
            EXPECT_FALSE(DrawsEventNpcTalkRun(after, mark)) << name << " closes with Escape";
        }
        EXPECT_FALSE(DrawsEventNpcTalkRun(after, kAttendanceAnswer)) << name << ": the talk is gone too";
        EXPECT_FALSE(DrawsEventNpcTalkRun(after, kWarehouseAnswer)) << name << ": the talk is gone too";
    }
    plat::image::Bitmap closed;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "warehouse_x_after.png", closed));
    EXPECT_EQ(TitlePixelsEventNpcTalkRun(closed, kWarehouseBand), 0) << "the warehouse closes with its close button";
    EXPECT_FALSE(DrawsEventNpcTalkRun(fixture::DrawnTexts(run.dumps, "warehouse_x_after"), kWarehouseTimeLine));
}

}  // namespace
