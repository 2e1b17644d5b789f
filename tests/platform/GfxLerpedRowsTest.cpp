// The lerped rows of a stretched sprite written all at once (WriteLerpedRows, the kept rows of
// a sprite drawn again at one scale) give, on every vector width, exactly what the row kernel
// of one row (WriteLerped, the top rows as they are) gives row by row: for every target format
// and blend state the stretch takes, rows of every width around the 8- and 16-pixel blocks,
// with and without room past each row; pixels past each row's n stay as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

int LerpedRowsBpp(Fmt f) { return f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8 ? 4 : 2; }

// Planes of `rows` rows of n pixels, stride a multiple of 16 past n, clear black past n as
// the filtered rows are: runs of clear, opaque, one alpha and random texels longer than a
// block beside each other, so that each of the kernel's block shortcuts is taken.
std::vector<uint16_t> LerpedRowsPlanes(int rows, int n, int stride, uint32_t fadeAlpha, PixelRng& rng) {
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

TEST(GfxLerpedRows, RowsAtOnceAreTheRowKernelRowByRow) {
    struct State {
        Fmt target;
        uint32_t factor;
        bool colorAdd, alphaTest, blend;
        uint8_t ref;
        BlendFactor src, dst;
    };
    using B = BlendFactor;
    // White over every target; a particle's tint, fade and added colour into RGB565; additive,
    // multiplying, unblended and generic states; alpha tests that refuse the clear texels, the
    // fade's one alpha, or nothing.
    const State states[] = {
        {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::R5G6B5, 0xC0FF8040u, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::R5G6B5, 0x80FFFFFFu, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::R5G6B5, 0x80FFFFFFu, false, true, true, 0x80, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::R5G6B5, 0x40FFFFFFu, false, false, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::One},
        {Fmt::R5G6B5, 0x90604020u, true, true, true, 0, B::SrcAlpha, B::One},
        {Fmt::R5G6B5, 0xFF808080u, false, false, true, 0, B::Zero, B::SrcColor},
        {Fmt::R5G6B5, 0xFFFFFFFFu, false, true, false, 0, B::One, B::Zero},
        {Fmt::R5G6B5, 0xA0FFFFFFu, false, true, true, 0, B::One, B::One},
        {Fmt::R5G6B5, 0xFFFFFFFFu, false, false, true, 0, B::InvSrcColor, B::SrcAlpha},
        {Fmt::X1R5G5B5, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::A1R5G5B5, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::A4R4G4B4, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::One},
        {Fmt::X8R8G8B8, 0xFFFFFFFFu, false, true, true, 0, B::SrcAlpha, B::InvSrcAlpha},
        {Fmt::A8R8G8B8, 0xFFFFFFFFu, false, false, true, 0, B::SrcAlpha, B::InvSrcAlpha},
    };
    const int widths[] = {1, 3, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 47, 64, 65, 100};
    // Room past n: none, too little for a whole last block, just enough, plenty.
    const int rooms[] = {0, 1, 7, 15, 16, 40};
    constexpr int kGuard = 48;
    ForEachVectorWidth([&] {
        PixelRng rng{23};
        for (const State& st : states) {
            raster::Shade shade;
            shade.factor = st.factor, shade.colorAdd = st.colorAdd, shade.alphaTest = st.alphaTest, shade.blend = st.blend;
            shade.ref = st.ref, shade.src = st.src, shade.dst = st.dst;
            const raster::RowWriter writer = raster::RowWriter::Of(shade, st.target);
            ASSERT_TRUE(writer.Lerped()) << static_cast<int>(st.target) << " " << std::hex << st.factor;
            const int bpp = LerpedRowsBpp(st.target);
            for (int n : widths)
                for (int extra : rooms) {
                    const int rows = 1 + (n + extra) % 4, stride = (n + 15) / 16 * 16;
                    const int offset = extra % 3, pitch = (offset + n + kGuard) * bpp;
                    const std::vector<uint16_t> planes = LerpedRowsPlanes(rows, n, stride, st.factor >> 24, rng);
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

}  // namespace
