// The 16-bit pixel routines at their edges.
#include <gtest/gtest.h>

#include <vector>

#include "media/device/PixelRoutines16.h"

namespace {

std::vector<uint16_t> Numbered(int w, int h) {
    std::vector<uint16_t> v(static_cast<size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) v[i] = static_cast<uint16_t>(i + 1);
    return v;
}

TEST(PixelRoutines, MakeColours) {
    EXPECT_EQ(MakeRGB555(255, 0, 255), 0x7C1F);
    EXPECT_EQ(MakeRGB555(0, 0, 0), 0);
    EXPECT_EQ(MakeRGB565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(MakeRGB565(8, 4, 8), (1 << 11) | (1 << 5) | 1);
}

TEST(PixelRoutines, PutPixelEdges) {
    std::vector<uint16_t> img(4 * 3, 0);
    struct Case {
        int x, y, result;
    } cases[] = {{0, 0, 1}, {3, 2, 1}, {4, 0, 0}, {0, 3, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(PutPixel16(c.x, c.y, img.data(), 4, 3, 7), c.result) << c.x << "," << c.y;
    EXPECT_EQ(img[0], 7);
    EXPECT_EQ(img[11], 7);
    EXPECT_EQ(PutPixel16(0, 0, nullptr, 4, 3, 7), 0);
    int written = 0;
    for (uint16_t p : img) written += p == 7;
    EXPECT_EQ(written, 2);
}

TEST(PixelRoutines, GetPixel) {
    const auto img = Numbered(5, 4);
    EXPECT_EQ(GetPixel16(img.data(), 5, 4, 1, 1, 0, 0, 2, 1), img[2 * 5 + 3]);
    EXPECT_EQ(GetPixel16(nullptr, 5, 4, 0, 0, 0, 0, 1, 1), 0);
    EXPECT_EQ(GetPixel16(img.data(), 5, 4, 0, 0, 0, 0, -1, 0), 0);
}

TEST(PixelRoutines, KeyBlitClipsLeftAndTop) {
    const auto src = Numbered(10, 10);
    std::vector<uint16_t> dst(20 * 20, 0);
    EXPECT_EQ(BltKey16(dst.data(), 10, 20, 20, src.data(), 10, 10, -3, -2, 0xFFFFFF), 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint16_t want = (y <= 7 && x <= 6) ? src[(y + 2) * 10 + (x + 3)] : 0;
            ASSERT_EQ(dst[y * 20 + x], want) << x << "," << y;
        }
}

TEST(PixelRoutines, KeyBlitClipsRightBottomAndRefusesOutside) {
    const auto src = Numbered(4, 4);
    std::vector<uint16_t> dst(6 * 6, 0);
    EXPECT_EQ(BltKey16(dst.data(), 4, 6, 6, src.data(), 4, 4, 4, 4, 0xFFFFFF), 1);
    EXPECT_EQ(dst[4 * 6 + 4], src[0]);
    EXPECT_EQ(dst[5 * 6 + 5], src[5]);
    struct Case {
        int x, y, result;
    } cases[] = {{6, 0, 0}, {0, 6, 0}, {-5, 0, 0}, {0, -5, 0}, {-4, 0, 1}, {5, 5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(BltKey16(dst.data(), 4, 6, 6, src.data(), 4, 4, c.x, c.y, 0), c.result) << c.x << "," << c.y;
    EXPECT_EQ(BltKey16(nullptr, 4, 6, 6, src.data(), 4, 4, 0, 0, 0), 0);
    EXPECT_EQ(BltKey16(dst.data(), 4, 6, 6, nullptr, 4, 4, 0, 0, 0), 0);
}

TEST(PixelRoutines, KeyBlitUsesRowLengthAndConvertedKey) {
    // Source rows 6 apart, 3 used; the key 0x00FF00FF becomes 0xF81F.
    std::vector<uint16_t> src = {1, 0xF81F, 3, 99, 99, 99, 4, 5, 0xF81F, 99, 99, 99};
    std::vector<uint16_t> dst(3 * 2, 0xAAAA);
    EXPECT_EQ(BltKey16(dst.data(), 6, 3, 2, src.data(), 3, 2, 0, 0, 0x00FF00FF), 1);
    EXPECT_EQ(dst, (std::vector<uint16_t>{1, 0xAAAA, 3, 4, 5, 0xAAAA}));
}

// Rows of every width around the eight-pixel steps, at places cut by each edge, give what the
// pixel-by-pixel rule gives: a source pixel other than the key replaces the target's.
TEST(PixelRoutines, KeyBlitRowsOfEveryWidthMatchThePixelRule) {
    constexpr int kDstW = 70, kDstH = 9, kSrcH = 4;
    constexpr uint16_t kKey = 0xF81F;  // of the colour 0x00FF00FF
    uint32_t seed = 3;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int srcW : {1, 3, 7, 8, 9, 15, 16, 17, 33, 64})
        for (int x : {-5, 0, 1, 3, kDstW - srcW + 2})
            for (int y : {-1, 0, 6}) {
                std::vector<uint16_t> src(static_cast<size_t>(srcW) * kSrcH), dst(kDstW * kDstH);
                for (uint16_t& p : src) p = next() % 5 < 2 ? kKey : static_cast<uint16_t>(next());
                for (uint16_t& p : dst) p = static_cast<uint16_t>(next());
                std::vector<uint16_t> want = dst;
                for (int sy = 0; sy < kSrcH; ++sy)
                    for (int sx = 0; sx < srcW; ++sx) {
                        const int dx = x + sx, dy = y + sy;
                        const uint16_t p = src[static_cast<size_t>(sy) * srcW + sx];
                        if (dx >= 0 && dy >= 0 && dx < kDstW && dy < kDstH && p != kKey) want[static_cast<size_t>(dy) * kDstW + dx] = p;
                    }
                // A source wholly left or right of the target is refused.
                const int drawn = x + srcW < 0 || x >= kDstW ? 0 : 1;
                ASSERT_EQ(BltKey16(dst.data(), srcW, kDstW, kDstH, src.data(), srcW, kSrcH, x, y, 0x00FF00FF), drawn);
                ASSERT_EQ(dst, want) << "width " << srcW << " at " << x << "," << y;
            }
}

// A source that is the target itself, a few pixels on, is read as the pixel rule reads it:
// each pixel after the ones before it are written.
TEST(PixelRoutines, KeyBlitWithinOneBufferFollowsThePixelOrder) {
    constexpr int kW = 40, kH = 3;
    for (int shift : {1, 3, 8})
        for (bool ahead : {true, false}) {
            std::vector<uint16_t> buf(kW * kH);
            for (int i = 0; i < kW * kH; ++i) buf[i] = static_cast<uint16_t>(i % 7 == 0 ? 0 : 100 + i);
            std::vector<uint16_t> want = buf;
            // ahead: source pixels from column `shift` on, onto the same rows from column 0;
            // else the other way, so that later pixels read ones already written.
            const size_t from = ahead ? static_cast<size_t>(shift) : 0, to = ahead ? 0 : static_cast<size_t>(shift);
            const int w = kW - shift;
            for (int r = 0; r < kH; ++r)
                for (int i = 0; i < w; ++i) {
                    const uint16_t p = want[static_cast<size_t>(r) * kW + i + from];
                    if (p != 0) want[static_cast<size_t>(r) * kW + i + to] = p;
                }
            ASSERT_EQ(BltKey16(buf.data() + to, kW, kW, kH, buf.data() + from, w, kH, 0, 0, 0), 1);
            ASSERT_EQ(buf, want) << "shift " << shift << ", ahead " << ahead;
        }
}

TEST(PixelRoutines, MirrorKeyBlit) {
    std::vector<uint16_t> src = {1, 2, 3, 4, 5, 6};
    std::vector<uint16_t> dst(4 * 2, 0);
    EXPECT_EQ(BltMirrorKey16(dst.data(), 4, 2, src.data(), 3, 2, 1, 0, 2), 1);
    EXPECT_EQ(dst, (std::vector<uint16_t>{0, 3, 0, 1, 0, 6, 5, 4}));
    EXPECT_EQ(BltMirrorKey16(dst.data(), 4, 2, src.data(), 3, 2, 4, 0, 2), 0);
}

TEST(PixelRoutines, AlphaBlend32) {
    // Bytes blue, green, red, alpha.
    const std::vector<uint8_t> src = {255, 255, 255, 128, 8, 4, 248, 255, 0, 0, 0, 0, 255, 0, 255, 128};
    std::vector<uint16_t> dst = {0, 0, 0x1234, 0x4321};
    EXPECT_EQ(BltAlpha32To16(dst.data(), 4, 1, src.data(), 4, 1, 0, 0, MakeRGB565(255, 0, 255)), 1);
    EXPECT_EQ(dst[0], (15 << 11) | (31 << 5) | 15);  // half of 31, 63, 31 rounded down
    EXPECT_EQ(dst[1], MakeRGB565(248, 4, 8));          // alpha 255: the pixel exactly
    EXPECT_EQ(dst[2], 0x1234);                         // alpha 0 leaves it
    EXPECT_EQ(dst[3], 0x4321);                         // key pixel
    // A negative difference rounds towards minus infinity: 31 + ((0 - 31) * 128 >> 8) = 15.
    std::vector<uint16_t> white = {0xFFFF};
    const std::vector<uint8_t> black = {0, 0, 0, 128};
    BltAlpha32To16(white.data(), 1, 1, black.data(), 1, 1, 0, 0, 0x0001);
    EXPECT_EQ(white[0], (15 << 11) | (31 << 5) | 15);
}

TEST(PixelRoutines, ScaledWritesTheWiderAreaUpAndLeft) {
    const auto src = Numbered(4, 4);
    std::vector<uint16_t> dst(10 * 10, 0);
    BltScaled16(dst.data(), 10, 10, src.data(), 4, 4, 1.0f, 1.0f, 3, 3, 0);
    const int map[6] = {0, 0, 1, 1, 2, 3};  // (j * (4 * 65536 / 6)) >> 16
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool in = x >= 2 && x < 8 && y >= 2 && y < 8;
            const uint16_t want = in ? src[map[y - 2] * 4 + map[x - 2]] : 0;
            ASSERT_EQ(dst[y * 10 + x], want) << x << "," << y;
        }
}

TEST(PixelRoutines, ScaledKeyIsReadAsAColourValue) {
    // Key 0x7C1F as a colour value is red 0x1F, green 0x7C: RGB565 0x1BE0.
    std::vector<uint16_t> src = {0x7C1F, 0x1BE0};
    std::vector<uint16_t> dst(4 * 3, 0x5555);
    BltScaled16(dst.data(), 4, 3, src.data(), 2, 1, 1.0f, 1.0f, 1, 1, 0x7C1F);
    // Temporary 4 x 3 at (0, 0): columns sample 0, 0, 1, 1.
    EXPECT_EQ(dst[0], 0x7C1F);
    EXPECT_EQ(dst[2], 0x5555);
    EXPECT_EQ(dst[3], 0x5555);

    std::vector<uint16_t> over(4 * 3);
    for (int i = 0; i < 12; ++i) over[i] = static_cast<uint16_t>(0x100 + i);
    BltScaledOver16(over.data(), 4, 3, src.data(), 2, 1, 1.0f, 1.0f, 1, 1, 0x7C1F);
    EXPECT_EQ(over[0], 0x100);  // replaced by the pixel under it
    EXPECT_EQ(over[1], 0x101);
    EXPECT_EQ(over[2], 0x102);  // 0x1BE0 samples skipped by the final copy
}

TEST(PixelRoutines, ScaledMirrorVariants) {
    std::vector<uint16_t> src = {1, 2};
    std::vector<uint16_t> dst(4 * 3, 0);
    BltScaledMirror16(dst.data(), 4, 3, src.data(), 2, 1, 1.0f, 1.0f, 1, 1, 0);
    EXPECT_EQ((std::vector<uint16_t>(dst.begin(), dst.begin() + 4)), (std::vector<uint16_t>{2, 2, 1, 1}));

    // Over + mirror: the replacement comes from the unmirrored column.
    std::vector<uint16_t> key = {9, 1};
    std::vector<uint16_t> under = {0x10, 0x11, 0x12, 0x13, 0, 0, 0, 0, 0, 0, 0, 0};
    BltScaledMirrorOver16(under.data(), 4, 3, key.data(), 2, 1, 1.0f, 1.0f, 1, 1, 9);
    EXPECT_EQ((std::vector<uint16_t>(under.begin(), under.begin() + 4)),
              (std::vector<uint16_t>{1, 1, 0x11, 0x10}));
}

TEST(PixelRoutines, ScaledRefusesEmptyAndBadSizes) {
    const auto src = Numbered(4, 4);
    std::vector<uint16_t> dst(8 * 8, 0);
    BltScaled16(dst.data(), 0, 8, src.data(), 4, 4, 1.0f, 1.0f, 0, 0, 0);
    BltScaled16(dst.data(), 8, 8, src.data(), 0, 4, 1.0f, 1.0f, 0, 0, 0);
    BltScaled16(dst.data(), 8, 8, src.data(), 4, 4, -3.0f, 1.0f, 0, 0, 0);
    BltScaled16(dst.data(), 8, 8, src.data(), 4, 4, 1e30f, 1.0f, 0, 0, 0);
    for (uint16_t p : dst) ASSERT_EQ(p, 0);
}

}  // namespace
