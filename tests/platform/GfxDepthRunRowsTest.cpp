// Pictures drawn 1:1 through a depth test that writes nothing new (a name's text over its plate
// under EQUAL) take their rows whole where every depth of a row passes, leave the rows where none
// does and test only the others pixel by pixel: they give exactly the pixels and depths of the
// device's general per-pixel path.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

struct DepthRunCase {
    ZFunc func;
    bool write;
};

// The draws on both paths over a target whose every depth is 1.
struct DepthRunPair : PixelPair {
    DepthRunPair(int w, int h, PixelRng& rng) : PixelPair(w, h, Fmt::R5G6B5, rng, 1.0f) {}
    // Plates: one-colour quads at depths 0 and 0.5 written through an always-passing test, so
    // that the later rows pass whole, in part or not at all.
    void Plates(PixelRng& rng, const Texture& fill) {
        Both([&](Device& d) {
            d.SetTexture(&fill);
            d.SetTextureFactor(0xC8323232);
            d.SetAlphaBlend(true);
            d.SetBlend(B::SrcAlpha, B::InvSrcAlpha);
            d.SetAlphaTest(false, 0);
            d.SetZEnable(true);
            d.SetZWrite(true);
            d.SetZFunc(ZFunc::Always);
        });
        for (int i = 0; i < 6; ++i)
            Quad(static_cast<float>(rng.Int(-8, 70)), static_cast<float>(rng.Int(-4, 40)), static_cast<float>(rng.Int(4, 60)),
                 static_cast<float>(rng.Int(3, 16)), &fill, 0, 0, i % 3 == 2 ? 0.5f : 0.0f);
    }
    // The pixels, then the depths: opaque colours drawn over the whole target where the depth
    // is each of those the draws may leave (and beside them), in turn, show the depth in pixels.
    bool Same(const Texture& fill) {
        if (!PixelPair::Same()) return false;
        const float w = static_cast<float>(fast->BackBuffer()->W()), h = static_cast<float>(fast->BackBuffer()->H());
        const float depths[] = {0.0f, 0.5f, 1.0f, 0.25f};
        for (int i = 0; i < 4; ++i) {
            Both([&](Device& d) { DepthProbeState(d, fill, i, i < 3 ? ZFunc::Equal : ZFunc::Less); });
            Quad(0, 0, w, h, &fill, 0, 0, depths[i]);
        }
        return PixelPair::Same();
    }
};

// Texel formats the direct rows take (4-bit alpha through the tables among them), depth tests
// that write nothing new and, beside them, ones that do (which keep the pixel path), alpha tests
// and blends, over widths around the vector blocks and places past every edge.
TEST(GfxDepthRunRows, PicturesThroughADepthTestThatWritesNothingNewMatchTheGeneralPath) {
    const Fmt formats[] = {Fmt::A4R4G4B4, Fmt::A1R5G5B5, Fmt::A8R8G8B8, Fmt::X1R5G5B5, Fmt::R5G6B5};
    const DepthRunCase cases[] = {{ZFunc::Equal, true},        {ZFunc::Equal, false},    {ZFunc::LessEqual, false},
                                  {ZFunc::Greater, false},     {ZFunc::NotEqual, false}, {ZFunc::Never, true},
                                  {ZFunc::LessEqual, true},    {ZFunc::Less, true}};
    const struct {
        bool on;
        B src, dst;
    } blends[] = {{true, B::SrcAlpha, B::InvSrcAlpha}, {false, B::SrcAlpha, B::InvSrcAlpha}, {true, B::One, B::One}};
    const struct {
        bool on;
        uint8_t ref;
    } alphaTests[] = {{false, 0}, {true, 0}, {true, 0x88}};
    const int widths[] = {1, 3, 8, 15, 16, 17, 31, 32, 33, 48, 63, 64, 65, 70, 96};
    Texture fill(1, 1, Fmt::A4R4G4B4);
    fill.Row(0)[0] = fill.Row(0)[1] = 0xFF;
    ForEachVectorWidth([&] {
        uint32_t seed = 41;
        for (Fmt fmt : formats)
            for (const DepthRunCase& c : cases)
                for (const auto& bl : blends)
                    for (const auto& at : alphaTests) {
                        PixelRng rng{seed++};
                        Texture tex(100, 20, fmt);
                        for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(rng.Next());
                        DepthRunPair pair(97, 45, rng);
                        pair.Plates(rng, fill);
                        pair.Both([&](Device& d) {
                            d.SetTexture(&tex);
                            d.SetTextureFactor(0xFFFFFFFF);
                            d.SetAlphaBlend(bl.on);
                            d.SetBlend(bl.src, bl.dst);
                            d.SetAlphaTest(at.on, at.ref);
                            d.SetFilter((seed & 1) ? Filter::Linear : Filter::Point);
                            d.SetZFunc(c.func);
                            d.SetZWrite(c.write);
                        });
                        for (int w : widths) {
                            const int h = rng.Int(1, tex.H());
                            pair.Quad(static_cast<float>(rng.Int(-10, 90)), static_cast<float>(rng.Int(-6, 40)), static_cast<float>(w),
                                      static_cast<float>(h), &tex, static_cast<float>(rng.Int(0, tex.W() - w)),
                                      static_cast<float>(rng.Int(0, tex.H() - h)), 0.0f);
                        }
                        ASSERT_TRUE(pair.Same(fill)) << "format " << static_cast<int>(fmt) << ", z function " << static_cast<int>(c.func)
                                                 << ", write " << c.write << ", blend " << bl.on << "/" << static_cast<int>(bl.src)
                                                 << ", test " << at.on << "/" << int{at.ref};
                    }
    });
}

// A picture drawn into a target holding rows whose depths pass whole, then none, then in part,
// in runs of each length, so that rows drawn together are broken by the others at every place.
TEST(GfxDepthRunRows, RowsPassingWholeBetweenOthersMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        PixelRng rng{77};
        Texture tex(70, 40, Fmt::A4R4G4B4);
        for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(rng.Next());
        Texture fill(1, 1, Fmt::A4R4G4B4);
        fill.Row(0)[0] = fill.Row(0)[1] = 0xFF;
        DepthRunPair pair(80, 44, rng);
        pair.Both([&](Device& d) {
            d.SetTexture(&fill);
            d.SetTextureFactor(0x01000000);
            d.SetAlphaBlend(true);
            d.SetBlend(B::SrcAlpha, B::InvSrcAlpha);
            d.SetZEnable(true);
            d.SetZWrite(true);
            d.SetZFunc(ZFunc::Always);
        });
        // Row y passes whole, not at all or in part by the kind y % 3 and the run's length.
        for (int y = 0, run = 1; y < 44; y += run, run = run % 4 + 1) {
            const int kind = (y / 2) % 3;
            if (kind == 0) pair.Quad(0, static_cast<float>(y), 80, static_cast<float>(run), &fill, 0, 0, 0.0f);
            if (kind == 2) pair.Quad(static_cast<float>(rng.Int(2, 60)), static_cast<float>(y), 9, static_cast<float>(run), &fill, 0, 0, 0.0f);
        }
        pair.Both([&](Device& d) {
            d.SetTexture(&tex);
            d.SetTextureFactor(0xFFFFFFFF);
            d.SetAlphaTest(true, 0);
            d.SetZFunc(ZFunc::Equal);
        });
        pair.Quad(3, 1, 70, 40, &tex, 0, 0, 0.0f);
        pair.Quad(-5, -2, 70, 40, &tex, 0, 0, 0.0f);
        EXPECT_TRUE(pair.Same(fill));
    });
}

}  // namespace
