// Text with colour and style tags drawn into the back buffer through the texture pool:
// a few pixels per case. Test glyphs are 6 x 12, covered except their last column.
#include <gtest/gtest.h>

#include <functional>

#include "TextFixture.h"

namespace {

// A back buffer position and the raw 16-bit value expected there.
struct Probe {
    int x, y;
    uint16_t want;
};

// The callback only queues text; the test clears before it and flushes after it. The name serves
// both as the test's name and in failure messages.
struct PixelCase {
    const char* name;
    std::function<void(jFontManager&)> draw;
    std::vector<Probe> probes;
};

// Full-channel values in 5-6-5 layout. K is also the cleared background, so a K probe usually
// means that nothing was drawn there.
const uint16_t W = 0xFFFF, K = 0x0000, R = 0xF800, G = 0x07E0;

// Probes sit on both sides of an edge. "ab" at x 10 covers 10 to 14 and 16 to 20, with 15 and 21
// as the empty last columns, and rows 10 to 21. An outline widens a glyph at 40 to 39 through 45.
// Right-aligned at 100 the text starts at 100 - 12 = 88, and centred on 150 at 144. Heavier text
// gains its pixel on the left, at 59.
const PixelCase kCases[] = {
    {"plain line", [](jFontManager& m) { m.DrawTextA(10, 10, "ab", 0x1, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{10, 10, W}, {14, 21, W}, {15, 10, K}, {16, 15, W}, {20, 15, W}, {21, 15, K}, {10, 22, K}, {9, 10, K}}},
    {"colour tags", [](jFontManager& m) { m.DrawTextA(10, 30, "a{0xFF0000}b{END}c", 0x1, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{12, 35, W}, {18, 35, R}, {24, 35, W}, {28, 35, K}}},
    {"eight-digit tag keeps the call's alpha",
     [](jFontManager& m) { m.DrawTextA(10, 30, "{0x0000FF00}g{END}", 0x1, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{12, 35, G}}},
    {"outline around the text",
     [](jFontManager& m) { m.DrawTextA(40, 50, "a", 0x10001, 1.0f, 0xFFFFFFFF, 255, 0xFF00FF00); },
     {{39, 55, G}, {40, 55, W}, {44, 55, W}, {45, 55, G}, {46, 55, K}, {42, 49, G}, {42, 62, G}, {42, 63, K}}},
    {"outlined tagged text: outline in the outline colour",
     [](jFontManager& m) { m.DrawTextA(40, 50, "{0xFF0000}a{END}", 0x10001, 1.0f, 0xFFFFFFFF, 255, 0xFF00FF00); },
     {{39, 55, G}, {42, 55, R}, {45, 55, G}}},
    {"right-aligned ends at x", [](jFontManager& m) { m.DrawTextA(100, 70, "ab", 0x100001, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{87, 75, K}, {88, 75, W}, {98, 75, W}, {99, 75, K}, {100, 75, K}}},
    {"centred on x", [](jFontManager& m) { m.DrawTextA(150, 70, "ab", 0x1001, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{143, 75, K}, {144, 75, W}, {154, 75, W}, {155, 75, K}}},
    {"centred tagged line as a whole",
     [](jFontManager& m) { m.DrawTextA(150, 90, "{0xFF0000}a{END}b{0x00FF00}c{END}", 0x1001, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{140, 95, K}, {141, 95, R}, {147, 95, W}, {153, 95, G}, {158, 95, K}}},
    {"half alpha", [](jFontManager& m) { m.DrawTextA(10, 110, "a", 0x1, 1.0f, 0x80FFFFFF, 255, 0); },
     {{11, 115, 0x8410}}},
    {"black becomes light blue with a black outline",
     [](jFontManager& m) { m.DrawTextA(10, 110, "a", 0x1, 1.0f, 0xFF000000, 255, 0xFF000000); },
     {{11, 115, Rgb565(0xFF9CDBFF)}, {15, 115, K}}},
    {"scale 2", [](jFontManager& m) { m.DrawTextA(200, 100, "a", 0x1, 2.0f, 0xFFFFFFFF, 255, 0); },
     {{200, 100, W}, {209, 123, W}, {210, 110, K}, {205, 124, K}}},
    {"heavier text is one pixel wider",
     [](jFontManager& m) { m.DrawTextA(60, 130, "a", 0x11, 1.0f, 0xFFFFFFFF, 255, 0); },
     {{59, 135, W}, {64, 135, W}, {65, 135, K}}},
    {"wrapped lines one line height apart",
     [](jFontManager& m) { m.DrawTextExA(100, 120, 12, 16, "abc", 0x1, 1.0f, 0xFFFFFFFF, true, false, false); },
     {{101, 125, W}, {107, 125, W}, {101, 141, W}, {107, 141, K}}},
};

}  // namespace

class TextPixels : public TextTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(TextPixels, DrawsExpectedPixels) {
    const PixelCase& c = GetParam();
    m_dev.Clear(0, 1.0f);
    c.draw(m_mgr);
    // Nothing reaches the back buffer before the flush, so the probes have to come after it.
    m_mgr.Flush();
    for (const Probe& p : c.probes) EXPECT_EQ(Px(p.x, p.y), p.want) << c.name << " at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPixels, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PixelCase>& i) {
                             // Test names may hold only letters, digits and underscores. Two case
                             // names must therefore still differ once their other characters are
                             // replaced.
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Uses TextTest directly because it takes no PixelCase.
TEST_F(TextTest, DepthFourFontDrawsThroughItsRamp) {
    // One row of four pixels, one for each level from 0 to 3.
    fixture::FntGlyph g{'A', 4, 1, {0, 1, 2, 3}};
    m_dir.Write("d4.fnt", fixture::WriteFnt({g}, 4));
    ASSERT_TRUE(m_mgr.SelectFont((m_dir.Path() / "d4.fnt").string().c_str()));
    m_dev.Clear(0, 1.0f);
    m_mgr.DrawTextA(10, 10, "A", 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
    m_mgr.Flush();
    EXPECT_EQ(Px(10, 10), K);
    // The middle levels are compared by order, not by exact shade. White blended over black rises
    // in all channels, so the raw values sort by brightness.
    uint16_t l1 = Px(11, 10), l2 = Px(12, 10);
    EXPECT_GT(l1, K);
    EXPECT_GT(l2, l1);
    EXPECT_EQ(Px(13, 10), W);  // level 3 is opaque
}
