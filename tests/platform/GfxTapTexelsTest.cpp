// The bilinear taps of a small 16-bit texture read by permutes of the whole texture held in
// registers (512-bit tables) give the texels the gathers of the 256-bit lanes and the reads of
// the 128-bit lanes give: the same sampled chunks, byte for byte, for every 16-bit format,
// sizes on each side of the one-, two- and four-part tables and past them, padded rows, every
// count of pixels around the blocks of sixteen, taps mirrored at the edges, and taps past a
// chunk's pixels that must be ignored. Through the device, turned quads of such textures drawn
// with each width give the same target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "platform/GfxRasterTables.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

uint32_t TapRng(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// Puts back the vector widths a test changed.
struct WidthsKept {
    bool wide = raster::WideVectors();
    int bits = raster::TableBits();
    ~WidthsKept() {
        raster::SetWideVectors(wide);
        raster::SetTableBits(bits);
    }
};

struct TapCase {
    const char* name;
    int w, h, pitch;  // pitch in bytes
    bool odd;         // one tap at an odd byte: the permutes must give way to the gathers
};

// A chunk's planes, the lanes of the blocks of sixteen that hold n pixels.
std::vector<uint16_t> Planes(const raster::Chunk& c, int n) {
    const int lanes = (n + 15) & ~15;
    std::vector<uint16_t> v;
    for (const uint16_t* p : {c.a, c.r, c.g, c.b}) v.insert(v.end(), p, p + lanes);
    return v;
}

TEST(GfxTapTexels, PermutedTexelsSampleAsTheGathersAndTheNarrowReads) {
    const Fmt formats[] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::A8R3G3B2};
    const TapCase cases[] = {
        {"2 x 1", 2, 1, 4, false},          {"4 x 4", 4, 4, 8, false},
        {"8 x 8, one part", 8, 8, 16, false}, {"9 x 8, two parts", 9, 8, 18, false},
        {"16 x 8, two parts full", 16, 8, 32, false}, {"13 x 19, four parts", 13, 19, 26, false},
        {"16 x 16, the glow", 16, 16, 32, false},   {"12 x 10, padded rows", 12, 10, 32, false},
        {"16 x 17, past the tables", 16, 17, 32, false}, {"16 x 16, an odd tap", 16, 16, 32, true},
    };
    const int counts[] = {1, 2, 15, 16, 17, 31, 33, 48, 63, 64};
    WidthsKept kept;
    uint32_t seed = 29;
    for (Fmt f : formats)
        for (const TapCase& tc : cases)
            for (int n : counts) {
                SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(f) << ", " << tc.name << ", " << n << " pixels");
                const int readable = tc.pitch * tc.h;
                std::vector<uint8_t> texels(readable);
                for (auto& b : texels) b = static_cast<uint8_t>(TapRng(seed));
                raster::Taps16 taps;
                // Past the pixels, taps far outside the texture: no width may read them.
                for (int i = 0; i < raster::kChunk; ++i) {
                    taps.o00[i] = taps.o10[i] = taps.o01[i] = taps.o11[i] = 1 << 24;
                    taps.wx[i] = taps.wy[i] = static_cast<uint16_t>(TapRng(seed) & 255);
                }
                for (int i = 0; i < n; ++i) {
                    const int x = static_cast<int>(TapRng(seed) % tc.w), y = static_cast<int>(TapRng(seed) % tc.h);
                    // The second column and row: the next, or mirrored back at the last.
                    const int x1 = x + 1 < tc.w ? x + 1 : x, y1 = y + 1 < tc.h ? y + 1 : y;
                    taps.o00[i] = y * tc.pitch + 2 * x;
                    taps.o10[i] = y * tc.pitch + 2 * x1;
                    taps.o01[i] = y1 * tc.pitch + 2 * x;
                    taps.o11[i] = y1 * tc.pitch + 2 * x1;
                }
                if (tc.odd) taps.o10[n - 1] = 1;
                // The permutes alone: the texels at the taps, 0 past the pixels.
                alignas(32) uint16_t out[4 * raster::kChunk];
                std::fill(std::begin(out), std::end(out), 0xABCD);
                const bool tables = raster::HasTableVectors() && raster::TapTexelsTables(texels.data(), readable, taps, n, out);
                EXPECT_EQ(tables, raster::HasTableVectors() && readable <= raster::kTapTableBytes && !tc.odd);
                if (tables) {
                    const int32_t* offsets[] = {taps.o00, taps.o10, taps.o01, taps.o11};
                    for (int k = 0; k < 4; ++k)
                        for (int i = 0; i < ((n + 15) & ~15); ++i) {
                            uint16_t want = 0;
                            if (i < n) std::memcpy(&want, texels.data() + offsets[k][i], 2);
                            ASSERT_EQ(out[k * raster::kChunk + i], want) << "tap " << k << ", pixel " << i;
                        }
                }
                std::vector<uint16_t> seen[3];
                const struct {
                    bool wide;
                    int bits;
                } widths[] = {{true, 512}, {true, 256}, {false, 0}};
                for (int k = 0; k < 3; ++k) {
                    raster::SetWideVectors(widths[k].wide);
                    raster::SetTableBits(widths[k].bits);
                    raster::Chunk c;
                    std::memset(&c, 0x5A, sizeof c);
                    raster::Sample16(f, texels.data(), readable, taps, n, c);
                    seen[k] = Planes(c, n);
                }
                EXPECT_TRUE(seen[0] == seen[1]) << "512-bit tables against 256-bit gathers";
                // The narrow lanes fill blocks of eight: compare the pixels themselves.
                for (int p = 0; p < 4; ++p) {
                    const int lanes = (n + 15) & ~15;
                    EXPECT_TRUE(std::equal(seen[0].begin() + p * lanes, seen[0].begin() + p * lanes + n, seen[2].begin() + p * lanes))
                        << "512-bit tables against 128-bit lanes, plane " << p;
                }
            }
}

