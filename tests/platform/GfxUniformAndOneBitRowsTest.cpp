// One-colour quads (a name plate's fill) and one-bit-alpha sprites drawn 1:1 have row loops of
// their own; they give exactly the pixels of the device's general per-pixel path over every
// size, place, clip, format, sampling and blend state they may meet.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

struct Blend {
    const char* name;
    bool on;
    B src, dst;
};

struct AlphaTest {
    bool on;
    uint8_t ref;
};

// The same draws on the fast paths and on the general path, over one random target whose
// every depth is 0.5.
struct RowsPair : PixelPair {
    RowsPair(int w, int h, Fmt target, PixelRng& rng) : PixelPair(w, h, target, rng, 0.5f) {}
    void State(const Texture* tex, uint32_t factor, const Blend& bl, const AlphaTest& at, Filter filter, bool add = false) {
        Both([&](Device& d) {
            d.SetTexture(tex);
            d.SetTextureFactor(factor);
            d.SetAlphaBlend(bl.on);
            d.SetBlend(bl.src, bl.dst);
            d.SetAlphaTest(at.on, at.ref);
            d.SetColorAdd(add);
            d.SetFilter(filter);
        });
    }
};


const Blend kRowsBlends[] = {
    {"source alpha", true, B::SrcAlpha, B::InvSrcAlpha}, {"none", false, B::SrcAlpha, B::InvSrcAlpha},
    {"additive", true, B::One, B::One},                  {"additive alpha", true, B::SrcAlpha, B::One},
    {"darken", true, B::Zero, B::InvSrcColor},
};


// Widths around the vector blocks (4, 8 and 16 pixels) and the chunks (64), places that reach past
// every edge of the target.
const int kRowsWidths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 31, 33, 48, 63, 64, 65, 70, 96};
const int kRowsPlaces[][2] = {{0, 0}, {3, 5}, {-6, 2}, {50, -3}, {90, 30}, {-20, -20}, {11, 36}};

// One-colour quads: the texture is flat (or absent), so every pixel takes one shaded colour.
TEST(GfxUniformRows, OneColourQuadsMatchTheGeneralPath) {
    Texture white(1, 1, Fmt::A4R4G4B4), key(2, 3, Fmt::A1R5G5B5), plain(1, 1, Fmt::R5G6B5), half(4, 4, Fmt::A8R8G8B8);
    white.Row(0)[0] = white.Row(0)[1] = 0xFF;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) key.Row(y)[2 * x] = 0x3C, key.Row(y)[2 * x + 1] = 0xC5;  // opaque
    plain.Row(0)[0] = 0x34, plain.Row(0)[1] = 0x12;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint32_t v = 0x80406080u;
            std::memcpy(half.Row(y) + 4 * x, &v, 4);
        }
    const Texture* textures[] = {nullptr, &white, &key, &plain, &half};
    // The plate's fill, colours that leave no trace or all of it, a fade and a tint.
    const uint32_t factors[] = {0xC8323232, 0x01000000, 0x00FFFFFF, 0xFF102030, 0x80FFFFFF, 0x7F804020, 0xFEFFFFFF};
    const AlphaTest tests[] = {{false, 0}, {true, 0}, {true, 0xC8}, {true, 0xFF}};
    const Fmt targets[] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::X8R8G8B8};
    ForEachVectorWidth([&] {
        uint32_t seed = 1;
        for (Fmt target : targets)
            for (const Blend& bl : kRowsBlends)
                for (const Texture* tex : textures)
                    for (uint32_t factor : factors)
                        for (const AlphaTest& at : tests)
                            for (bool add : {false, true}) {
                                PixelRng rng{seed++};
                                RowsPair pair(97, 41, target, rng);
                                pair.State(tex, factor, bl, at, (seed & 1) ? Filter::Linear : Filter::Point, add);
                                for (int w : kRowsWidths) {
                                    const int* at2 = kRowsPlaces[(w + seed) % std::size(kRowsPlaces)];
                                    pair.Quad(static_cast<float>(at2[0]), static_cast<float>(at2[1]), static_cast<float>(w),
                                              static_cast<float>(1 + w % 13), tex);
                                }
                                ASSERT_TRUE(pair.Same()) << "target " << static_cast<int>(target) << ", " << bl.name << ", texture "
                                                         << (tex ? static_cast<int>(tex->Format()) : 0) << ", factor " << std::hex
                                                         << factor << std::dec << ", test " << at.on << "/" << int{at.ref}
                                                         << ", add " << add;
                            }
    });
}

