// The built client, headless on the sample data against the local servers: the character window
// (S) as its buttons and values lay it out. Each stat row's plus-ten button (at x 155, the plus
// button at 178) shows its caption inside its own frame, and the labels of the rows whose
// values are drawn from x 64 end before them, with a clear gap; so does the PvP points' label on
// the fame row.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

// Where the window stands on the 1024 x 768 screen, the frame of the small buttons and the
// window's ground.
constexpr int kCharX = 100, kCharY = 40;
constexpr uint32_t kButtonFrameRgb = 0xD0D8E8, kCharGroundRgb = 0x1C2838;
// The rows whose values start at x 64: the four stats, attack, defence and rating.
constexpr int kValueRowTops[] = {235, 255, 275, 295, 318, 338, 358};
// The gap right of a label, before the column where its value's outline may stand.
constexpr int kLabelGap = 4;

std::string CharacterWindowScript() {
    return fixture::InTheWorldScript() +
           fixture::WindowScript("status", fixture::HotKeyScript("83 31"), fixture::kSampleStatusBand.Mark(), false) +
           "+0 dump last\n";
}

TEST(SampleCharacterWindowRun, ThePlusTenCaptionsStayInTheirButtonsAndTheLabelsEndBeforeTheirValues) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplecharwindow", CharacterWindowScript(), &run));
    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "status.png", bmp));
    for (int row = 0; row < 4; ++row) {
        const int x0 = kCharX + fixture::kPlusTenX, y0 = kCharY + 236 + 20 * row;
        const int x1 = x0 + fixture::kPlusTenW - 1, y1 = y0 + fixture::kStatButtonH - 1;
        // Both side columns of the button's frame stand whole: no caption runs over them, and the
        // button reaches up to the plus button beside it.
        const int sides = fixture::CountNearRgb(bmp, x0, y0, x0 + 1, y1 + 1, kButtonFrameRgb) +
                          fixture::CountNearRgb(bmp, x1, y0, x1 + 1, y1 + 1, kButtonFrameRgb);
        EXPECT_EQ(sides, 2 * fixture::kStatButtonH) << "the plus-ten button of row " << row << " cuts its caption";
        EXPECT_GT(fixture::CountNearRgb(bmp, x0 + 1, y0 + 1, x1, y1, 0xFFFFFF), 20) << "row " << row << " has no caption";
    }
    for (int top : kValueRowTops) {
        const int x0 = kCharX + fixture::kCharRowValueX - 1 - kLabelGap, y0 = kCharY + top;
        const int area = kLabelGap * 16;
        EXPECT_EQ(fixture::CountNearRgb(bmp, x0, y0, x0 + kLabelGap, y0 + 16, kCharGroundRgb), area)
            << "the label of the row at " << top << " runs into its value";
    }
    // The fame row's second number, the PvP points, has its label before it, and the ground
    // right of the label is clear up to where the points are drawn.
    const int pvpGapX = kCharX + fixture::kCharPvpLabelRight, fameY = kCharY + fixture::kCharFameY;
    EXPECT_EQ(fixture::CountNearRgb(bmp, pvpGapX, fameY, pvpGapX + kLabelGap, fameY + 16, kCharGroundRgb), kLabelGap * 16)
        << "the PvP label runs into the points";
    EXPECT_LT(fixture::CountNearRgb(bmp, pvpGapX - 24, fameY, pvpGapX, fameY + 16, kCharGroundRgb), 24 * 16 - 20)
        << "no label before the PvP points";
}

}  // namespace
