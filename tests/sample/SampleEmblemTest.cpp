// The emblems of the character list: the list draws frame 1 over a character of a first-faction
// job (codes 1-5 and 11) and frame 0 over the second faction's (6-10), so frame 1 carries the
// first faction's blue and frame 0 the second's red, as their banners on the faction screen.
#include <gtest/gtest.h>

#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/SamplePanels.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

TEST(SampleEmblem, EachFrameShowsTheFactionTheListShowsItFor) {
    fixture::TestDisplay display(128, 64);
    ASSERT_TRUE(display.Ready());
    fixture::FixtureDir dir("sampleemblem");
    ASSERT_TRUE(fixture::WriteSamplePanels(dir.Path()));
    plat::fs::InvalidateCache();
    jSprite emblem;
    ASSERT_TRUE(emblem.Load((dir.Path() / "Ui" / "Select" / "ImgList_Emblem.spr").u16string()));
    ASSERT_EQ(emblem.GetFrameCount(), 2);
    const struct {
        int frame;
        uint32_t rgb;
    } cases[] = {{1, 0x3050C0}, {0, 0xC03040}};
    for (const auto& c : cases) {
        display.Device().Clear(0xFF000000u, 1.0f);
        emblem.Draw(c.frame, 0, 0);
        // The pennant's fill left of its name (the name's strokes stand at its middle).
        uint16_t v = 0;
        ASSERT_TRUE(display.Pixel(3, 14, &v));
        EXPECT_EQ(v, fixture::Rgb565(c.rgb)) << "frame " << c.frame;
    }
}

}  // namespace
