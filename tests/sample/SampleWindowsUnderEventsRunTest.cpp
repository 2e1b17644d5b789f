// The built client, headless on the sample data against the local servers: the elder's windows
// stay usable once the sample's events run. Her looks, Old Tower, parcel and ranking windows are
// opened on the quiet first field, and again after the player has been on the second field
// (where the war day opens and the gt event starts counting) and the gt event has opened for
// sign-ups, its icon up. Each window's title band, its first row and its middle (where the
// events' banners stand) show the same pixels both times: nothing of the events lies over them.
// The quest helper is open at the screen's right edge all the while; the bag the parcel window
// opens beside it shows its band whole, clear of the helper and of the war day's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

struct UnderEventsRect {
    int x0, y0, x1, y1;
};

// The bag's band as it stands beside the parcel window, left of it, top to top: its part from
// the left edge to its equipment-view tabs, which holds the title.
constexpr UnderEventsRect kBagBesideParcel{53, 230, 151, 251};

struct UnderEventsWindow {
    const char* name;
    int x, y;          // the option's caption in her talk
    const char* wait;  // what only the opened window draws
    int escapes;       // the window, and the bag the parcel window opens beside it
    std::vector<UnderEventsRect> rects;  // its band with its tabs, its first row, its middle
};

const std::vector<UnderEventsWindow>& UnderEventsWindows() {
    static const std::vector<UnderEventsWindow> windows = {
        {"looks", 467, 382, "drawn \"Try a look on first.\"", 1, {{312, 139, 712, 190}, {312, 272, 712, 328}}},
        {"tower", 472, 367, "pixel 470 197 FFE0A0", 1, {{262, 189, 762, 240}, {262, 272, 762, 328}}},
        // The parcel window with the bag on its left: the bag's band too.
        {"parcel", 453, 397, "pixel 473 237 FFE0A0", 2, {{352, 229, 672, 280}, {352, 280, 672, 328}, kBagBesideParcel}},
        // The rewards' first row: its points, the short blade's picture and its name.
        {"ranking", 462, 412, "drawn \"Short blade X 3\"", 1,
         {{250, 150, 680, 215}, {355, 296, 670, 332}, {250, 272, 680, 328}}},
    };
    return windows;
}

// Her talk with Space, each window opened from it, dumped as NAME_SUFFIX and closed again.
std::string OpenEachUnderEvents(const std::string& suffix) {
    std::string s;
    for (const UnderEventsWindow& w : UnderEventsWindows()) {
        const std::string at = std::to_string(w.x) + " " + std::to_string(w.y);
        s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move " + at + "\n+10 click " + at + "\n";
        s += std::string(w.wait) + " move 1 1\n+2 dump " + w.name + "_" + suffix + "\n";
        for (int i = 0; i < w.escapes; ++i) s += "+10 hold 27 1\n+100ms release 27 1\n+600ms move 1 1\n";
    }
    return s;
}

// The gt event's sign-up icon in its four looks, right of the screen's centre at the top.
constexpr UnderEventsRect kGtIcon{600, 70, 690, 130};
int GtIconPixelsUnderEvents(const plat::image::Bitmap& bmp) {
    int n = 0;
    for (uint32_t rgb : {0x2E7D32u, 0x318736u, 0x35913Au, 0x399B3Eu}) n += fixture::CountNearRgb(bmp, kGtIcon.x0, kGtIcon.y0, kGtIcon.x1, kGtIcon.y1, rgb);
    return n;
}

// The sample windows' band colour.
constexpr uint32_t kBagBandUnderEvents = 0x2C4060;

