// The built client, headless on the sample data against the local servers: the messenger's
// letter page (F, then the Letters tab) shows where a letter is written: the "To" label beside a
// framed recipient field around the recipient's edit box, and the framed letter sheet around
// the text's edit box, as the write tab's chosen picture draws them under the page's controls.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen, its Letters tab and a tab's chosen look.
constexpr int kLetterWindowX = 287, kLetterWindowY = 195;
constexpr int kLettersTabX = 128, kTabY = 28, kTabW = 60;
constexpr uint32_t kLetterChosenTabRgb = 0x4A6A98;

std::string LetterPageScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    const std::string tab =
        std::to_string(kLetterWindowX + kLettersTabX + kTabW / 2) + " " + std::to_string(kLetterWindowY + kTabY + 11);
    s += fixture::SettledClickScript(tab);
    s += fixture::PixelTrigger(kLetterWindowX + kLettersTabX + 3, kLetterWindowY + kTabY + 11, kLetterChosenTabRgb) +
         "move 1 1\n+10 dump letters\n+0 dump last\n";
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

TEST(SampleLetterPageRun, TheWritingPageFramesTheRecipientAndTheLetterAndLabelsTheRecipient) {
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
}

}  // namespace
