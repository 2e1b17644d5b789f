// The built client, headless on the sample data against the local servers: the messenger's
// letter page (F, then the Letters tab) shows where a letter is written: the "To" label beside a
// framed recipient field around the recipient's edit box, and the framed letter sheet around
// the text's edit box, as the write tab's chosen picture draws them under the page's controls.
// Its received and sent boxes frame their list where the list stands and list the sample's
// letters, each date clear of the name beside it.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerActions.h"
#include "support/SampleMessengerPageArt.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen, its Letters tab and a tab's chosen look.
constexpr int kLetterWindowX = 287, kLetterWindowY = 195;
constexpr int kLettersTabX = 128, kTabY = 28, kTabW = 60;
constexpr uint32_t kLetterChosenTabRgb = 0x4A6A98;
// The received and sent tabs (80 x 22) and the place both boxes' lists take: their rows' texts
// start a margin in, the sender's column a date's column (83) after the date.
constexpr int kReceivedTabX = 101, kSentTabX = 185, kBoxTabY = 57;
constexpr int kLetterListX = 198, kLetterListY = 105, kLetterListW = 232, kLetterListH = 217;
constexpr int kListMargin = 10, kListRowH = 22, kDateColumnW = 83;
// The date every sample letter carries, as the list writes it.
constexpr const char* kSampleLetterDate = "270101-12:00";

std::string BoxTabAt(int tabX) {
    return std::to_string(kLetterWindowX + tabX + 40) + " " + std::to_string(kLetterWindowY + kBoxTabY + 11);
}

std::string LetterPageScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    const std::string tab =
        std::to_string(kLetterWindowX + kLettersTabX + kTabW / 2) + " " + std::to_string(kLetterWindowY + kTabY + 11);
    s += fixture::SettledClickScript(tab);
    s += fixture::PixelTrigger(kLetterWindowX + kLettersTabX + 3, kLetterWindowY + kTabY + 11, kLetterChosenTabRgb) +
         "move 1 1\n+10 dump letters\n";
    // The received box: its list asked for, answered and drawn, the list still for a frame.
    const std::string still = fixture::StillTrigger(kLetterWindowX + kLetterListX, kLetterWindowY + kLetterListY,
                                                    kLetterListW, kLetterListH);
    s += fixture::SettledClickScript(BoxTabAt(kReceivedTabX));
    s += std::string("drawn \"") + fixture::kSampleLongestSender + "\" move 1 1\n" + still + "dump received\n";
    // The sent box: its tab chosen (the received list hidden with it), its letter's date drawn,
    // the list still for a frame.
    s += fixture::SettledClickScript(BoxTabAt(kSentTabX));
    s += fixture::PixelTrigger(kLetterWindowX + kSentTabX + 3, kLetterWindowY + kBoxTabY + 11, kLetterChosenTabRgb) +
         "move 1 1\ndrawn \"" + kSampleLetterDate + "\" move 1 1\n" + still + "dump sent\n+0 dump last\n";
    return s;
}

// The pixels of a box's edge on the screen that show the edge's colour, and how many it has.
int EdgeShown(const plat::image::Bitmap& bmp, const fixture::LetterPageBox& b) {
    const int x0 = kLetterWindowX + b.x0, y0 = kLetterWindowY + b.y0;
    const int x1 = kLetterWindowX + b.x1 - 1, y1 = kLetterWindowY + b.y1 - 1;
    const uint32_t rgb = fixture::kLetterEdgeRgb;
    return fixture::CountNearRgb(bmp, x0, y0, x1 + 1, y0 + 1, rgb) + fixture::CountNearRgb(bmp, x0, y1, x1 + 1, y1 + 1, rgb) +
           fixture::CountNearRgb(bmp, x0, y0 + 1, x0 + 1, y1, rgb) + fixture::CountNearRgb(bmp, x1, y0 + 1, x1 + 1, y1, rgb);
}
int EdgeLength(const fixture::LetterPageBox& b) { return 2 * (b.x1 - b.x0) + 2 * (b.y1 - b.y0) - 4; }

