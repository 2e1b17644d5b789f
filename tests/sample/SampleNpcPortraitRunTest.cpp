// The built client, headless on the sample data against the local servers: the elder's talk
// shows her in its portrait frame, on the frame's light backdrop, left of her words; the frame
// was a green square of four pixels, and she was nowhere in her own talk.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleScenery.h"
#include "support/SampleWorldSprites.h"

namespace {

// The talk's place at 1024 x 768 (its window centred, 50 pixels above the middle) and the
// portrait's within it: centred on (60, 225 - 112).
constexpr int kTalkX = 272, kTalkY = 165;
constexpr int kPortraitX0 = kTalkX + 60 - fixture::kPortraitFrameW / 2, kPortraitY0 = kTalkY + 225 - 112 - fixture::kPortraitFrameH / 2;
constexpr int kPortraitX1 = kPortraitX0 + fixture::kPortraitFrameW, kPortraitY1 = kPortraitY0 + fixture::kPortraitFrameH;

TEST(SampleNpcPortraitRun, TheEldersTalkShowsHerInItsPortraitFrame) {
    const std::string script = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder()) +
                               "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 1 1\n+2 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpcportrait", script, &run));
    plat::image::Bitmap shown;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", shown));
    // The border runs round the frame: its left and right edges alone are two columns of its height.
    EXPECT_GT(fixture::CountNearRgb(shown, kPortraitX0, kPortraitY0, kPortraitX1, kPortraitY1, fixture::kPortraitBorderRgb),
              2 * fixture::kPortraitFrameH);
    // The light backdrop (frame 1, the NPC's mask) is drawn, top and foot.
    EXPECT_GT(fixture::CountNearRgb(shown, kPortraitX0, kPortraitY0, kPortraitX1, kPortraitY0 + 20, fixture::kPortraitBackdropTopRgb), 100);
    EXPECT_GT(fixture::CountNearRgb(shown, kPortraitX0, kPortraitY1 - 20, kPortraitX1, kPortraitY1, fixture::kPortraitBackdropFootRgb), 100);
    // She stands in it: her robe's green inside the frame, where nothing else of the talk is green.
    EXPECT_GT(fixture::CountNearRgb(shown, kPortraitX0, kPortraitY0, kPortraitX1, kPortraitY1, fixture::kSampleElderRobeRgb), 50);
}

}  // namespace