// The plate's own sequence over the depth buffer: the fill through an always-passing test that
// writes depth, and through tests that refuse some pixels, with each blend.
TEST(GfxUniformRows, OneColourQuadsThroughTheDepthTestMatchTheGeneralPath) {
    Texture white(1, 1, Fmt::A4R4G4B4);
    white.Row(0)[0] = white.Row(0)[1] = 0xFF;
    const ZFunc funcs[] = {ZFunc::Always, ZFunc::LessEqual, ZFunc::Equal, ZFunc::Greater};
    ForEachVectorWidth([&] {
        uint32_t seed = 500;
        for (const Blend& bl : kRowsBlends)
            for (ZFunc f : funcs)
                for (bool write : {true, false})
                    for (uint32_t factor : {0xC8323232u, 0x01000000u, 0xFF204060u}) {
                        PixelRng rng{seed++};
                        RowsPair pair(97, 41, Fmt::R5G6B5, rng);
                        pair.Both([&](Device& d) {
                            d.SetTexture(&white);
                            d.SetAlphaBlend(bl.on);
                            d.SetBlend(bl.src, bl.dst);
                            d.SetAlphaTest(true, 0);
                            d.SetZEnable(true);
                            d.SetZWrite(write);
                        });
                        for (int i = 0; i < 12; ++i) {
                            // An earlier quad at another depth gives the later test pixels to refuse.
                            const float z = (i % 3) * 0.25f;
                            pair.Both([&](Device& d) {
                                d.SetZFunc(i % 2 ? f : ZFunc::Always);
                                d.SetTextureFactor(i % 2 ? factor : 0xFF808080u);
                            });
                            const int w = kRowsWidths[rng.Int(0, static_cast<int>(std::size(kRowsWidths)) - 1)];
                            pair.Quad(static_cast<float>(rng.Int(-10, 90)), static_cast<float>(rng.Int(-5, 38)),
                                      static_cast<float>(w), static_cast<float>(rng.Int(1, 15)), &white, 0, 0, z);
                        }
                        ASSERT_TRUE(pair.Same()) << bl.name << ", z function " << static_cast<int>(f) << ", write " << write
                                                 << ", factor " << std::hex << factor;
                    }
    });
}

// One colour drawn through an always-passing depth test under blend states taken in turn on
// one device: whether a state leaves no trace is not taken from another state.
TEST(GfxUniformRows, OneColourUnderBlendsTakenInTurnMatchesTheGeneralPath) {
    Texture white(1, 1, Fmt::A4R4G4B4);
    white.Row(0)[0] = white.Row(0)[1] = 0xFF;
    ForEachVectorWidth([&] {
        uint32_t seed = 700;
        for (uint32_t factor : {0x01000000u, 0x00FFFFFFu, 0x96000000u, 0x01FFFFFFu})
            for (const AlphaTest& at : {AlphaTest{false, 0}, AlphaTest{true, 1}}) {
                PixelRng rng{seed++};
                RowsPair pair(97, 41, Fmt::R5G6B5, rng);
                pair.Both([&](Device& d) {
                    d.SetTexture(&white);
                    d.SetTextureFactor(factor);
                    d.SetAlphaTest(at.on, at.ref);
                    d.SetZEnable(true);
                    d.SetZFunc(ZFunc::Always);
                });
                for (int i = 0; i < 3 * static_cast<int>(std::size(kRowsBlends)); ++i) {
                    const Blend& bl = kRowsBlends[(i * 2) % std::size(kRowsBlends)];
                    pair.Both([&](Device& d) {
                        d.SetAlphaBlend(bl.on);
                        d.SetBlend(bl.src, bl.dst);
                    });
                    pair.Quad(static_cast<float>(rng.Int(-10, 80)), static_cast<float>(rng.Int(-5, 30)),
                              static_cast<float>(rng.Int(1, 70)), static_cast<float>(rng.Int(1, 15)), &white, 0, 0,
                              (i % 3) * 0.5f);
                }
                ASSERT_TRUE(pair.Same()) << "factor " << std::hex << factor << std::dec << ", test " << at.on;
            }
    });
}

// A one-bit texture whose 16-texel blocks are all clear, all opaque or mixed, and whose rows
// are sometimes wholly one of those, with random colours.
void FillOneBit(Texture& t, PixelRng& rng) {
    for (int y = 0; y < t.H(); ++y) {
        auto* row = reinterpret_cast<uint16_t*>(t.Row(y));
        const uint32_t rowKind = rng.Next() % 5;
        for (int x0 = 0; x0 < t.W(); x0 += 16) {
            const uint32_t kind = rowKind < 3 ? rowKind : rng.Next() % 3;
            for (int x = x0; x < std::min(t.W(), x0 + 16); ++x) {
                uint16_t v = static_cast<uint16_t>(rng.Next());
                if (kind == 0) v &= 0x7FFF;  // clear
                if (kind == 1) v |= 0x8000;  // opaque
                row[x] = v;
            }
        }
    }
}

