/*
 * Draws line lists and antialiased lines onto a black X8R8G8B8 target, then reads chosen pixels
 * back from the back buffer. Each test makes its own device, so no blend state or pixels carry
 * over between tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/GfxDevice.h"

using plat::gfx::Device;
using plat::gfx::Fmt;
using plat::gfx::LineVertex;

namespace {

struct Px {
    int x, y;
    uint32_t rgb;
};

// The mask drops the top byte, so only red, green and blue are compared.
void ExpectPixels(Device& d, const std::vector<Px>& table) {
    for (const Px& p : table)
        EXPECT_EQ(d.BackBuffer()->GetArgb(p.x, p.y) & 0xFFFFFFu, p.rgb) << p.x << "," << p.y;
}

}  // namespace

TEST(GfxLines, ALineListSegmentLeavesOutItsLastPixel) {
    Device d(64, 64, true, Fmt::X8R8G8B8);
    d.Clear(0xFF000000u, 1.0f);
    const LineVertex v[4] = {{10.5f, 5.5f, 0, 0xFFFF0000u}, {20.5f, 5.5f, 0, 0xFFFF0000u},
                             {3.5f, 10.5f, 0, 0xFF00FF00u}, {3.5f, 14.5f, 0, 0xFF00FF00u}};
    d.DrawLineList(v, 4);
    // Pixel centres lie at .5, so x from 10.5 to 20.5 fills pixels 10 to 19 and leaves 20 black.
    ExpectPixels(d, {{9, 5, 0}, {10, 5, 0xFF0000}, {15, 5, 0xFF0000}, {19, 5, 0xFF0000}, {20, 5, 0},
                     {10, 4, 0}, {10, 6, 0}, {3, 9, 0}, {3, 10, 0x00FF00}, {3, 13, 0x00FF00}, {3, 14, 0}});
}

TEST(GfxLines, ALineListBlendsItsVertexColour) {
    Device d(32, 32, true, Fmt::X8R8G8B8);
    d.Clear(0xFF000000u, 1.0f);
    d.SetBlend(plat::gfx::BlendFactor::SrcAlpha, plat::gfx::BlendFactor::InvSrcAlpha);
    const LineVertex v[2] = {{0.5f, 1.5f, 0, 0x80FFFFFFu}, {8.5f, 1.5f, 0, 0x80FFFFFFu}};
    d.DrawLineList(v, 2);
    // White at alpha 0x80 over black gives 0x80 in each channel.
    ExpectPixels(d, {{4, 1, 0x808080}});
    d.SetAlphaBlend(false);
    // Drawn over the grey without a clear: blending again would give about 0xC0, so full white
    // shows that alpha is ignored.
    d.DrawLineList(v, 2);
    ExpectPixels(d, {{4, 1, 0xFFFFFF}});
}

TEST(GfxLines, OddVerticesAndBadNumbersDrawNothing) {
    Device d(16, 16, true, Fmt::X8R8G8B8);
    d.Clear(0xFF000000u, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The NaN spoils the first pair, and the third vertex has no partner.
    const LineVertex v[3] = {{nan, 1.5f, 0, 0xFFFFFFFFu}, {8.5f, 1.5f, 0, 0xFFFFFFFFu}, {1.5f, 3.5f, 0, 0xFFFFFFFFu}};
    d.DrawLineList(v, 3);
    const LineVertex far[2] = {{-1e30f, 1.5f, 0, 0xFFFFFFFFu}, {1e30f, 1.5f, 0, 0xFFFFFFFFu}};
    d.DrawLineList(far, 2);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(d.BackBuffer()->GetArgb(x, y) & 0xFFFFFFu, 0u);
}

TEST(GfxLines, AnAntialiasedLineOfWidthTwoCoversTwoRowsWithSoftEdges) {
    Device d(64, 64, true, Fmt::X8R8G8B8);
    d.Clear(0xFF000000u, 1.0f);
    // Whole coordinates are pixel edges here: width 2 about y = 20 spans 19 to 21, exactly rows 19
    // and 20.
    d.DrawAaLine(10.0f, 20.0f, 30.0f, 20.0f, 2.0f, 0xFFFFFFFFu);
    ExpectPixels(d, {{20, 18, 0}, {20, 19, 0xFFFFFF}, {20, 20, 0xFFFFFF}, {20, 21, 0}});
    // A quarter pixel lower: coverage 0.75 above, full, then 0.25 below.
    d.Clear(0xFF000000u, 1.0f);
    d.DrawAaLine(10.0f, 20.25f, 30.0f, 20.25f, 2.0f, 0xFFFFFFFFu);
    ExpectPixels(d, {{20, 18, 0}, {20, 19, 0xBFBFBF}, {20, 20, 0xFFFFFF}, {20, 21, 0x404040}, {20, 22, 0}});
}
