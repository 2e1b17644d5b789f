// The built client, headless on the sample data, goes into the sample mall against loopback
// servers of the test's own: it logs in, enters the first field standing in the mall's portal,
// and Down takes it to the cash shop's map, where the shop covers the screen but for its try-on
// window; the limited-item icon opens the golden limited-edition window.
#include <gtest/gtest.h>


#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleCashShopArt.h"
#include "support/SampleWorld.h"
#include "support/SampleClientRun.h"

namespace {

using namespace std::chrono_literals;

// The player enters the first field inside the mall's portal.
constexpr int16_t kEnterX = fixture::kSampleMallPortalLeft + 40, kEnterY = 640;
// The limited-item icon, centred at the shop's origin (112, 84) + (590, 140).
constexpr int kIconX = 112 + 590, kIconY = 84 + 140;

std::string Script() {
    std::string s = fixture::EnterWorldScript();
    // In the world, in the portal: Down (VK 40, DirectInput 0xD0) held a moment.
    // The player's shirt in the portal, 28 rows above the ground: the fade is over.
    s += fixture::PixelTrigger(511, fixture::kSampleFieldGroundScreenY - 28, 0xC63031) + "dump field\n";
    s += "+1 hold 40 208\n";
    s += "+20 release 40 208\n";
    s += "pixel 700 220 e7b631 dump mall\n";  // the shop's gold button
    // The sale window the opening may have shown is closed first (its close button), then the
    // icon opens it.
    s += "+1 move " + std::to_string(112 + 160 + 196 + 28) + " " + std::to_string(84 + 70 + 453 + 10) + "\n";
    s += "+5 click " + std::to_string(112 + 160 + 196 + 28) + " " + std::to_string(84 + 70 + 453 + 10) + "\n";
    s += "pixel 450 450 293042 dump closed\n";  // the shop's ground where the sale window stood
    s += "+1 move " + std::to_string(kIconX) + " " + std::to_string(kIconY) + "\n";
    s += "+5 click " + std::to_string(kIconX) + " " + std::to_string(kIconY) + "\n";
    s += "pixel 450 450 cea631 dump last\n";  // the limited-edition window's gold
    return s;
}

TEST(MallRun, ThePortalTakesThePlayerIntoTheMallWhoseIconOpensTheSaleWindow) {
    using fixture::CountNearRgb;
    fixture::SampleClientRun run("vdmallrun", kEnterX, kEnterY);
    ASSERT_TRUE(run.Run(Script()));
    plat::image::Bitmap field, mall, closed, opened;
    ASSERT_TRUE(run.Dump("field", field));
    ASSERT_TRUE(run.Dump("mall", mall));
    ASSERT_TRUE(run.Dump("closed", closed));
    ASSERT_TRUE(run.Dump("last", opened));
    // The shop's frame stands at its origin in the mall and not in the field; its try-on window
    // shows the map behind it.
    constexpr uint32_t kFrame = 0x283040;
    EXPECT_LT(CountNearRgb(field, 120, 600, 220, 690, kFrame), 100) << "no shop in the field";
    EXPECT_GT(CountNearRgb(mall, 120, 600, 220, 690, kFrame), 8000) << "the shop's frame in the mall";
    EXPECT_LT(CountNearRgb(mall, fixture::kSampleTryOnLeft, fixture::kSampleTryOnTop, fixture::kSampleTryOnRight,
                           fixture::kSampleTryOnBottom, kFrame),
              100)
        << "the try-on window is open";
    // The icon opens the golden window; closed before, it had none of its gold.
    const int x0 = 112 + 160 + 20, y0 = 84 + 70 + 250;
    EXPECT_LT(CountNearRgb(closed, x0, y0, x0 + 100, y0 + 100, fixture::kSampleLimitedWindowRgb), 100);
    EXPECT_GT(CountNearRgb(opened, x0, y0, x0 + 100, y0 + 100, fixture::kSampleLimitedWindowRgb), 8000)
        << "the limited-edition window";
}

}  // namespace
