// The row kernels that take many rows in one call give, on every vector width, exactly what
// the kernels of one row give row by row: the lerped rows of a stretched sprite
// (WriteLerpedRows, the kept rows of a sprite drawn again at one scale, against WriteLerped of
// the top rows as they are) and the runs of a turned quad's chunk (BlendRuns against BlendFrom).
// For every target format and blend state, rows of every width around the 8- and 16-pixel
// blocks, with and without room past each row; pixels past each row's n stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

int RowsAtOnceBpp(Fmt f) { return f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8 ? 4 : 2; }

// Planes of `rows` rows of n pixels, stride a multiple of 16 past n, clear black past n as
// the filtered rows are: runs of clear, opaque, one alpha and random texels longer than a
// block beside each other, so that each of the kernel's block shortcuts is taken.
std::vector<uint16_t> RowsAtOncePlanes(int rows, int n, int stride, uint32_t fadeAlpha, PixelRng& rng) {
    std::vector<uint16_t> planes(static_cast<size_t>(rows) * 4 * stride, 0);
    for (int y = 0; y < rows; ++y) {
        uint16_t* row = planes.data() + static_cast<size_t>(y) * 4 * stride;
        uint32_t run = rng.Next() % 4;
        for (int x = 0; x < n; ++x) {
            if (x % 19 == 0) run = rng.Next() % 4;
            const uint32_t a = run == 0 ? 0 : run == 1 ? 255 : run == 2 ? fadeAlpha : rng.Next() & 255;
            row[x] = static_cast<uint16_t>(a);
            for (int c = 1; c < 4; ++c) row[c * stride + x] = static_cast<uint16_t>(run == 0 ? 0 : rng.Next() & 255);
        }
    }
    return planes;
}

