// The screen fade stretches frame 0 of the sample's white.spr by screen width / 20: the
// sample picture must be the 20-pixel square that rule is made for, so the veil reaches
// every corner of the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/FixtureDir.h"
#include "support/SampleClientData.h"
#include "support/TestDisplay.h"

namespace {

struct ScreenCase {
    int w, h;
};

class SampleFade : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SampleFade, VeilCoversTheWholeScreen) {
    const ScreenCase s = GetParam();
    fixture::TestDisplay display(s.w, s.h);
    ASSERT_TRUE(display.Ready());
    fixture::FixtureDir dir("samplefade");
    ASSERT_TRUE(fixture::WriteBaseInterfaceSprites(dir.Path()));
    MediaFile file(fixture::ReadAll(dir.Path() / "Ui" / "Main" / "white.spr"), u"white.spr");
    jSprite white;
    ASSERT_TRUE(white.Read(file, true));

    display.Device().Clear(0xFFFFFFFFu, 1.0f);
    // As the frame's fade draws it, half-way through.
    white.DrawEx(0, 0, 0, 1, static_cast<float>(s.w) / 20.0f, 0.0f, 0x80000000u, 0, 0);
    for (auto [x, y] : {std::pair{0, 0}, {s.w - 1, 0}, {0, s.h - 1}, {s.w - 1, s.h - 1}, {s.w / 2, s.h / 2}}) {
        uint16_t px = 0;
        ASSERT_TRUE(display.Pixel(x, y, &px));
        EXPECT_NE(px, 0xFFFF) << "(" << x << ", " << y << ") left unveiled";
        EXPECT_NE(px, 0x0000) << "(" << x << ", " << y << ") fully dark at half alpha";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleFade, ::testing::Values(ScreenCase{1024, 768}, ScreenCase{800, 600}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