// One-bit sprites drawn 1:1: sub-rectangles at every width and place, over each alpha test and
// blend, in both samplings (which take one texel a pixel at 1:1).
TEST(GfxOneBitRows, UnscaledOneBitSpritesMatchTheGeneralPath) {
    const AlphaTest tests[] = {{false, 0}, {true, 0}, {true, 1}, {true, 0xFF}};
    ForEachVectorWidth([&] {
        uint32_t seed = 900;
        for (const Blend& bl : kRowsBlends)
            for (const AlphaTest& at : tests)
                for (Filter filter : {Filter::Point, Filter::Linear})
                    for (uint32_t factor : {0xFFFFFFFFu, 0x80FFFFFFu}) {
                        PixelRng rng{seed++};
                        Texture tex(100, 23, Fmt::A1R5G5B5);
                        FillOneBit(tex, rng);
                        RowsPair pair(97, 41, Fmt::R5G6B5, rng);
                        pair.State(&tex, factor, bl, at, filter);
                        for (int w : kRowsWidths) {
                            const int* at2 = kRowsPlaces[(w + seed) % std::size(kRowsPlaces)];
                            const int h = rng.Int(1, tex.H());
                            const int u0 = rng.Int(0, tex.W() - w), v0 = rng.Int(0, tex.H() - h);
                            pair.Quad(static_cast<float>(at2[0]), static_cast<float>(at2[1]), static_cast<float>(w),
                                      static_cast<float>(h), &tex, static_cast<float>(u0), static_cast<float>(v0));
                        }
                        ASSERT_TRUE(pair.Same()) << bl.name << ", test " << at.on << "/" << int{at.ref} << ", filter "
                                                 << static_cast<int>(filter) << ", factor " << std::hex << factor;
                    }
    });
}

// Rows opaque from their start up to every place, then clear or mixed: the opaque blocks at a
// row's start are written without the target, the rest is blended, and a row's last block
// overlaps the one before it.
TEST(GfxOneBitRows, RowsOpaqueUpToEveryPlaceMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (int w : {16, 17, 24, 31, 32, 33, 47, 48, 50}) {
            PixelRng rng{static_cast<uint32_t>(700 + w)};
            // Row p is opaque over its first p texels; after them clear on even rows, mixed on odd.
            Texture tex(w, 2 * (w + 1), Fmt::A1R5G5B5);
            for (int y = 0; y < tex.H(); ++y) {
                auto* row = reinterpret_cast<uint16_t*>(tex.Row(y));
                for (int x = 0; x < w; ++x) {
                    uint16_t v = static_cast<uint16_t>(rng.Next());
                    v = x < y / 2 ? (v | 0x8000) : y % 2 == 0 ? (v & 0x7FFF) : v;
                    row[x] = v;
                }
            }
            RowsPair pair(w + 9, tex.H() + 4, Fmt::R5G6B5, rng);
            pair.State(&tex, 0xFFFFFFFF, kRowsBlends[0], {false, 0}, Filter::Point);
            pair.Quad(3, 2, static_cast<float>(w), static_cast<float>(tex.H()), &tex);
            EXPECT_TRUE(pair.Same()) << "width " << w;
        }
    });
}

