// The built client, headless on the sample data against the local servers: on the way onto the
// second field the servers announce that the events run, and the notice box slides down from
// the top edge with it. The dark band a newcomer sees at the top centre on arrival is that box on
// its way: it comes down whole (its frame's top and bottom rows, its title in its band), between
// the status panel and the minimap, and no placeholder text is drawn beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleOverlaySprites.h"

namespace {

// The 1024 pixel wide screen takes the wider frame, centred; the box is 60 pixels tall.
constexpr int kNoticeRunBoxW = fixture::kSampleNoticeBoxW[1], kNoticeRunBoxH = fixture::kSampleNoticeBoxH;
constexpr int kNoticeRunBoxX = (1024 - kNoticeRunBoxW) / 2;
constexpr uint32_t kNoticeRunEdgeRgb = 0x6A84A8, kNoticeRunTitleRgb = 0xFFE0A0;

TEST(SampleSecondFieldNoticeRun, TheBandAtTheTopOnArrivalIsTheNoticeBoxWhichComesDownWhole) {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + "+10 hold 40 208\n+300ms release 40 208\n";
    // The war's logo says the second field is up; the box is down once its bottom edge stands on
    // the screen's row 59.
    s += "pixel 512 384 5a348c dump arrived\n";
    s += fixture::PixelTrigger(kNoticeRunBoxX + kNoticeRunBoxW / 2, kNoticeRunBoxH - 1, kNoticeRunEdgeRgb) + "dump notice_down\n";
    s += "+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenoticebox", s, &run));
    // The announcement it brings is copied into the chat as it comes.
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "notice_down");
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "The local servers' events are running."), drawn.end());

    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "notice_down.png", bmp));
    // Its frame's top and bottom rows run across its whole width.
    const int inner = kNoticeRunBoxW - 8;
    EXPECT_GT(fixture::CountNearRgb(bmp, kNoticeRunBoxX + 4, 0, kNoticeRunBoxX + kNoticeRunBoxW - 4, 1, kNoticeRunEdgeRgb), inner * 9 / 10) << "the box's top edge";
    EXPECT_GT(fixture::CountNearRgb(bmp, kNoticeRunBoxX + 4, kNoticeRunBoxH - 1, kNoticeRunBoxX + kNoticeRunBoxW - 4, kNoticeRunBoxH, kNoticeRunEdgeRgb), inner * 9 / 10)
        << "the box's bottom edge";
    // Its band above the text area names it.
    EXPECT_GT(fixture::CountNearRgb(bmp, kNoticeRunBoxX, 1, kNoticeRunBoxX + kNoticeRunBoxW, fixture::kSampleNoticeBackTop, kNoticeRunTitleRgb), 30)
        << "the box's title";
    for (const char* dump : {"arrived", "notice_down"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

}  // namespace
