// Image files: our BMP and TGA writers, PNG and JPEG through their libraries, DXT blocks.
#include <gtest/gtest.h>

#include <array>

#include "platform/GfxSurface.h"
#include "platform/ImageFile.h"
#include "support/BmpWriter.h"
#include "support/SpriteWriter.h"

namespace {

using namespace plat::image;

Bitmap Sample() {
    Bitmap b;
    b.w = 3;
    b.h = 2;
    b.argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF123456};
    return b;
}

// A frame of noise with its alpha varied too: nothing in it compresses, so a PNG of it is as
// large as a PNG gets.
Bitmap Noise(int w, int h) {
    Bitmap b;
    b.w = w;
    b.h = h;
    b.argb.resize(static_cast<size_t>(w) * h);
    uint32_t x = 2463534242u;
    for (uint32_t& px : b.argb) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        px = x;
    }
    return b;
}

TEST(ImageFile, LosslessRoundTrips) {
    for (const Bitmap& b : {Sample(), Noise(640, 480)}) {
        for (Kind k : {Kind::Bmp, Kind::Png}) {
            // BMP keeps no alpha: the noise's goes through PNG only.
            if (k == Kind::Bmp && b.w != 3) continue;
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(Encode(b, k, bytes));
            Bitmap back;
            ASSERT_TRUE(Decode(bytes.data(), bytes.size(), back)) << static_cast<int>(k);
            EXPECT_EQ(back.w, b.w);
            EXPECT_EQ(back.h, b.h);
            EXPECT_TRUE(back.argb == b.argb) << static_cast<int>(k) << " " << b.w << "x" << b.h;
        }
    }
}

TEST(ImageFile, JpegIsClose) {
    Bitmap b;
    b.w = b.h = 8;
    b.argb.assign(64, 0xFF808080);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeJpeg(b, 95, bytes));
    Bitmap back;
    ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), back));
    EXPECT_NEAR(static_cast<int>(back.At(3, 3) & 0xFF), 0x80, 3);
}

TEST(ImageFile, AJpegWhoseDataEndsBeforeItsLastRowIsRefused) {
    Bitmap b;
    b.w = b.h = 64;
    b.argb.resize(64 * 64);
    for (size_t i = 0; i < b.argb.size(); ++i) b.argb[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeJpeg(b, 90, bytes));
    Bitmap back;
    ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), back));
    // Cut in the coded rows: once without its end marker, once with the marker right after.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    EXPECT_FALSE(DecodeJpeg(cut.data(), cut.size(), back));
    EXPECT_TRUE(back.argb.empty());
    cut.push_back(0xFF);
    cut.push_back(0xD9);
    EXPECT_FALSE(DecodeJpeg(cut.data(), cut.size(), back));
}

// A grey progressive picture written by hand: one scan of the DC coefficients only (each 0,
// coded in one bit), which the library must hold for the whole picture before any row comes out.
std::vector<uint8_t> ImageFileTestGreyProgressive(int w, int h) {
    std::vector<uint8_t> f = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    f.insert(f.end(), 64, 1);
    const uint8_t sof[] = {0xFF, 0xC2, 0x00, 0x0B, 8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 1, 1, 0x11, 0};
    f.insert(f.end(), std::begin(sof), std::end(sof));
    const uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x14, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    f.insert(f.end(), std::begin(dht), std::end(dht));
    const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 0, 0, 0x00};
    f.insert(f.end(), std::begin(sos), std::end(sos));
    const size_t blocks = size_t((w + 7) / 8) * size_t((h + 7) / 8);
    f.insert(f.end(), blocks / 8, 0x00);
    if (blocks % 8) f.push_back(uint8_t(0xFF >> (blocks % 8)));  // the last byte padded with ones
    f.push_back(0xFF);
    f.push_back(0xD9);
    return f;
}

TEST(ImageFile, AProgressiveJpegIsDecodedOnlyWhileItsWholeCoefficientsStayInBounds) {
    struct Case {
        int side;
        bool decoded;
    } cases[] = {{512, true}, {2048, true}, {5824, false}};  // 5824: 728 x 728 blocks of 128 bytes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const std::vector<uint8_t> file = ImageFileTestGreyProgressive(c.side, c.side);
        ASSERT_LT(file.size(), 70000u) << "a small file";
        Bitmap b;
        ASSERT_EQ(DecodeJpeg(file.data(), file.size(), b), c.decoded);
        if (!c.decoded) continue;
        EXPECT_EQ(b.w, c.side);
        EXPECT_EQ(b.h, c.side);
        EXPECT_EQ(b.argb[0], 0xFF808080u);
        EXPECT_EQ(b.argb.back(), 0xFF808080u);
    }
}

TEST(ImageFile, TgaHeader) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeTga24(Sample(), bytes));
    ASSERT_EQ(bytes.size(), 18u + 3 * 6);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(bytes[18 + 2], 0xFF);  // red of the first pixel (bytes blue, green, red)
}

