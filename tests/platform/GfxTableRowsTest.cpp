// The row writers of one colour (a screen's dim), of one-bit-alpha texels (a card's shadow) and
// of 4-bit-alpha texels under a white factor, under source-alpha blending into RGB565 give, on every vector width, exactly what the blend
// formula gives pixel by pixel: each channel widened to 8 bits, floor(s * a / 255) +
// floor(d * (255 - a) / 255), narrowed back. Rows of every width around the 16- and 32-pixel
// blocks, at odd places between guard pixels that must stay as they are; and through the
// device, fills and sprites cut by the target's edges against its general path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

struct TableRowsRng {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

uint32_t Widen5(uint32_t v) { return (v << 3) | (v >> 2); }
uint32_t Widen6(uint32_t v) { return (v << 2) | (v >> 4); }

// One channel of the source-alpha blend.
uint32_t BlendChannel(uint32_t s, uint32_t d, uint32_t a) { return s * a / 255 + d * (255 - a) / 255; }

// An RGB565 pixel d under colour (r, g, b) of alpha a.
uint16_t Blend565(uint16_t d, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    const uint32_t ro = BlendChannel(r, Widen5(d >> 11), a);
    const uint32_t go = BlendChannel(g, Widen6((d >> 5) & 63), a);
    const uint32_t bo = BlendChannel(b, Widen5(d & 31), a);
    return static_cast<uint16_t>((ro >> 3) << 11 | (go >> 2) << 5 | bo >> 3);
}

// What the texture stage makes of an A1R5G5B5 texel under the shade's factor: its alpha and
// colour, and whether the alpha test lets it through.
struct ShadedTexel {
    uint32_t a, r, g, b;
    bool passes;
};
ShadedTexel ShadeA1(uint16_t t, const raster::Shade& s) {
    const uint32_t ta = (t >> 15) * 255u;
    uint32_t c[3] = {Widen5((t >> 10) & 31), Widen5((t >> 5) & 31), Widen5(t & 31)};
    uint32_t a = ta;
    if (s.factor != 0xFFFFFFFFu || s.colorAdd) {
        auto mul255 = [](uint32_t x, uint32_t y) { return (x * y + 127) / 255; };
        a = mul255(ta, s.factor >> 24);
        for (int k = 0; k < 3; ++k) {
            const uint32_t f = (s.factor >> (16 - 8 * k)) & 255;
            c[k] = s.colorAdd ? std::min<uint32_t>(c[k] + f, 255) : mul255(c[k], f);
        }
    }
    return {a, c[0], c[1], c[2], !s.alphaTest || a != s.ref};
}

// Widths around the blocks of every kernel (8, 16 and 32 pixels) and a screen's.
const int kTableRowsWidths[] = {0, 1, 3, 4, 7, 8, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 100, 1024};
// Pixels before each row's first, so rows start at odd places; and guard pixels after.
const int kTableRowsOffsets[] = {0, 1, 3, 5};
constexpr int kTableRowsGuard = 40;

// rows target rows of n pixels from pixel `offset` of each, in a buffer of random pixels.
struct TableRowsTarget {
    int rows, n, offset, pitchPixels;
    std::vector<uint16_t> px;
    TableRowsTarget(int rows_, int n_, int offset_, TableRowsRng& rng)
        : rows(rows_), n(n_), offset(offset_), pitchPixels(offset_ + n_ + kTableRowsGuard), px(static_cast<size_t>(rows_) * pitchPixels) {
        for (uint16_t& p : px) p = static_cast<uint16_t>(rng.Next());
    }
    uint8_t* First() { return reinterpret_cast<uint8_t*>(px.data() + offset); }
    int Pitch() const { return pitchPixels * 2; }
    bool Inside(size_t i) const {
        const int x = static_cast<int>(i % static_cast<size_t>(pitchPixels));
        return x >= offset && x < offset + n;
    }
};

std::string TableRowsWhere(int n, int offset, int rows, size_t i, int pitchPixels) {
    return "width " + std::to_string(n) + ", offset " + std::to_string(offset) + ", rows " + std::to_string(rows) + ", pixel " +
           std::to_string(i % static_cast<size_t>(pitchPixels)) + " of row " + std::to_string(i / static_cast<size_t>(pitchPixels));
}

// The width switch takes the widths the processor has and no other, and "on" is the widest.
TEST(GfxTableRows, TableWidthSwitchTakesOnlyWidthsTheProcessorHas) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    const bool has512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    const bool has256 = __builtin_cpu_supports("avx2");
#else
    const bool has512 = false, has256 = false;
#endif
    const int before = raster::TableBits();
    const struct {
        int asked, taken;
    } cases[] = {{512, has512 ? 512 : 0}, {256, has256 ? 256 : 0}, {0, 0}, {128, 0}, {1, 0}, {-256, 0}, {1024, 0}};
    for (const auto& c : cases) {
        raster::SetTableBits(512);
        raster::SetTableBits(c.asked);
        EXPECT_EQ(raster::TableBits(), c.taken) << c.asked;
        EXPECT_EQ(raster::TableVectors(), c.taken != 0) << c.asked;
    }
    raster::SetTableVectors(true);
    EXPECT_EQ(raster::TableBits(), has512 ? 512 : has256 ? 256 : 0);
    raster::SetTableVectors(false);
    EXPECT_EQ(raster::TableBits(), 0);
    raster::SetTableBits(before);
}

