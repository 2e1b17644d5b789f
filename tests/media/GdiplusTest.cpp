/*
 * Checks jGDIPLUS, which shares one library start among its live objects, along with pixel access,
 * saving, loading and scaled drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "media/jGDIPLUS.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"

namespace {

TEST(Gdiplus, StartsOnceAndStopsAfterTheLast) {
    // The start count runs for the whole process, so the test compares against its value on entry.
    const int before = jGDIPLUS::Startups();
    auto* a = new jGDIPLUS;
    auto* b = new jGDIPLUS;
    EXPECT_EQ(jGDIPLUS::Startups(), before + 1);
    EXPECT_EQ(jGDIPLUS::LiveCount(), 2);
    delete a;
    EXPECT_EQ(jGDIPLUS::LiveCount(), 1);
    delete b;
    EXPECT_EQ(jGDIPLUS::LiveCount(), 0);
    // After the live count fell to 0 a new object has to start the library again, hence the second
    // start.
    jGDIPLUS c;
    EXPECT_EQ(jGDIPLUS::Startups(), before + 2);
}

TEST(Gdiplus, SaveWithoutBitmapFails) {
    fixture::FixtureDir dir("gdi");
    jGDIPLUS g;
    const auto path = dir.Path() / "none.bmp";
    EXPECT_FALSE(g.SaveBmp(plat::fs::PathFromUtf8(path.string())));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Gdiplus, PixelsSaveAndLoadAgain) {
    fixture::FixtureDir dir("gdi");
    const std::u16string path = plat::fs::PathFromUtf8((dir.Path() / "mark.bmp").string());
    jGDIPLUS g;
    g.Create(16, 16, PixelFormat24bppRGB);
    // The 24-bit format keeps no alpha, so the colour is given as opaque to come back equal after
    // saving and loading.
    EXPECT_TRUE(g.SetPixel(3, 4, 0xFF102030));
    EXPECT_FALSE(g.SetPixel(16, 0, 0));
    uint32_t v = 0;
    EXPECT_FALSE(g.GetPixel(-1, 0, &v));
    EXPECT_TRUE(g.SaveBmp(path));
    jGDIPLUS h;
    h.LoadFromFile(path);
    EXPECT_TRUE(h.GetPixel(3, 4, &v));
    EXPECT_EQ(v, 0xFF102030u);
    jGDIPLUS missing;
    missing.LoadFromFile(u"/nonexistent/none.bmp");
    // A failed load still leaves a bitmap object; its non-zero status carries the failure, and
    // pixel reads from it are refused.
    ASSERT_NE(missing.Bitmap(), nullptr);
    EXPECT_NE(missing.Bitmap()->lastStatus, 0);
    EXPECT_FALSE(missing.GetPixel(0, 0, &v));
}

TEST(Gdiplus, ScaledDrawIsBilinear) {
    jGDIPLUS src, dst;
    src.Create(32, 32, PixelFormat32bppARGB);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) src.SetPixel(x, y, (x % 2) ? 0xFFFFFFFF : 0xFF000000);
    dst.Create(16, 16, PixelFormat32bppARGB);
    // Halving 32 columns to 16 puts each target pixel over one black and one white column: (0 +
    // 255) / 2 rounds to 0x80.
    EXPECT_TRUE(DrawGdiplusScaled(&src, &dst, 0, 0, 16, 16));
    uint32_t v = 0;
    ASSERT_TRUE(dst.GetPixel(5, 5, &v));
    // Alternating columns average to grey rather than picking one of them.
    EXPECT_EQ(v & 0xFF, 0x80u);
    EXPECT_EQ(GetEncoderClsid(u"image/bmp", nullptr), 0);
    EXPECT_EQ(GetEncoderClsid(u"image/BMP", nullptr), -1);
}

}  // namespace
