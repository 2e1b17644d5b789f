// Sprite files from our writer, loaded and drawn into the back buffer.
#include <cstring>
#include <functional>

#include "DisplayTestDevice.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "support/SpriteWriter.h"

namespace {

// 4 x 2 image in A1R5G5B5: red, green, blue, transparent / white, black, yellow, cyan.
const std::vector<uint16_t> kPixels = {0xFC00, 0x83E0, 0x801F, 0x7C1F, 0xFFFF, 0x8000, 0xFFE0, 0x83FF};
// Px returns back buffer pixels as R5G6B5, so these are the read-back forms of the A1R5G5B5
// colours above. Opaque green 0x83E0 loses its alpha bit and its five green bits widen to six,
// giving 0x07E0. K is also what a pixel reads after a clear to 0, so on a black background a black
// texel and an undrawn pixel look alike.
constexpr uint16_t R = 0xF800, G = 0x07E0, B = 0x001F, Wt = 0xFFFF, K = 0x0000, Y = 0xFFE0, C = 0x07FF;

// Each frame gets the same image, so the frame count matters only to tests that check an index or
// count textures.
std::vector<uint8_t> SpriteBytes(const fixture::ImageRecord& img, int frames = 1) {
    std::vector<fixture::FrameRecord> list(static_cast<size_t>(frames));
    for (auto& f : list) {
        f.hasImage = true;
        f.image = img;
    }
    return fixture::WriteSprite("test", "second", list);
}

struct Probe {
    int x, y;
    uint16_t want;
};

// The clear colour has eight bits per channel while the probes are R5G6B5. For 0xFF204060 the
// channels 0x20, 0x40 and 0x60 shrink to 4, 16 and 12, which pack to the 0x220C expected where the
// background shows through.
struct DrawCase {
    const char* name;
    uint32_t clear;
    int blend;
    int filter;  // 1 point, 2 linear
    std::function<void(jSprite&)> draw;
    std::vector<Probe> probes;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name; without it a
// failing case would be shown as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }


class SpriteDrawTest : public DisplayTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SpriteDrawTest, DrawsExpectedPixels) {
    const DrawCase& c = GetParam();
    auto img = fixture::Image16(1, 4, 2, kPixels);
    // The blend kind is part of the image record, so it has to be set before SpriteBytes turns the
    // image into file bytes.
    img.blend = c.blend;
    // Two frames make 2 the first index past the end, which one of the cases draws with.
    MediaFile file(SpriteBytes(img, 2), u"case.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->SetTextureFilter(c.filter);
    m_device->Clear(c.clear, 1.0f);
    c.draw(spr);
    for (const Probe& p : c.probes)
        EXPECT_EQ(Px(p.x, p.y), p.want) << c.name << " at (" << p.x << ", " << p.y << ")";
}

// The 4 x 2 image drawn at (10, 20) covers x 10 to 13 and y 20 to 21. With linear filtering at
// scale 2, pixel 11 samples 0.75 texels in, a quarter of the way from the red centre to the green
// one: 191 red and 64 green pack to 0xBA00. White at alpha 0x80 over black gives 128 per channel,
// 0x8410. Additive red saturates the red channel and keeps the background's green and blue,
// 0xFA0C. A turn by 90 degrees about (12, 21) takes the red texel from (10, 20) to (12, 19).
const DrawCase kCases[] = {
    {"plain", 0, 0, 2, [](jSprite& s) { s.Draw(0, 10, 20); },
     {{10, 20, R}, {11, 20, G}, {12, 20, B}, {13, 20, K}, {10, 21, Wt}, {11, 21, K}, {12, 21, Y}, {13, 21, C},
      {9, 20, K}, {14, 20, K}, {10, 19, K}, {10, 22, K}}},
    {"key pixel keeps the background", 0xFF204060, 0, 2, [](jSprite& s) { s.Draw(0, 10, 20); },
     {{13, 20, 0x220C}, {10, 20, R}}},
    {"mirrored", 0, 0, 2, [](jSprite& s) { s.DrawEx(0, 10, 20, -1, 1.0f, 0, 0xFFFFFFFF, 0, 0); },
     {{10, 20, K}, {11, 20, B}, {12, 20, G}, {13, 20, R}, {10, 21, C}, {13, 21, Wt}}},
    {"direction 0 and 1 draw normally", 0, 0, 2, [](jSprite& s) { s.DrawEx(0, 10, 20, 0, 1.0f, 0, 0xFFFFFFFF, 0, 0); },
     {{10, 20, R}, {13, 21, C}}},
    {"scale 2 point", 0, 0, 1, [](jSprite& s) { s.DrawEx(0, 10, 20, 1, 2.0f, 0, 0xFFFFFFFF, 0, 0); },
     {{10, 20, R}, {11, 21, R}, {12, 20, G}, {14, 20, B}, {10, 22, Wt}, {17, 23, C}, {18, 20, K}, {10, 24, K}}},
    {"scale 2 linear blends neighbours", 0, 0, 2, [](jSprite& s) { s.DrawEx(0, 10, 20, 1, 2.0f, 0, 0xFFFFFFFF, 0, 0); },
     {{10, 20, R}, {11, 20, 0xBA00}}},
    {"half alpha colour", 0, 0, 2, [](jSprite& s) { s.DrawEx(0, 10, 20, 1, 1.0f, 0, 0x80FFFFFF, 0, 0); },
     {{10, 21, 0x8410}, {11, 21, K}}},
    {"colour modulates", 0, 0, 2, [](jSprite& s) { s.DrawEx(0, 10, 20, 1, 1.0f, 0, 0xFF00FF00, 0, 0); },
     {{10, 21, G}, {10, 20, K}}},
    {"additive blend kind", 0xFF204060, 1, 2, [](jSprite& s) { s.Draw(0, 10, 20); },
     {{10, 20, 0xFA0C}, {13, 20, 0x220C}}},
    {"percent left half", 0, 0, 2, [](jSprite& s) { s.DrawPercent(0, 10, 20, 0, 0, 50, 100, 0xFFFFFFFF); },
     {{10, 20, R}, {11, 20, G}, {12, 20, K}, {11, 21, K}, {10, 21, Wt}}},
    {"stretch to 8 x 2", 0, 0, 1, [](jSprite& s) { s.DrawStretch(0, 10, 20, 8, 2, 1, 0xFFFFFFFF); },
     {{10, 20, R}, {11, 20, R}, {12, 20, G}, {17, 21, C}, {18, 21, K}}},
    {"stretch centre", 0, 0, 1, [](jSprite& s) { s.DrawStretchCenter(0, 20, 20, 8, 2, 1, 0xFFFFFFFF); },
     {{16, 19, R}, {23, 20, C}}},
    {"centre", 0, 0, 2, [](jSprite& s) { s.DrawCenter(0, 20, 20); }, {{18, 19, R}, {21, 20, C}}},
    {"rotated 90 about the centre", 0, 0, 1,
     [](jSprite& s) { s.DrawEx(0, 10, 20, 1, 1.0f, 90.0f, 0xFFFFFFFF, 0, 0); },
     {{12, 19, R}, {12, 20, G}, {11, 19, Wt}, {11, 22, C}, {12, 21, B}, {10, 20, K}, {13, 20, K}}},
    {"rect centre", 0, 0, 2, [](jSprite& s) { s.DrawRectCenter(0, 20, 20, 2, 0, 4, 2, 0xFFFFFFFF); },
     {{18, 19, B}, {19, 20, C}, {20, 19, K}}},
    {"index equal to the count draws nothing", 0, 0, 2, [](jSprite& s) { s.Draw(2, 10, 20); }, {{10, 20, K}}},
    {"negative index draws nothing", 0, 0, 2, [](jSprite& s) { s.Draw(-1, 10, 20); }, {{10, 20, K}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpriteDrawTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "scale 2 point" becomes scale_2_point. Names
                             // must still differ from each other after this replacement.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

using SpriteDrawMisc = DisplayTest;

TEST_F(SpriteDrawMisc, DrawOf32By16CoversItsPixels) {
    std::vector<uint16_t> px(32 * 16, 0xFFFF);
    MediaFile file(SpriteBytes(fixture::Image16(1, 32, 16, px)), u"w.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->Clear(0, 1.0f);
    spr.GetFrame(0)->Draw(10, 20);
    // The scan reaches beyond the image on all four sides, so a quad that is a pixel too large or
    // shifted fails as well as one that is too small.
    for (int y = 18; y < 38; ++y)
        for (int x = 8; x < 44; ++x) {
            // Both ends are inclusive: 10 + 32 - 1 is 41 and 20 + 16 - 1 is 35.
            const bool inside = x >= 10 && x <= 41 && y >= 20 && y <= 35;
            EXPECT_EQ(Px(x, y), inside ? 0xFFFF : 0) << x << "," << y;
        }
}

TEST_F(SpriteDrawMisc, CullingUsesTheClipRectangleUnlessRotated) {
    MediaFile file(SpriteBytes(fixture::Image16(1, 4, 2, kPixels)), u"c.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->Clear(0, 1.0f);
    // The image covers x 10 to 13, wholly left of the clip rectangle's edge at 20, so the
    // unrotated draw is skipped.
    g_rcClip = {20, 0, kW, kH};
    spr.Draw(0, 10, 20);
    EXPECT_EQ(Px(10, 20), 0);
    m_device->SetTextureFilter(1);
    // The clip rectangle is unchanged, yet the rotated image appears outside it: the rectangle
    // decides whether an unrotated sprite is drawn and does not cut pixels.
    spr.DrawEx(0, 10, 20, 1, 1.0f, 90.0f, 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(Px(12, 19), R);
}

TEST_F(SpriteDrawMisc, NoRotateFlagDrawsUnrotatedAtScale) {
    MediaFile file(SpriteBytes(fixture::Image16(1, 4, 2, kPixels)), u"n.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->SetTextureFilter(1);
    m_device->Clear(0, 1.0f);
    g_bNoRotateDraw = true;
    // The 45 degrees are ignored but the scale of 2 still applies, so the image fills x 10 to 17
    // and y 20 to 23, with its last texel at (17, 23).
    spr.DrawEx(0, 10, 20, 1, 2.0f, 45.0f, 0xFFFFFFFF, 0, 0);
    g_bNoRotateDraw = false;
    EXPECT_EQ(Px(10, 20), R);
    EXPECT_EQ(Px(17, 23), C);
    EXPECT_EQ(Px(18, 23), 0);
    EXPECT_EQ(Px(17, 24), 0);
}

TEST_F(SpriteDrawMisc, PivotPointStaysAtTheUnrotatedCentre) {
    // 23 x 3: texel (1, 1) is red, the centre texel (11, 1) green, the rest white.
    std::vector<uint16_t> px(23 * 3, 0xFFFF);
    // Texels are stored row by row, so the index is row * 23 + column.
    px[1 * 23 + 1] = 0xFC00;
    px[1 * 23 + 11] = 0x83E0;
    MediaFile file(SpriteBytes(fixture::Image16(1, 23, 3, px)), u"p.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->SetTextureFilter(1);
    m_device->Clear(0, 1.0f);
    // With no pivot offset the image turns about its centre texel (11, 1), which lies at (40 + 11,
    // 40 + 1) and stays there.
    spr.GetFrame(0)->DrawEx(40, 40, 1, 1.0f, 90.0f, 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(Px(51, 41), G);
    m_device->Clear(0, 1.0f);
    // An offset of 10 to the left moves the pivot from texel (11, 1) to texel (1, 1), so the red
    // texel now takes the place at (51, 41).
    spr.GetFrame(0)->DrawEx(40, 40, 1, 1.0f, 90.0f, 0xFFFFFFFF, 10.0f, 0.0f);
    EXPECT_EQ(Px(51, 41), R);
    // The image turned about that point: it now runs downwards from it.
    EXPECT_EQ(Px(51, 50), Wt);
    EXPECT_EQ(Px(51, 30), K);
}

TEST_F(SpriteDrawMisc, Format4AlphaBlendsAndDxtKeyIsTransparent) {
    fixture::FrameRecord f32;
    f32.hasImage = true;
    f32.image = fixture::Image32(2, 1, {0x80FF0000u, 0xFF00FF00u});
    // DXT1: one block, colour 0 blue, colour 1 red, indices: pixel 0 colour 0, pixel 1 the
    // transparent colour of three-colour mode (c0 <= c1).
    const auto block = fixture::Dxt1Block(0x001F, 0xF800, 0x0000000Cu);
    fixture::FrameRecord fd;
    fd.hasImage = true;
    fd.image = fixture::ImageDds(6, 4, 4, fixture::WriteDds(1, 4, 4, block));
    MediaFile file(fixture::WriteSprite("a", "b", {f32, fd}), u"m.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    m_device->SetTextureFilter(1);
    m_device->Clear(0, 1.0f);
    spr.Draw(0, 10, 10);
    EXPECT_EQ(Px(10, 10), 0x8000);  // red at half alpha over black
    EXPECT_EQ(Px(11, 10), G);
    // A white background tells a skipped texel from one drawn as black.
    m_device->Clear(0xFFFFFFFF, 1.0f);
    spr.Draw(1, 20, 10);
    EXPECT_EQ(Px(20, 10), B);
    EXPECT_EQ(Px(21, 10), 0xFFFF);  // transparent texel leaves the background
}

TEST_F(SpriteDrawMisc, ReleasedTexturesDrawNothing) {
    MediaFile file(SpriteBytes(fixture::Image16(1, 4, 2, kPixels), 3), u"r.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    EXPECT_EQ(g_nLiveTextures, 3);
    // Only the textures go: the frames and their image objects stay, so the width can still be
    // read below, and drawing without a texture leaves the back buffer as it was.
    spr.ReleaseTextures();
    EXPECT_EQ(g_nLiveTextures, 0);
    EXPECT_FALSE(spr.m_bLoaded);
    m_device->Clear(0, 1.0f);
    spr.Draw(0, 10, 20);
    EXPECT_EQ(Px(10, 20), 0);
    EXPECT_EQ(spr.GetFrame(0)->m_pImage->m_nWidth, 4);
}

}  // namespace