TEST(ImageFile, BadHeadersAreRefused) {
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(EncodeBmp24(Sample(), bmp));
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
    } cases[] = {{"huge width", 18, 0x7FFFFFFF}, {"zero height", 22, 0}, {"offset past end", 10, 0xFFFF}};
    for (const auto& c : cases) {
        auto bad = bmp;
        for (int i = 0; i < 4; ++i) bad[c.at + i] = static_cast<uint8_t>(c.value >> (8 * i));
        Bitmap out;
        EXPECT_FALSE(DecodeBmp(bad.data(), bad.size(), out)) << c.name;
    }
    std::vector<uint8_t> cut(bmp.begin(), bmp.end() - 1);
    Bitmap out;
    EXPECT_FALSE(DecodeBmp(cut.data(), cut.size(), out));
    EXPECT_FALSE(Decode(nullptr, 0, out));
}

TEST(ImageFile, BmpChannelMasksScaleEachChannelToEightBits) {
    struct Case {
        const char* name;
        int bpp;
        std::array<uint32_t, 3> masks;
        uint32_t word;
        uint32_t argb;
    } cases[] = {
        {"32-bit bytes", 32, {0xFF0000, 0xFF00, 0xFF}, 0x00123456, 0xFF123456},
        {"565 full red", 16, {0xF800, 0x07E0, 0x001F}, 0xF800, 0xFFFF0000},
        {"565 white", 16, {0xF800, 0x07E0, 0x001F}, 0xFFFF, 0xFFFFFFFF},
        {"555 mid green", 16, {0x7C00, 0x03E0, 0x001F}, 0x0200, 0xFF008400},
        // A mask of all 32 bits is a channel as wide as the word: its top byte counts.
        {"full-width red", 32, {0xFFFFFFFF, 0xFF00, 0xFF}, 0x80C0FF10, 0xFF80FF10},
        {"full-width blue", 32, {0, 0, 0xFFFFFFFF}, 0x7F000000, 0xFF00007F},
        {"empty masks", 32, {0, 0, 0}, 0xFFFFFFFF, 0xFF000000},
    };
    for (const auto& c : cases) {
        const auto bytes = fixture::BmpBitfields(c.bpp, 2, 1, {c.word, 0}, c.masks);
        Bitmap out;
        ASSERT_TRUE(DecodeBmp(bytes.data(), bytes.size(), out)) << c.name;
        ASSERT_EQ(out.argb.size(), 2u) << c.name;
        EXPECT_EQ(out.argb[0], c.argb) << c.name;
    }
}

TEST(ImageFile, DxtBlocks) {
    // DXT1 four-colour block: c0 red > c1 blue; indices 0, 1, 2, 3 in the first row.
    auto dds = fixture::WriteDds(1, 4, 4, fixture::Dxt1Block(0xF800, 0x001F, 0xE4));
    Bitmap b;
    ASSERT_TRUE(DecodeDds(dds.data(), dds.size(), 0, b));
    EXPECT_EQ(b.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(b.At(1, 0), 0xFF0000FFu);
    EXPECT_EQ(b.At(2, 0), 0xFFAA0055u);
    EXPECT_EQ(b.At(3, 0), 0xFF5500AAu);
    EXPECT_EQ(b.At(0, 1), 0xFFFF0000u);
    // The colour key replaces matching pixels (all 32 bits) with transparent black.
    ASSERT_TRUE(DecodeDds(dds.data(), dds.size(), 0xFFFF0000u, b));
    EXPECT_EQ(b.At(0, 0), 0u);
    // DXT5 alpha: a0 = 255, a1 = 0, index 1 everywhere gives 0.
    std::vector<uint8_t> blk = {255, 0, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24};
    const auto col = fixture::Dxt1Block(0xFFFF, 0xFFFF, 0);
    blk.insert(blk.end(), col.begin(), col.end());
    auto dds5 = fixture::WriteDds(5, 4, 4, blk);
    ASSERT_TRUE(DecodeDds(dds5.data(), dds5.size(), 0, b));
    EXPECT_EQ(b.At(0, 0) >> 24, 0u);
    // A header that claims more blocks than the file holds is refused.
    dds.resize(dds.size() - 1);
    EXPECT_FALSE(DecodeDds(dds.data(), dds.size(), 0, b));
}

TEST(ImageFile, FromSurfaceReadsAnyFormat) {
    plat::gfx::Surface s(2, 1, plat::gfx::Fmt::R5G6B5);
    s.SetArgb(1, 0, 0xFFFFFFFF);
    const Bitmap b = FromSurface(s);
    EXPECT_EQ(b.At(0, 0), 0xFF000000u);
    EXPECT_EQ(b.At(1, 0), 0xFFFFFFFFu);
}

}  // namespace
