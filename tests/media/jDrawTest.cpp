/*
 * Exercises jDraw on surfaces, lookup tables and one saved file, with a null first argument where
 * Create is called. The drawing tests prepare surfaces through Surface, call a drawing method and
 * read single pixels back as 16-bit words. Keyed and masked operations are checked by pixels that
 * must keep their former colour. The bitmap test reads the bytes of the saved file instead.
 */
#include <gtest/gtest.h>

#include "media/device/jDraw.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Uses EXPECT_EQ because the fatal ASSERT macros return without a value and so do not compile in a
// function that returns a pointer.
jSurface16* Surface(jDraw& d, int w, int h, uint16_t fill = 0) {
    jSurface16* s = nullptr;
    EXPECT_EQ(d.CreateOffScreen(&s, w, h, false), jDraw::kOk);
    d.FillColor(s, fill);
    return s;
}

}  // namespace

TEST(jDraw, StartsWithItsTablesAndEmptySlots) {
    jDraw d;
    EXPECT_EQ(d.m_nWidth, 800);
    EXPECT_EQ(d.m_nHeight, 600);
    EXPECT_EQ(d.m_nBitsPerPixel, 16);
    for (auto& slot : d.m_anSlots)
        for (int32_t v : slot) ASSERT_EQ(v, -1);
    // Sums stop at the largest channel value: 20 + 20 = 40 becomes 31 with 5 bits, and 40 + 40 =
    // 80 becomes 63 with 6 bits.
    EXPECT_EQ(d.m_aSum5[20][20], 31);
    EXPECT_EQ(d.m_aSum5[3][4], 7);
    EXPECT_EQ(d.m_aMax6[10][40], 40);
    EXPECT_EQ(d.m_aSum6[40][40], 63);
    EXPECT_EQ(d.m_aScreen5[16][16], 24);  // 16 + 16 * 16 / 32
    // The formula a + b * (32 - a) / 32 in whole numbers fits the three cases: 31 + 31 * 1 / 32
    // stays at 31, and 0 + 9 * 32 / 32 is 9.
    EXPECT_EQ(d.m_aScreen5[31][31], 31);
    EXPECT_EQ(d.m_aScreen5[0][9], 9);
    EXPECT_EQ(g_pDraw, nullptr);  // nothing creates it
}

TEST(jDraw, CreateMakesTheScreenSurfaces) {
    jDraw d;
    ASSERT_EQ(d.Create(nullptr, 800, 600, 16, false), jDraw::kOk);
    ASSERT_NE(d.m_pPrimary, nullptr);
    ASSERT_NE(d.m_pBack, nullptr);
    EXPECT_EQ(d.m_pBack->width, 800);
    EXPECT_EQ(d.m_dwCoopLevel, 8u);
    EXPECT_EQ(d.m_WorkBuffer.size(), 480000u);  // 960,000 bytes
    jDraw full;
    full.Create(nullptr, 800, 600, 16, true);
    EXPECT_EQ(full.m_dwCoopLevel, 0x408u);
    jDraw bad;
    EXPECT_NE(bad.Create(nullptr, 0, 600, 16, false), jDraw::kOk);
    jSurface16* s = nullptr;
    EXPECT_NE(bad.CreateOffScreen(&s, -4, 10, false), jDraw::kOk);
    EXPECT_EQ(s, nullptr);
}

struct ColorCase {
    bool rgb565;
    int r, g, b;
    uint16_t expected;
};
class MakeColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(MakeColorTest, PacksByThePixelFormat) {
    jDraw d;
    d.m_bRgb565 = GetParam().rgb565;
    EXPECT_EQ(d.MakeColor16(GetParam().r, GetParam().g, GetParam().b), GetParam().expected);
}

// In the 5-5-5 layout 8 >> 3 = 1 in each channel, which packs to 0x0400 + 0x0020 + 0x0001 =
// 0x0421.
INSTANTIATE_TEST_SUITE_P(Formats, MakeColorTest,
                         ::testing::Values(ColorCase{true, 255, 0, 0, 0xF800}, ColorCase{true, 0, 255, 0, 0x07E0},
                                           ColorCase{true, 255, 255, 255, 0xFFFF}, ColorCase{false, 255, 0, 0, 0x7C00},
                                           ColorCase{false, 0, 255, 0, 0x03E0}, ColorCase{false, 8, 8, 8, 0x0421}));