// Turned quads of small textures, through the device's span path, with each vector width over
// the same random target: the same bytes.
TEST(GfxTapTexels, TurnedSmallTexturesDrawTheSameOnEveryWidth) {
    struct Size {
        int w, h;
    } sizes[] = {{16, 16}, {8, 8}, {13, 9}, {16, 20}};
    const float angles[] = {0.3f, 1.1f, 2.0f, 3.0f, -0.7f};
    WidthsKept kept;
    uint32_t seed = 5;
    for (Fmt f : {Fmt::A4R4G4B4, Fmt::A1R5G5B5, Fmt::R5G6B5})
        for (const Size& s : sizes) {
            Texture tex(s.w, s.h, f);
            for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(TapRng(seed) >> 8);
            std::vector<uint8_t> start;
            std::vector<uint8_t> first;
            for (int bits : {512, 256, 0}) {
                raster::SetWideVectors(bits != 0);
                raster::SetTableBits(bits);
                auto d = PixelDevice(96, 64);
                if (start.empty()) {
                    start.resize(d->BackBuffer()->Bytes().size());
                    for (auto& b : start) b = static_cast<uint8_t>(TapRng(seed) >> 8);
                }
                d->BackBuffer()->Bytes() = start;
                d->SetTexture(&tex);
                d->SetFilter(Filter::Linear);
                d->SetAlphaBlend(true);
                float x = 12.0f;
                for (float turn : angles) {
                    const float c[8] = {x, 30.0f, 1.4f * s.w, 1.4f * s.h, 0.5f, 0.5f, 1.0f, 1.0f};
                    const float cs = std::cos(turn), sn = std::sin(turn);
                    const float quad[12] = {-0.5f * cs + 0.5f * sn, -0.5f * sn - 0.5f * cs, 1, 0.5f * cs + 0.5f * sn,
                                            0.5f * sn - 0.5f * cs,  1,                      0.5f * cs - 0.5f * sn,
                                            0.5f * sn + 0.5f * cs,  1,                      -0.5f * cs - 0.5f * sn,
                                            -0.5f * sn + 0.5f * cs, 1};
                    d->SetVertexShaderConstantF(0, c, 2);
                    d->DrawSpriteFan(quad, 4);
                    x += 17.0f;
                }
                d->Flush();
                if (first.empty())
                    first = d->BackBuffer()->Bytes();
                else
                    EXPECT_TRUE(d->BackBuffer()->Bytes() == first)
                        << "format " << static_cast<int>(f) << ", " << s.w << " x " << s.h << ", width " << bits;
            }
        }
}

}  // namespace
