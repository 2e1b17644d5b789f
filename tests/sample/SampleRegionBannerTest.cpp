// The sample region banner, drawn through the device as the stage draws it on entering a map
// (its band darkened, then the region's name in white, both centred on one point): the name is
// there, readable over the band, and none of it lies outside the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/SampleStageSprites.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

TEST(SampleRegionBanner, TheNameLiesOnItsBand) {
    fixture::TestDisplay display(512, 128);
    ASSERT_TRUE(display.Ready());
    fixture::FixtureDir dir("sampleregionbanner");
    // The locale folder, inside the scratch folder: the helper's motion is written beside it.
    const auto locale = dir.Path() / "zKorea";
    ASSERT_TRUE(fixture::WriteStageSprites(locale));
    plat::fs::InvalidateCache();
    jSprite title;
    const auto file = locale / "Ui" / "Main" / "title.spr";
    ASSERT_TRUE(title.Load(file.u16string()));
    ASSERT_GE(title.GetFrameCount(), 2);

    // Over a grey ground, as over a map: the band at the alpha the banner holds (120), then
    // region 1's name opaque and white.
    const uint16_t grey = fixture::Rgb565(0x808080);
    display.Device().Clear(0xFF808080u, 1.0f);
    const int cx = 256, cy = 64;
    title.DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, 120u << 24, 0, 0);
    title.DrawCenterEx(1, cx, cy, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0, 0);

    // The band's box: every pixel that differs from the ground lies inside it.
    int left = 512, right = -1, top = 128, bottom = -1, bright = 0, darker = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 512; ++x) {
            uint16_t v = 0;
            ASSERT_TRUE(display.Pixel(x, y, &v));
            if (v == grey) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            const int g = (v >> 5) & 0x3F;
            if (g > ((grey >> 5) & 0x3F) + 8) ++bright;
            else ++darker;
        }
    ASSERT_GE(right, left) << "nothing drawn";
    // The band darkens the ground around the name, and the name's strokes are brighter than
    // the ground: a text stands there.
    EXPECT_GT(darker, 1000);
    EXPECT_GT(bright, 40);
    // Both frames are centred on the same point, the name within the band: what was drawn is
    // one box around that point, no wider than the band.
    EXPECT_NEAR((left + right) / 2, cx, 1);
    EXPECT_NEAR((top + bottom) / 2, cy, 1);
    // Every bright (name) pixel sits inside the band's darkened rows and columns.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 512; ++x) {
            uint16_t v = 0;
            ASSERT_TRUE(display.Pixel(x, y, &v));
            const bool lit = ((v >> 5) & 0x3F) > ((grey >> 5) & 0x3F) + 8;
            if (!lit) continue;
            EXPECT_TRUE(x > left + 4 && x < right - 4 && y > top + 2 && y < bottom - 2)
                << "the name reaches the band's edge at " << x << ", " << y;
        }
}

}  // namespace