TEST(GfxTableRows, OneColourRowsGiveTheBlendFormula) {
    const uint32_t colours[] = {0x00000000u, 0x7F000000u, 0x01FFFFFFu, 0x80FF0000u, 0xFE00FF00u, 0xFF0000FFu, 0xC8323232u, 0x40A0B0C0u};
    ForEachVectorWidth([&] {
        TableRowsRng rng{7};
        for (uint32_t argb : colours) {
            raster::Shade shade;
            shade.factor = argb;
            shade.alphaTest = false;
            const raster::RowWriter writer = raster::RowWriter::Of(shade, Fmt::R5G6B5);
            ASSERT_TRUE(writer.Uniform());
            const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
            for (int n : kTableRowsWidths)
                for (int offset : kTableRowsOffsets) {
                    const int rows = 1 + (n + offset) % 3;
                    TableRowsTarget t(rows, n, offset, rng);
                    const std::vector<uint16_t> before = t.px;
                    writer.WriteUniformRows(t.First(), rows, n, t.Pitch(), argb);
                    for (size_t i = 0; i < t.px.size(); ++i) {
                        const uint16_t want = t.Inside(i) ? Blend565(before[i], a, r, g, b) : before[i];
                        ASSERT_EQ(t.px[i], want) << "colour " << std::hex << argb << std::dec << ", "
                                                 << TableRowsWhere(n, offset, rows, i, t.pitchPixels);
                    }
                }
        }
    });
}

TEST(GfxTableRows, OneBitAlphaRowsGiveTheBlendFormula) {
    struct Case {
        uint32_t factor;
        bool colorAdd, alphaTest;
        uint8_t ref;
    };
    // White, a shadow's fades, a factor that hides all, tints, an added colour, and alpha tests
    // that refuse nothing, the clear texels, or the opaque ones.
    const Case cases[] = {
        {0xFFFFFFFFu, false, false, 0}, {0xFFFFFFFFu, false, true, 0},   {0xFFFFFFFFu, false, true, 255},
        {0x66FFFFFFu, false, true, 0},  {0x59FFFFFFu, false, false, 0},  {0x66FFFFFFu, false, true, 0x66},
        {0x00FFFFFFu, false, false, 0}, {0xFF804020u, false, true, 0},   {0x7F102030u, false, false, 0},
        {0xFF204060u, true, false, 0},  {0x80FFFFFFu, true, true, 0},    {0x01000000u, false, false, 0},
    };
    ForEachVectorWidth([&] {
        TableRowsRng rng{11};
        for (const Case& c : cases) {
            raster::Shade shade;
            shade.factor = c.factor, shade.colorAdd = c.colorAdd, shade.alphaTest = c.alphaTest, shade.ref = c.ref;
            const raster::RowWriter writer = raster::RowWriter::Of(shade, Fmt::R5G6B5, Fmt::A1R5G5B5);
            ASSERT_TRUE(writer.Direct());
            for (int n : kTableRowsWidths)
                for (int offset : kTableRowsOffsets) {
                    const int rows = 1 + (n + offset) % 3;
                    TableRowsTarget t(rows, n, offset, rng);
                    const std::vector<uint16_t> before = t.px;
                    // Each row's texels in a buffer of its own, n long: runs of clear and of
                    // opaque texels longer than a block beside random ones.
                    std::vector<std::vector<uint16_t>> texels(static_cast<size_t>(rows));
                    std::vector<const uint8_t*> rowTexels;
                    for (auto& row : texels) {
                        row.resize(static_cast<size_t>(n));
                        uint32_t run = rng.Next() % 3;
                        for (int x = 0; x < n; ++x) {
                            if (x % 37 == 0) run = rng.Next() % 3;
                            const uint16_t v = static_cast<uint16_t>(rng.Next());
                            row[static_cast<size_t>(x)] = run == 0 ? v & 0x7FFF : run == 1 ? v | 0x8000 : v;
                        }
                        rowTexels.push_back(reinterpret_cast<const uint8_t*>(row.data()));
                    }
                    writer.WriteDirectRows(rowTexels.data(), rows, n, t.First(), t.Pitch(), n);
                    for (size_t i = 0; i < t.px.size(); ++i) {
                        uint16_t want = before[i];
                        if (t.Inside(i)) {
                            const int x = static_cast<int>(i % static_cast<size_t>(t.pitchPixels)) - offset;
                            const int y = static_cast<int>(i / static_cast<size_t>(t.pitchPixels));
                            const ShadedTexel s = ShadeA1(texels[static_cast<size_t>(y)][static_cast<size_t>(x)], shade);
                            if (s.passes) want = Blend565(before[i], s.a, s.r, s.g, s.b);
                        }
                        ASSERT_EQ(t.px[i], want) << "factor " << std::hex << c.factor << std::dec << ", add " << c.colorAdd << ", test "
                                                 << c.alphaTest << "/" << int{c.ref} << ", "
                                                 << TableRowsWhere(n, offset, rows, i, t.pitchPixels);
                    }
                }
        }
    });
}