struct RowsAtOnceState {
    Fmt target;
    uint32_t factor;
    bool colorAdd, alphaTest, blend;
    uint8_t ref;
    BlendFactor src, dst;
};
// White over every target; a particle's tint, fade and added colour into RGB565 (the 512-bit
// rows take source alpha into RGB565 under each factor); additive,
// multiplying, unblended and generic states; alpha tests that refuse the clear texels, the
// fade's one alpha, or nothing.
const RowsAtOnceState kRowsAtOnceStates[] = {
    {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0xC0FF8040u, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0x80FFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0x80FFFFFFu, false, true, true, 0x80, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0x40FFFFFFu, false, false, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0x70302010u, true, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0xFF20FF60u, false, false, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, true, 0x9C, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::One},
    {Fmt::R5G6B5, 0x90604020u, true, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::One},
    {Fmt::R5G6B5, 0xFF808080u, false, false, true, 0, BlendFactor::Zero, BlendFactor::SrcColor},
    {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, false, 0, BlendFactor::One, BlendFactor::Zero},
    {Fmt::R5G6B5, 0xA0FFFFFFu, false, true, true, 0, BlendFactor::One, BlendFactor::One},
    {Fmt::R5G6B5, 0xFFFFFFFFu, false, false, true, 0, BlendFactor::InvSrcColor, BlendFactor::SrcAlpha},
    {Fmt::X1R5G5B5, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::A1R5G5B5, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::A4R4G4B4, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::One},
    {Fmt::X8R8G8B8, 0xFFFFFFFFu, false, true, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {Fmt::A8R8G8B8, 0xFFFFFFFFu, false, false, true, 0, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
};

raster::Shade RowsAtOnceShade(const RowsAtOnceState& st) {
    raster::Shade shade;
    shade.factor = st.factor, shade.colorAdd = st.colorAdd, shade.alphaTest = st.alphaTest, shade.blend = st.blend;
    shade.ref = st.ref, shade.src = st.src, shade.dst = st.dst;
    return shade;
}

TEST(GfxRowsAtOnce, LerpedRowsAtOnceAreTheRowKernelRowByRow) {
    const int widths[] = {1, 3, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 47, 64, 65, 100};
    // Room past n: none, too little for a whole last block, just enough, plenty.
    const int rooms[] = {0, 1, 7, 15, 16, 40};
    constexpr int kGuard = 48;
    ForEachVectorWidth([&] {
        PixelRng rng{23};
        for (const RowsAtOnceState& st : kRowsAtOnceStates) {
            const raster::RowWriter writer = raster::RowWriter::Of(RowsAtOnceShade(st), st.target);
            ASSERT_TRUE(writer.Lerped()) << static_cast<int>(st.target) << " " << std::hex << st.factor;
            const int bpp = RowsAtOnceBpp(st.target);
            for (int n : widths)
                for (int extra : rooms) {
                    const int rows = 1 + (n + extra) % 4, stride = (n + 15) / 16 * 16;
                    const int offset = extra % 3, pitch = (offset + n + kGuard) * bpp;
                    const std::vector<uint16_t> planes = RowsAtOncePlanes(rows, n, stride, st.factor >> 24, rng);
                    std::vector<uint8_t> before(static_cast<size_t>(rows) * pitch);
                    for (uint8_t& b : before) b = static_cast<uint8_t>(rng.Next());
                    std::vector<uint8_t> one = before, all = before;
                    const size_t rowWords = static_cast<size_t>(4) * stride;
                    for (int y = 0; y < rows; ++y)
                        writer.WriteLerped(planes.data() + y * rowWords, nullptr, stride, 0, n,
                                           one.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(offset) * bpp);
                    writer.WriteLerpedRows(planes.data(), rowWords, stride, rows, n, all.data() + static_cast<size_t>(offset) * bpp,
                                           pitch, n + extra);
                    for (size_t i = 0; i < all.size(); ++i) {
                        const int x = static_cast<int>(i % static_cast<size_t>(pitch)) / bpp - offset;
                        ASSERT_EQ(int{all[i]}, int{one[i]})
                            << "target " << static_cast<int>(st.target) << ", factor " << std::hex << st.factor << std::dec << ", width "
                            << n << ", room " << n + extra << ", pixel " << x << " of row " << i / static_cast<size_t>(pitch);
                        if (x < 0 || x >= n) {
                            ASSERT_EQ(int{all[i]}, int{before[i]}) << "pixel " << x << " outside the row changed";
                        }
                    }
                }
        }
    });
}

TEST(GfxRowsAtOnce, ChunkRunsAtOnceAreBlendFromRunByRun) {
    // Runs of one chunk: a turned particle's short rows, one run of the whole chunk, runs of
    // 15-17 and 31-33 pixels, and a chunk cut at every width; each of a row of its own.
    const std::vector<std::vector<int>> cuts = {
        {5, 9, 12, 14, 12, 8, 4}, {64}, {15, 16, 17, 16}, {31, 33}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}, {40, 1, 23}, {3}};
    // Room past a run's n: none, too little for a whole last block, just enough, plenty.
    const int rooms[] = {0, 1, 7, 15, 16, 40};
    constexpr int kGuard = 48;
    ForEachVectorWidth([&] {
        PixelRng rng{31};
        for (const RowsAtOnceState& st : kRowsAtOnceStates) {
            const raster::RowWriter writer = raster::RowWriter::Of(RowsAtOnceShade(st), st.target);
            const int bpp = RowsAtOnceBpp(st.target);
            for (const std::vector<int>& cut : cuts)
                for (int extra : rooms) {
                    // The chunk's planes as one row of 64 pixels and its spare lanes.
                    const std::vector<uint16_t> planes = RowsAtOncePlanes(1, raster::kChunk, raster::kChunk + raster::kChunkSpare,
                                                                          st.factor >> 24, rng);
                    raster::Chunk chunk;
                    constexpr size_t kPlane = raster::kChunk + raster::kChunkSpare;
                    std::copy_n(planes.begin(), kPlane, chunk.a), std::copy_n(planes.begin() + kPlane, kPlane, chunk.r);
                    std::copy_n(planes.begin() + 2 * kPlane, kPlane, chunk.g), std::copy_n(planes.begin() + 3 * kPlane, kPlane, chunk.b);
                    const int rows = static_cast<int>(cut.size());
                    const int pitch = (2 + raster::kChunk + kGuard) * bpp;
                    std::vector<uint8_t> before(static_cast<size_t>(rows) * pitch);
                    for (uint8_t& b : before) b = static_cast<uint8_t>(rng.Next());
                    std::vector<uint8_t> one = before, all = before;
                    std::vector<raster::BlendRun> runs;
                    int first = 0;
                    for (int y = 0; y < rows; ++y) {
                        const int n = cut[static_cast<size_t>(y)], offset = (y + extra) % 3;
                        const size_t at = static_cast<size_t>(y) * pitch + static_cast<size_t>(offset) * bpp;
                        writer.BlendFrom(chunk, first, n, n + extra, one.data() + at);
                        runs.push_back({all.data() + at, first, n, n + extra});
                        first += n;
                    }
                    writer.BlendRuns(chunk, runs.data(), rows);
                    for (size_t i = 0; i < all.size(); ++i) {
                        const int y = static_cast<int>(i / static_cast<size_t>(pitch));
                        const int x = static_cast<int>(i % static_cast<size_t>(pitch)) / bpp - (y + extra) % 3;
                        ASSERT_EQ(int{all[i]}, int{one[i]}) << "target " << static_cast<int>(st.target) << ", factor " << std::hex
                                                            << st.factor << std::dec << ", run " << y << " of " << rows << ", room extra "
                                                            << extra << ", pixel " << x;
                        if (x < 0 || x >= cut[static_cast<size_t>(y)]) {
                            ASSERT_EQ(int{all[i]}, int{before[i]}) << "pixel " << x << " outside run " << y << " changed";
                        }
                    }
                }
        }
    });
}

}  // namespace
