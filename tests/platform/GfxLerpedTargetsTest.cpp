// The lerped rows written many at a time (WriteLerpedRows: the kept rows of a stretched sprite
// and the box of a turned one) give, over every RGB565 target value, exactly what the one-row
// kernel gives row by row: each target channel widened to eight bits, blended and packed back,
// for every kind of texture factor (white, modulating, adding, fading) under source alpha and
// additive alpha, with and without the alpha test, on every vector width.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

struct LerpedTargetsCase {
    const char* name;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
    BlendFactor dst;
};

const LerpedTargetsCase kLerpedTargetsCases[] = {
    {"white", 0xFFFFFFFFu, false, true, 0, BlendFactor::InvSrcAlpha},
    {"fading", 0x9AFFFFFFu, false, true, 0, BlendFactor::InvSrcAlpha},
    {"fading, tested at one alpha", 0x80FFFFFFu, false, true, 0x80, BlendFactor::InvSrcAlpha},
    {"modulating", 0xC0FF8040u, false, true, 0, BlendFactor::InvSrcAlpha},
    {"adding", 0x70302010u, true, true, 0, BlendFactor::InvSrcAlpha},
    {"untested", 0xFF20FF60u, false, false, 0, BlendFactor::InvSrcAlpha},
    {"additive alpha", 0x90604020u, true, true, 0, BlendFactor::One},
    {"additive alpha, white", 0xFFFFFFFFu, false, true, 0, BlendFactor::One},
};

TEST(GfxLerpedTargets, EveryTargetValueBlendsAsTheRowKernelBlendsIt) {
    // 1,024 rows of 64 pixels: the 65,536 target values in order, each under samples whose
    // alpha and colour walk through their ranges apart from the target's.
    constexpr int kWidth = 64, kRows = 65536 / kWidth, kStride = kWidth;
    constexpr size_t kRowWords = 4 * static_cast<size_t>(kStride);
    std::vector<uint16_t> planes(kRows * kRowWords);
    PixelRng rng{57};
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint16_t* row = planes.data() + static_cast<size_t>(y) * kRowWords;
            const uint32_t k = static_cast<uint32_t>(y * kWidth + x);
            // Alpha 0 and 255 come often: the clear and opaque ends of each blend.
            const uint32_t a = k % 7 == 0 ? 0 : k % 7 == 1 ? 255 : (k * 37 + (k >> 8)) & 255;
            row[x] = static_cast<uint16_t>(a);
            for (int c = 1; c < 4; ++c) row[c * kStride + x] = static_cast<uint16_t>(rng.Next() & 255);
        }
    std::vector<uint8_t> before(static_cast<size_t>(kRows) * kWidth * 2);
    for (size_t i = 0; i < before.size() / 2; ++i) {
        before[2 * i] = static_cast<uint8_t>(i & 255);
        before[2 * i + 1] = static_cast<uint8_t>(i >> 8);
    }
    const int pitch = kWidth * 2;
    ForEachVectorWidth([&] {
        for (const LerpedTargetsCase& c : kLerpedTargetsCases) {
            raster::Shade shade;
            shade.factor = c.factor, shade.colorAdd = c.colorAdd, shade.alphaTest = c.alphaTest, shade.ref = c.ref;
            shade.src = BlendFactor::SrcAlpha, shade.dst = c.dst;
            const raster::RowWriter writer = raster::RowWriter::Of(shade, Fmt::R5G6B5);
            ASSERT_TRUE(writer.Lerped()) << c.name;
            std::vector<uint8_t> one = before, all = before;
            for (int y = 0; y < kRows; ++y)
                writer.WriteLerped(planes.data() + static_cast<size_t>(y) * kRowWords, nullptr, kStride, 0, kWidth,
                                   one.data() + static_cast<size_t>(y) * pitch);
            writer.WriteLerpedRows(planes.data(), kRowWords, kStride, kRows, kWidth, all.data(), pitch, kWidth);
            for (size_t i = 0; i < all.size(); i += 2) {
                const int got = all[i] | all[i + 1] << 8, want = one[i] | one[i + 1] << 8;
                ASSERT_EQ(got, want) << c.name << ": target 0x" << std::hex << i / 2 << ", sample a " << std::dec
                                     << planes[(i / 2 / kWidth) * kRowWords + (i / 2) % kWidth];
            }
        }
    });
}

}  // namespace
