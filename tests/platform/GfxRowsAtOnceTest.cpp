// The row kernels that take many rows in one call give, on every vector width, exactly what
// the kernels of one row give row by row: the lerped rows of a stretched sprite
// (WriteLerpedRows, the kept rows of a sprite drawn again at one scale, against WriteLerped of
// the top rows as they are) and the runs of a turned quad's chunk (BlendRuns against BlendFrom).
// For every target format and blend state, rows of every width around the 8- and 16-pixel
// blocks, with and without room past each row; pixels past each row's n stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "platform/GfxRasterTables.h"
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

// A turned quad's kept box holds its samples a byte each: the rows read from bytes blend as the
// same samples read from 16-bit planes, for every state that reads them so, rows of every width
// around the 32-pixel step, rooms and offsets, the box's last plane ending where its bytes end.
TEST(GfxRowsAtOnce, LerpedRowsOfBytePlanesAreThoseOfWordPlanes) {
    const int widths[] = {1, 2, 15, 16, 17, 22, 28, 31, 32, 33, 47, 48, 63, 64};
    constexpr int kGuard = 40;
    int read = 0;
    ForEachVectorWidth([&] {
        PixelRng rng{61};
        for (const RowsAtOnceState& st : kRowsAtOnceStates) {
            const raster::RowWriter writer = raster::RowWriter::Of(RowsAtOnceShade(st), st.target);
            if (!writer.LerpedBytes()) continue;
            ++read;
            const int bpp = RowsAtOnceBpp(st.target);
            for (int n : widths) {
                const int rows = 1 + n % 5, stride = (n + 15) / 16 * 16, offset = n % 3, pitch = (offset + n + kGuard) * bpp;
                const std::vector<uint16_t> words = RowsAtOncePlanes(rows, n, stride, st.factor >> 24, rng);
                const std::vector<uint8_t> bytes(words.begin(), words.end());
                std::vector<uint8_t> before(static_cast<size_t>(rows) * pitch);
                for (uint8_t& b : before) b = static_cast<uint8_t>(rng.Next());
                std::vector<uint8_t> fromWords = before, fromBytes = before;
                const size_t rowSamples = static_cast<size_t>(4) * stride, at = static_cast<size_t>(offset) * bpp;
                writer.WriteLerpedRows(words.data(), rowSamples, stride, rows, n, fromWords.data() + at, pitch, n);
                writer.WriteLerpedByteRows(bytes.data(), rowSamples, stride, rows, n, fromBytes.data() + at, pitch, n);
                for (size_t i = 0; i < fromBytes.size(); ++i)
                    ASSERT_EQ(int{fromBytes[i]}, int{fromWords[i]})
                        << "target " << static_cast<int>(st.target) << ", factor " << std::hex << st.factor << std::dec << ", width " << n
                        << ", byte " << i % static_cast<size_t>(pitch) << " of row " << i / static_cast<size_t>(pitch);
            }
        }
    });
    // The processor's widest kernels read bytes; elsewhere no writer does.
    EXPECT_EQ(read > 0, raster::HasTableVectors());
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

TEST(GfxRowsAtOnce, AWriterFoundAgainForAShadeOfTheSameKindWritesWithItsOwnShade) {
    // Each state with other factors of its kind (another alpha, another tint or added colour),
    // the alpha test on and off and at other values, in turn, so that most writers are found
    // among those made for another shade; each must write what a writer made for its own shade
    // writes: the lerped rows, a chunk's runs, a chunk shaded and written, and texel rows.
    const Fmt texelFormats[] = {Fmt::Unknown, Fmt::A4R4G4B4, Fmt::A1R5G5B5, Fmt::R5G6B5};
    constexpr int kN = 37, kStride = 48, kRoom = kN + 20;
    ForEachVectorWidth([&] {
        PixelRng rng{41};
        for (int round = 0; round < 4; ++round)
            for (const RowsAtOnceState& st : kRowsAtOnceStates)
                for (const Fmt texels : texelFormats) {
                    raster::Shade shade = RowsAtOnceShade(st);
                    const uint32_t alpha = (st.factor >> 24) == 0xFF && round % 2 ? 0xFFu : 0x10u + rng.Next() % 0xE0u;
                    const bool white = st.factor == 0xFFFFFFFFu && !st.colorAdd;
                    const bool fade = !white && !st.colorAdd && (st.factor & 0xFFFFFFu) == 0xFFFFFFu;
                    // The same kind: white stays white, a fade stays a fade, a tint or an added
                    // colour takes another.
                    if (!white) shade.factor = alpha << 24 | (fade ? 0xFFFFFFu : (rng.Next() & 0xFFFFFFu) | 0x010000u);
                    if (round >= 2) shade.alphaTest = !shade.alphaTest, shade.ref = static_cast<uint8_t>(rng.Next());
                    const raster::RowWriter found = raster::RowWriter::Of(shade, st.target, texels);
                    const raster::RowWriter made(shade, st.target, texels);
                    ASSERT_EQ(found.Usable(), made.Usable());
                    ASSERT_EQ(found.Lerped(), made.Lerped());
                    ASSERT_EQ(found.Direct(), made.Direct());
                    ASSERT_EQ(found.Uniform(), made.Uniform());
                    const int bpp = RowsAtOnceBpp(st.target);
                    const std::vector<uint16_t> planes = RowsAtOncePlanes(1, kN, kStride, shade.factor >> 24, rng);
                    raster::Chunk chunk;
                    for (int i = 0; i < raster::kChunk + raster::kChunkSpare; ++i) {
                        chunk.a[i] = static_cast<uint16_t>(i < kStride ? planes[i] : rng.Next() & 255);
                        chunk.r[i] = static_cast<uint16_t>(rng.Next() & 255), chunk.g[i] = static_cast<uint16_t>(rng.Next() & 255);
                        chunk.b[i] = static_cast<uint16_t>(rng.Next() & 255);
                    }
                    std::vector<uint8_t> texelRow(static_cast<size_t>(kRoom) * 2);
                    for (uint8_t& b : texelRow) b = static_cast<uint8_t>(rng.Next());
                    std::vector<uint8_t> row(static_cast<size_t>(kRoom) * bpp);
                    for (uint8_t& b : row) b = static_cast<uint8_t>(rng.Next());
                    // What a writer writes through each of its calls, over the same row.
                    auto writes = [&](const raster::RowWriter& w) {
                        std::array<std::vector<uint8_t>, 5> out = {row, row, row, row, row};
                        if (w.Lerped()) {
                            w.WriteLerped(planes.data(), nullptr, kStride, 0, kN, out[0].data());
                            w.WriteLerpedRows(planes.data(), 4 * kStride, kStride, 1, kN, out[1].data(), kRoom * bpp, kRoom);
                        }
                        const raster::BlendRun runs[] = {{out[2].data(), 0, 9, kRoom}, {out[2].data() + 12 * bpp, 9, 20, kRoom - 12}};
                        raster::Chunk shaded = chunk;
                        w.ShadeOnly(shaded, raster::kChunk);
                        w.BlendRuns(shaded, runs, 2);
                        raster::Chunk written = chunk;
                        w.Write(written, kN, out[3].data());
                        if (w.Direct()) {
                            const uint8_t* rows[] = {texelRow.data()};
                            w.WriteDirectRows(rows, 1, kN, out[4].data(), kRoom * bpp, kRoom);
                        }
                        return out;
                    };
                    const auto fromFound = writes(found), fromMade = writes(made);
                    for (size_t k = 0; k < fromMade.size(); ++k)
                        ASSERT_EQ(fromFound[k], fromMade[k])
                            << "target " << static_cast<int>(st.target) << ", texels " << static_cast<int>(texels) << ", factor "
                            << std::hex << shade.factor << std::dec << ", alpha test " << shade.alphaTest << " at " << int{shade.ref}
                            << ", call " << k << ", round " << round;
                }
    });
}

}  // namespace