// What the texture stage makes of an A4R4G4B4 texel under the shade's factor, as ShadeA1.
ShadedTexel ShadeA4(uint16_t t, const raster::Shade& s) {
    auto mul255 = [](uint32_t x, uint32_t y) { return (x * y + 127) / 255; };
    const uint32_t a = mul255((t >> 12) * 17u, s.factor >> 24);
    uint32_t c[3] = {((t >> 8) & 15) * 17u, ((t >> 4) & 15) * 17u, (t & 15) * 17u};
    for (int k = 0; k < 3; ++k) {
        const uint32_t f = (s.factor >> (16 - 8 * k)) & 255;
        c[k] = s.colorAdd ? std::min<uint32_t>(c[k] + f, 255) : mul255(c[k], f);
    }
    return {a, c[0], c[1], c[2], !s.alphaTest || a != s.ref};
}

// rows rows of n 4-bit-alpha texels: runs of clear, opaque, middle and random alphas.
struct FourBitRows {
    std::vector<std::vector<uint16_t>> texels;
    std::vector<const uint8_t*> rowTexels;
    FourBitRows(int rows, int n, TableRowsRng& rng) : texels(static_cast<size_t>(rows)) {
        for (auto& row : texels) {
            row.resize(static_cast<size_t>(n));
            uint32_t run = rng.Next() % 4;
            for (int x = 0; x < n; ++x) {
                if (x % 37 == 0) run = rng.Next() % 4;
                const uint16_t v = static_cast<uint16_t>(rng.Next());
                row[static_cast<size_t>(x)] = run == 0 ? v & 0x0FFF : run == 1 ? v | 0xF000 : run == 2 ? (v & 0x0FFF) | 0x8000 : v;
            }
            rowTexels.push_back(reinterpret_cast<const uint8_t*>(row.data()));
        }
    }
    uint16_t Texel(size_t row, int x) const { return texels[row][static_cast<size_t>(x)]; }
};

// The rows drawn into a copy of target through the writer of the shade, with the table kernels
// of tableBits (-1: as they are now; 0: the row kernels, 16 lanes where the processor has them).
std::vector<uint16_t> FourBitRowsDrawn(const FourBitRows& rows, const TableRowsTarget& target, const raster::Shade& shade,
                                       int tableBits = -1) {
    const bool wide = raster::WideVectors();
    const int tables = raster::TableBits();
    if (tableBits >= 0) raster::SetTableBits(tableBits);
    TableRowsTarget t = target;
    const raster::RowWriter writer = raster::RowWriter::Of(shade, Fmt::R5G6B5, Fmt::A4R4G4B4);
    EXPECT_TRUE(writer.Direct());
    writer.WriteDirectRows(rows.rowTexels.data(), target.rows, target.n, t.First(), t.Pitch(), target.n);
    raster::SetWideVectors(wide), raster::SetTableBits(tables);
    return t.px;
}