std::string UnderEventsScript() {
    // West to the elder; her windows on the quiet field.
    // The quest helper opened first: it hangs under the minimap at the screen's right edge.
    std::string s = fixture::InTheWorldScript() + fixture::SettledClickScript("1013 192") + "+10 move 1 1\n+2 dump helper\n";
    s += fixture::WalkWestScript(fixture::BesideTheElder()) + OpenEachUnderEvents("quiet");
    // East to the stone arch and through it: the war day's logo shows the arrival on the second field.
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    s += "pixel 512 384 5a348c dump onwards\n";
    // Back through the second field's west arch to the first field's east end, then west to the
    // elder again.
    s += fixture::WalkWestScript(fixture::AtTheWestEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    s += "drawn \"Green Vale\" move 1 1\n" + fixture::WalkWestScript(fixture::BesideTheElder());
    // Her windows again once the gt event has opened for sign-ups.
    s += "pixel 616 84 2e7d32 dump signup\n" + OpenEachUnderEvents("events") + "+0 dump last\n";
    return s;
}

TEST(SampleWindowsUnderEventsRun, NoEventOfTheSecondFieldLiesOverTheEldersWindows) {
    fixture::SampleLocalRunResult run;
    // The gt event's sign-ups open ten seconds after the first arrival on the second field rather
    // than the newcomer's half minute: the windows only need its icon up, whenever it came.
    ASSERT_NO_FATAL_FAILURE(
        fixture::RunOnSampleLocalServers("vdsampleunderevents", UnderEventsScript(), &run, {"--gt-open-steps", "200"}));
    {
        // The quest helper opened: its list stands under its band where the folded form ended.
        plat::image::Bitmap entered, helper;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", entered));
        ASSERT_TRUE(fixture::ReadPng(run.dumps / "helper.png", helper));
        int changed = 0;
        for (int y = 215; y < 320; ++y)
            for (int x = 800; x < 1018; ++x) changed += (entered.At(x, y) & 0xFFFFFF) != (helper.At(x, y) & 0xFFFFFF) ? 1 : 0;
        EXPECT_GT(changed, 218 * 105 / 2) << "the quest helper is open";
    }
    EXPECT_NE(run.served.find("gt state 1 sent"), std::string::npos) << run.served;
    for (const UnderEventsWindow& w : UnderEventsWindows()) {
        const std::string name = w.name;
        plat::image::Bitmap quiet, events;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_quiet.png"), quiet));
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_events.png"), events));
        // The events run while the window is up: the gt event's icon stands beside it.
        EXPECT_EQ(GtIconPixelsUnderEvents(quiet), 0) << name;
        EXPECT_GT(GtIconPixelsUnderEvents(events), 100) << name << ": the gt event's icon is up";
        EXPECT_GT(fixture::CountNearRgb(events, w.rects[0].x0, w.rects[0].y0, w.rects[0].x1, w.rects[0].y0 + 24,
                                        fixture::kWindowTitleRgb),
                  20)
            << name << "'s title in its band";
        for (const UnderEventsRect& r : w.rects) {
            int changed = 0;
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) changed += (quiet.At(x, y) & 0xFFFFFF) != (events.At(x, y) & 0xFFFFFF) ? 1 : 0;
            EXPECT_EQ(changed, 0) << name << ": something lies over (" << r.x0 << ", " << r.y0 << ") - (" << r.x1 << ", "
                                  << r.y1 << ")";
        }
        if (name == "parcel") {
            // The bag's band is drawn whole, its title in it: the open quest helper at the
            // screen's right edge and the war day's icon lie clear of it.
            const UnderEventsRect& b = kBagBesideParcel;
            for (const auto* bmp : {&quiet, &events}) {
                EXPECT_GT(fixture::CountNearRgb(*bmp, b.x0, b.y0, b.x1, b.y1, kBagBandUnderEvents), (b.x1 - b.x0) * (b.y1 - b.y0) * 7 / 10)
                    << "the bag's band";
                EXPECT_GT(fixture::CountNearRgb(*bmp, b.x0, b.y0, b.x1, b.y1, fixture::kWindowTitleRgb), 20) << "the bag's title";
            }
        }
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name + "_events")))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    }
}

}  // namespace