// Sprites drawn one texel a column but stretched or shrunk down the rows (point sampling takes
// one texel row a target row, some twice, some not at all), of each format the rows take
// straight from their texels, narrow rows and rows wider than the rows fetched ahead.
TEST(GfxOneBitRows, RowsStretchedAtOneTexelAColumnMatchTheGeneralPath) {
    const Fmt formats[] = {Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::X1R5G5B5, Fmt::A8R8G8B8};
    ForEachVectorWidth([&] {
        uint32_t seed = 1300;
        for (Fmt fmt : formats)
            for (const Blend& bl : kRowsBlends) {
                PixelRng rng{seed++};
                Texture tex(300, 19, fmt);
                if (fmt == Fmt::A1R5G5B5)
                    FillOneBit(tex, rng);
                else
                    for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(rng.Next());
                RowsPair pair(320, 60, Fmt::R5G6B5, rng);
                pair.State(&tex, 0xFFFFFFFF, bl, {true, 0}, Filter::Point);
                for (int w : {5, 16, 48, 70, 257, 300})
                    for (float h : {7.0f, 19.0f, 45.0f}) {
                        const int u0 = rng.Int(0, tex.W() - w);
                        const float x = static_cast<float>(rng.Int(-4, 30)), y = static_cast<float>(rng.Int(-6, 20));
                        const float tw = static_cast<float>(tex.W());
                        const float c[8] = {x + w * 0.5f, y + h * 0.5f, static_cast<float>(w), h,
                                            (static_cast<float>(u0) + w * 0.5f) / tw, 0.5f, w / tw, 1.0f};
                        const float q[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                        pair.Both([&](Device& d) {
                            d.SetVertexShaderConstantF(0, c, 2);
                            d.DrawSpriteFan(q, 4);
                        });
                    }
                ASSERT_TRUE(pair.Same()) << "format " << static_cast<int>(fmt) << ", " << bl.name;
            }
    });
}

// Every texel value of the one-bit format over every target value, so that each block class
// meets each widening of its channels.
TEST(GfxOneBitRows, EveryTexelOverEveryTargetValueMatchesTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (bool opaqueRows : {false, true}) {
            PixelRng rng{opaqueRows ? 31u : 32u};
            Texture tex(256, 256, Fmt::A1R5G5B5);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    uint16_t v = static_cast<uint16_t>(y << 8 | x);
                    // Whole rows of one class as well as the mixed ones every value gives.
                    if (opaqueRows) v = static_cast<uint16_t>(y % 3 == 0 ? v | 0x8000 : y % 3 == 1 ? v & 0x7FFF : v);
                    std::memcpy(tex.Row(y) + 2 * x, &v, 2);
                }
            RowsPair pair(256, 256, Fmt::R5G6B5, rng);
            pair.Both([&](Device& d) {
                Surface* back = d.BackBuffer();
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x) {
                        const uint16_t v = static_cast<uint16_t>((255 - x) << 8 | y);
                        std::memcpy(back->Row(y) + 2 * x, &v, 2);
                    }
                d.SetTexture(&tex);
                d.SetFilter(Filter::Point);
            });
            pair.Quad(0, 0, 256, 256, &tex);
            EXPECT_TRUE(pair.Same()) << opaqueRows;
        }
    });
}

// Stretched pictures fading in (a white colour under an alpha below 255) are lerped, faded and
// blended in one pass of their own: every fading alpha, sampler, alpha test and blend, over
// sizes that stretch and shrink, places that reach past the edges.
TEST(GfxFadeRows, StretchedFadesMatchTheGeneralPath) {
    const Fmt formats[] = {Fmt::A8R8G8B8, Fmt::X8R8G8B8, Fmt::R5G6B5, Fmt::A4R4G4B4, Fmt::A1R5G5B5};
    const uint32_t fades[] = {0x00FFFFFF, 0x01FFFFFF, 0x7FFFFFFF, 0x80FFFFFF, 0xFEFFFFFF};
    const AlphaTest tests[] = {{false, 0}, {true, 0}, {true, 0x40}};
    ForEachVectorWidth([&] {
        uint32_t seed = 2000;
        for (Fmt fmt : formats)
            for (uint32_t fade : fades)
                for (const Blend& bl : kRowsBlends)
                    for (const AlphaTest& at : tests)
                        for (Filter filter : {Filter::Point, Filter::Linear}) {
                            PixelRng rng{seed++};
                            Texture tex(rng.Int(3, 40), rng.Int(3, 30), fmt);
                            for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(rng.Next());
                            RowsPair pair(97, 41, Fmt::R5G6B5, rng);
                            pair.State(&tex, fade, bl, at, filter);
                            for (int i = 0; i < 6; ++i) {
                                const float w = static_cast<float>(rng.Int(1, 130)), h = static_cast<float>(rng.Int(1, 60));
                                const float x = static_cast<float>(rng.Int(-30, 80)), y = static_cast<float>(rng.Int(-20, 35));
                                const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, 0.5f, 0.5f, (i & 1) ? -1.0f : 1.0f, 1.0f};
                                const float q[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                                pair.Both([&](Device& d) {
                                    d.SetVertexShaderConstantF(0, c, 2);
                                    d.DrawSpriteFan(q, 4);
                                });
                            }
                            ASSERT_TRUE(pair.Same()) << "format " << static_cast<int>(fmt) << ", fade " << std::hex << fade << std::dec
                                                     << ", " << bl.name << ", test " << at.on << "/" << int{at.ref} << ", filter "
                                                     << static_cast<int>(filter);
                        }
    });
}

}  // namespace