// Rows of every width and offset under the shade, through the 512-bit kernel where the
// processor has it and the row kernels of every width: each gives what the row kernels gave
// before (the 16-lane kernel's output, pixel for pixel) and the texture stage's product blended
// by the formula.
void ExpectFourBitRowsOfTheRowKernels(const raster::Shade& shade, uint32_t seed, const std::string& what) {
    TableRowsRng rng{seed};
    for (int n : kTableRowsWidths)
        for (int offset : kTableRowsOffsets) {
            const int rows = 1 + (n + offset) % 3;
            TableRowsTarget target(rows, n, offset, rng);
            const FourBitRows texels(rows, n, rng);
            const std::vector<uint16_t> before = FourBitRowsDrawn(texels, target, shade, 0);
            ForEachVectorWidth([&] {
                const std::vector<uint16_t> now = FourBitRowsDrawn(texels, target, shade);
                for (size_t i = 0; i < now.size(); ++i) {
                    uint16_t want = target.px[i];
                    if (target.Inside(i)) {
                        const int x = static_cast<int>(i % static_cast<size_t>(target.pitchPixels)) - offset;
                        const ShadedTexel s = ShadeA4(texels.Texel(i / static_cast<size_t>(target.pitchPixels), x), shade);
                        if (s.passes) want = Blend565(target.px[i], s.a, s.r, s.g, s.b);
                    }
                    ASSERT_EQ(before[i], want) << "the row kernels, " << what << ", "
                                               << TableRowsWhere(n, offset, rows, i, target.pitchPixels);
                    ASSERT_EQ(now[i], before[i]) << what << ", " << TableRowsWhere(n, offset, rows, i, target.pitchPixels);
                }
            });
        }
}

// Rows of 4-bit-alpha texels under a white factor, with alpha tests that refuse nothing, a
// middle alpha, the opaque texels, or an alpha no 4-bit one widens to.
TEST(GfxTableRows, FourBitAlphaRowsGiveWhatTheRowKernelsGave) {
    struct Case {
        bool alphaTest;
        uint8_t ref;
    };
    const Case cases[] = {{false, 0}, {true, 0}, {true, 0x88}, {true, 255}, {true, 0x80}, {false, 0x88}};
    for (const Case& c : cases) {
        raster::Shade shade;
        shade.alphaTest = c.alphaTest, shade.ref = c.ref;
        ExpectFourBitRowsOfTheRowKernels(shade, 29, "test " + std::to_string(c.alphaTest) + "/" + std::to_string(c.ref));
    }
}

// Rows of 4-bit-alpha texels under factors that fade, tint and add (a motion's frames as it
// fades out or is coloured): factors whose alpha makes every texel clear, nearly clear or
// opaque, with alpha tests that refuse nothing, a shaded alpha some texels take, or one none
// takes.
TEST(GfxTableRows, ShadedFourBitAlphaRowsGiveWhatTheRowKernelsGave) {
    struct Case {
        uint32_t factor;
        bool colorAdd, alphaTest;
        uint8_t ref;
    };
    const Case cases[] = {
        {0x80FFFFFFu, false, false, 0},   {0x80FFFFFFu, false, true, 0},    {0x80FFFFFFu, false, true, 0x44},
        {0x01FFFFFFu, false, true, 0},    {0x00FFFFFFu, false, false, 0},   {0xFEFFFFFFu, false, true, 0xFD},
        {0xFFFFFFFFu, true, true, 0},     {0xFF808040u, false, true, 0},    {0x40123456u, false, true, 0x10},
        {0xC0FF0000u, false, false, 0},   {0xFF000000u, false, true, 0x11}, {0x9A102030u, true, true, 0},
        {0x20FFFFFFu, true, true, 0x13},  {0xFFFFFFFFu, true, false, 0x7F},
    };
    for (const Case& c : cases) {
        raster::Shade shade;
        shade.factor = c.factor, shade.colorAdd = c.colorAdd, shade.alphaTest = c.alphaTest, shade.ref = c.ref;
        ExpectFourBitRowsOfTheRowKernels(shade, c.factor ^ 31,
                                         "factor " + std::to_string(c.factor) + (c.colorAdd ? " added" : "") + ", test " +
                                             std::to_string(c.alphaTest) + "/" + std::to_string(c.ref));
    }
}