// The pixels of [x0, x1) x [y0, y1) that are not the ground's colour: something is drawn there.
int DrawnOver(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, uint32_t ground) {
    return (x1 - x0) * (y1 - y0) - fixture::CountNearRgb(bmp, x0, y0, x1, y1, ground);
}

TEST(SampleLetterPageRun, TheWritingPageFramesItsFieldsAndEachBoxItsListWithEachDateClearOfItsSender) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleletterpage", LetterPageScript(), &run));
    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "letters.png", bmp));
    const struct {
        const char* what;
        const fixture::LetterPageBox& box;
    } boxes[] = {{"recipient field", fixture::kLetterRecipientField}, {"letter sheet", fixture::kLetterSheet}};
    for (const auto& b : boxes) {
        EXPECT_EQ(EdgeShown(bmp, b.box), EdgeLength(b.box)) << "the " << b.what << " has no whole frame";
        const int x0 = kLetterWindowX + b.box.x0 + 1, y0 = kLetterWindowY + b.box.y0 + 1;
        const int x1 = kLetterWindowX + b.box.x1 - 1, y1 = kLetterWindowY + b.box.y1 - 1;
        // The inside is the field's ground, the caret of the focused recipient aside.
        EXPECT_GT(fixture::CountNearRgb(bmp, x0, y0, x1, y1, fixture::kLetterFieldRgb), (x1 - x0) * (y1 - y0) * 9 / 10)
            << "the " << b.what;
    }
    // The label stands left of the recipient field, on the row its name is typed on.
    const int lx0 = kLetterWindowX + fixture::kLetterToLabelX, ly0 = kLetterWindowY + fixture::kLetterRecipientField.y0;
    EXPECT_GT(fixture::CountNearRgb(bmp, lx0, ly0, kLetterWindowX + fixture::kLetterRecipientField.x0, ly0 + 20,
                                    fixture::kLetterLabelRgb),
              10)
        << "the recipient field has no label";

    // Each box's list in a frame whose edge runs round the list's own place, and its letters: the
    // received box the sample's three, the last from a sender of all 20 bytes, the sent box the
    // one the player wrote. In each row the columns just left of the name's place show the list's
    // ground alone (the date ends before the name begins), with the date left of them and the
    // name right.
    const fixture::LetterPageBox list = {kLetterListX, kLetterListY, kLetterListX + kLetterListW,
                                         kLetterListY + kLetterListH};
    // The rows are looked at inside the frame, below its top edge.
    const int x0 = kLetterWindowX + kLetterListX + kListMargin, top = kLetterWindowY + kLetterListY + 1;
    const int nameX = x0 + kDateColumnW, gap = 4;
    const struct {
        const char* name;
        int letters;
    } letterBoxes[] = {{"received", 3}, {"sent", 1}};
    for (const auto& b : letterBoxes) {
        plat::image::Bitmap page;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(b.name) + ".png"), page));
        EXPECT_EQ(EdgeShown(page, list), EdgeLength(list)) << "the " << b.name << " box's list has no frame of its own";
        const uint32_t ground = page.At(nameX - gap, top + 6 * kListRowH) & 0xFFFFFF;  // below the letters
        for (int row = 0; row < b.letters; ++row) {
            const int y0 = top + row * kListRowH, y1 = y0 + kListRowH;
            EXPECT_GT(DrawnOver(page, x0, y0, nameX - gap, y1, ground), 40) << b.name << " row " << row << " shows no date";
            EXPECT_EQ(DrawnOver(page, nameX - gap, y0, nameX, y1, ground), 0)
                << b.name << " row " << row << ": the date runs into the name";
            EXPECT_GT(DrawnOver(page, nameX, y0, nameX + 40, y1, ground), 40) << b.name << " row " << row << " shows no name";
        }
    }
}

}  // namespace