TEST(jDraw, FillsAndBlitsClipToTheSurface) {
    jDraw d;
    jSurface16* dst = Surface(d, 8, 8);
    const jRect beyond{6, 6, 20, 20};
    d.FillColor(dst, 0x1111, &beyond);
    EXPECT_EQ(dst->At(7, 7), 0x1111);
    EXPECT_EQ(dst->At(5, 5), 0);
    jSurface16* src = Surface(d, 4, 4, 0x2222);
    src->At(1, 1) = 0xF81F;
    d.SetColorKey(src, 0xF81F);
    // At (-2, -2) the source loses its first two rows and columns, so its keyed pixel (1, 1) falls
    // outside, and destination (2, 2) would need source (4, 4), which does not exist.
    EXPECT_EQ(d.Blt(dst, -2, -2, src, nullptr, true), jDraw::kOk);
    EXPECT_EQ(dst->At(0, 0), 0x2222);  // source (2, 2)
    EXPECT_EQ(dst->At(1, 1), 0x2222);
    EXPECT_EQ(dst->At(2, 2), 0);       // beyond the source
    d.Blt(dst, 4, 0, src, nullptr, true);
    EXPECT_EQ(dst->At(5, 1), 0);       // keyed pixel skipped
    d.Blt(dst, 4, 0, src, nullptr, false);
    EXPECT_EQ(dst->At(5, 1), 0xF81F);  // without the key it is copied
    EXPECT_NE(d.Blt(nullptr, 0, 0, src, nullptr, false), jDraw::kOk);
}

TEST(jDraw, SoftwareCopiesConvertToRgb565) {
    jDraw d;
    jSurface16* s = Surface(d, 2, 1, 0x1234);
    const uint16_t rgb555[2] = {static_cast<uint16_t>(0x8000 | 0x7C00), 0x03E0};  // second lacks bit 15
    d.CopyRgb555Masked(s, rgb555, 2, 1);
    // 0x7C00 is red 31 in 5-5-5; in 5-6-5 the same red is 0xF800. Bit 15 only marks the pixel as
    // one to copy.
    EXPECT_EQ(s->At(0, 0), 0xF800);
    EXPECT_EQ(s->At(1, 0), 0x1234);
    const uint32_t argb[2] = {0xFF00FF00u, 0x00FFFFFFu};
    d.CopyArgb32(s, argb, 2, 1);
    EXPECT_EQ(s->At(0, 0), 0x07E0);
    EXPECT_EQ(s->At(1, 0), 0x1234);  // alpha 0 skipped
    const uint16_t raw[2] = {7, 8};
    d.CopyImage16(s, raw, 2, 1);
    EXPECT_EQ(s->At(1, 0), 8);
}

TEST(jDraw, HalfBlendSkipsTheKeyAndFillSparesIt) {
    jDraw d;
    jSurface16* dst = Surface(d, 2, 1, 0xF800);
    jSurface16* src = Surface(d, 2, 1, 0x001F);
    src->At(1, 0) = jDraw::kTransparent;
    d.Blend50(dst, src);
    // Each side is halved channel by channel and the lowest bit is lost: red 31 becomes 15
    // (0x7800), blue 31 becomes 15 (0x000F).
    EXPECT_EQ(dst->At(0, 0), 0x7800 + 0x000F);
    EXPECT_EQ(dst->At(1, 0), 0xF800);
    d.FillNonKey(src, 0x0001);
    EXPECT_EQ(src->At(0, 0), 0x0001);
    EXPECT_EQ(src->At(1, 0), jDraw::kTransparent);
}

TEST(jDraw, PaletteOnlyAtEightBits) {
    jDraw d;
    plat::dialog::ClearRecords();
    EXPECT_NE(d.InitPalette(), jDraw::kOk);
    ASSERT_EQ(plat::dialog::Records().size(), 1u);
    EXPECT_EQ(plat::dialog::Records()[0].text, u"InitPal fail");
}

TEST(jDraw, SavesATwentyFourBitBitmap) {
    fixture::ScopedCwd cwd{"jdraw"};
    jDraw d;
    jSurface16* s = Surface(d, 3, 2, 0);
    s->At(0, 0) = 0xF800;  // top-left red
    s->At(2, 1) = 0x001F;  // bottom-right blue
    ASSERT_TRUE(d.SaveBitmap(*s, "shot.bmp"));
    auto b = fixture::ReadAll(cwd.Path() / "shot.bmp");
    // Three pixels of 3 bytes make 9, padded to 12 per row; 54 is the 14-byte file header plus the
    // 40-byte info header.
    ASSERT_EQ(b.size(), 54u + 2 * 12u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(b[2], 54 + 24);
    EXPECT_EQ(b[10], 54);
    EXPECT_EQ(b[14], 40);
    EXPECT_EQ(b[28], 24);
    // Rows bottom-up, each padded to 12 bytes: the bottom row starts the pixels.
    EXPECT_EQ(b[54 + 6], 0xFF);      // bottom-right blue
    // Pixels are stored blue, green, red, so red is the third byte of the second stored row.
    EXPECT_EQ(b[54 + 12 + 2], 0xFF);  // top-left red
    EXPECT_EQ(b[54 + 12 + 0], 0);
}