// Sprites of 4-bit alpha reaching past each edge, drawn 1:1 at odd places under a white,
// fading, tinting or adding factor: the fast path of every width against the general path.
TEST(GfxTableRows, ClippedFourBitAlphaSpritesMatchTheGeneralPath) {
    Texture sprite(70, 23, Fmt::A4R4G4B4);
    TableRowsRng texRng{9};
    for (int y = 0; y < sprite.H(); ++y)
        for (int x = 0; x < sprite.W(); ++x) {
            // A clear rim, an opaque body, a band of middle alpha and random texels along one side.
            const uint16_t v = static_cast<uint16_t>(texRng.Next());
            const bool rim = x < 3 || y < 2 || y > 20;
            const uint16_t t = rim ? v & 0x0FFF : x < 25 ? v | 0xF000 : x < 45 ? (v & 0x0FFF) | 0x7000 : v;
            std::memcpy(sprite.Row(y) + 2 * x, &t, 2);
        }
    const float places[][2] = {{-13, -7}, {0, 0}, {41, 9}, {90, 30}, {-3, 33}, {77, -11}};
    const uint8_t refs[] = {0, 0x77, 0xFF, 0x40};
    const struct {
        uint32_t factor;
        bool colorAdd;
    } shades[] = {{0xFFFFFFFFu, false}, {0x80FFFFFFu, false}, {0xC0FF8040u, false}, {0x78204060u, true}};
    ForEachVectorWidth([&] {
        uint32_t seed = 41;
        for (const auto& shade : shades)
            for (uint8_t ref : refs) {
                TableRowsRng rng{seed++};
                auto fast = PixelDevice(101, 43), general = PixelDevice(101, 43);
                general->SetGeneralPath(true);
                for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(rng.Next());
                general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                for (Device* d : {fast.get(), general.get()}) {
                    d->SetAlphaBlend(true);
                    d->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
                    d->SetAlphaTest(true, ref);
                    d->SetTexture(&sprite);
                    d->SetTextureFactor(shade.factor);
                    d->SetColorAdd(shade.colorAdd);
                    for (const auto& p : places) {
                        const float w = 70, h = 23;
                        const float c[8] = {p[0] + w * 0.5f, p[1] + h * 0.5f, w, h, 0.5f, 0.5f, 1, 1};
                        const float q[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                        d->SetVertexShaderConstantF(0, c, 2);
                        d->DrawSpriteFan(q, 4);
                    }
                }
                ASSERT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes())
                    << "factor " << shade.factor << (shade.colorAdd ? " added" : "") << ", ref " << int{ref};
            }
    });
}

// A dim larger than the target and sprites of one-bit alpha reaching past each edge, drawn 1:1
// at odd places, on the fast paths and on the general path.
TEST(GfxTableRows, ClippedFillsAndSpritesMatchTheGeneralPath) {
    Texture white(1, 1, Fmt::A4R4G4B4), shadow(70, 23, Fmt::A1R5G5B5);
    white.Row(0)[0] = white.Row(0)[1] = 0xFF;
    TableRowsRng texRng{5};
    for (int y = 0; y < shadow.H(); ++y)
        for (int x = 0; x < shadow.W(); ++x) {
            // An opaque body with a clear rim and random texels along one side.
            const bool body = x > 2 && x < 60 && y > 1 && y < 21;
            const uint16_t v = body ? static_cast<uint16_t>(0x8000 | 0x1234) : x >= 60 ? static_cast<uint16_t>(texRng.Next()) : 0;
            std::memcpy(shadow.Row(y) + 2 * x, &v, 2);
        }
    const float places[][2] = {{-13, -7}, {0, 0}, {41, 9}, {90, 30}, {-3, 33}, {77, -11}};
    const uint32_t fills[] = {0x7F000000u, 0x80204060u, 0xFFFFFFFFu, 0x00000000u};
    const uint32_t shades[] = {0xFFFFFFFFu, 0x66FFFFFFu, 0x59FFFFFFu, 0xC0806040u};
    ForEachVectorWidth([&] {
        uint32_t seed = 21;
        for (uint32_t fill : fills)
            for (uint32_t factor : shades) {
                TableRowsRng rng{seed++};
                auto fast = PixelDevice(101, 43), general = PixelDevice(101, 43);
                general->SetGeneralPath(true);
                for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(rng.Next());
                general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                auto quad = [](Device& d, const Texture& tex, float x, float y, float w, float h) {
                    const float tw = static_cast<float>(tex.W()), th = static_cast<float>(tex.H());
                    const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, (w * 0.5f) / tw, (h * 0.5f) / th, w / tw, h / th};
                    const float q[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                    d.SetVertexShaderConstantF(0, c, 2);
                    d.DrawSpriteFan(q, 4);
                };
                for (Device* d : {fast.get(), general.get()}) {
                    d->SetAlphaBlend(true);
                    d->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
                    d->SetAlphaTest(true, 0);
                    d->SetTexture(&white);
                    d->SetTextureFactor(fill);
                    quad(*d, white, -5, -3, 111, 49);  // the dim, past every edge
                    d->SetTexture(&shadow);
                    d->SetTextureFactor(factor);
                    for (const auto& p : places) quad(*d, shadow, p[0], p[1], 70, 23);
                }
                ASSERT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes())
                    << "fill " << std::hex << fill << ", factor " << factor;
            }
    });
}

}  // namespace
