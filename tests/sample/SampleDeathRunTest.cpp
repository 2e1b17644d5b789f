// The built client, headless on the sample data against the local servers: "die" said in the
// chat kills the sample character (the local field server's death message), the client reports
// the death, lays the player down on the ground and opens the revival menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The sample character's dress as the world draws it, and the title band of the sample's
// window grounds (the revival menu's among them).
constexpr uint32_t kDressRgb = 0x731C18, kBandRgbDeathRun = 0x2C4060;

struct FigureBoxDeathRun {
    int w = 0, h = 0, pixels = 0;
};

// The bounding box of the dress's pixels about the place the player enters at (the middle of
// the screen) and slides to when it falls.
FigureBoxDeathRun DressBox(const plat::image::Bitmap& bmp) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1, n = 0;
    for (int y = 500; y < 650 && y < bmp.h; ++y)
        for (int x = 420; x < 700 && x < bmp.w; ++x)
            if (fixture::NearRgb(bmp.At(x, y), kDressRgb)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                ++n;
            }
    return n ? FigureBoxDeathRun{x1 - x0 + 1, y1 - y0 + 1, n} : FigureBoxDeathRun{};
}

TEST(SampleDeathRun, DieInTheChatLaysThePlayerDownAndOpensTheRevivalMenu) {
    const std::string s = fixture::InTheWorldScript() + fixture::SayScript("die") + "+1500ms dump fallen\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampledeath", s, &run));
    EXPECT_NE(run.served.find("the local player dies"), std::string::npos) << run.served;
    // The death is reported: request 229 of the ordinary death, request 71 of the lying down.
    EXPECT_NE(run.served.find("field request 229 "), std::string::npos) << run.served;
    EXPECT_NE(run.served.find("field request 71 "), std::string::npos) << run.served;

    plat::image::Bitmap standing, fallen;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", standing));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "fallen.png", fallen));
    const FigureBoxDeathRun up = DressBox(standing), down = DressBox(fallen);
    ASSERT_GT(up.pixels, 50) << "the player stands in the world";
    ASSERT_GT(down.pixels, 50) << "the player is still drawn";
    EXPECT_GT(up.h, up.w) << "standing";
    EXPECT_GT(down.w, down.h) << "lying on the ground";
    const int bandBefore = fixture::CountNearRgb(standing, 0, 0, standing.w, standing.h, kBandRgbDeathRun);
    const int bandAfter = fixture::CountNearRgb(fallen, 0, 0, fallen.w, fallen.h, kBandRgbDeathRun);
    EXPECT_GT(bandAfter, bandBefore + 2000) << "the revival menu is up on its titled ground";
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "fallen")))
        ADD_FAILURE() << "the revival menu draws \"" << t << "\"";
}

}  // namespace
