// The display device's row and span fast paths give exactly the pixels of its general
// per-pixel path: the same draws go to two devices, one held on the general path, to a third
// that runs them in bands of a few rows on worker threads, and to a fourth that keeps them
// and leaves out the repeats it may.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A small deterministic generator, so that a failure can be replayed.
struct Lcg {
    uint32_t s;
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s;
    }
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() >> 8) % (hi - lo + 1); }  // [lo, hi]
    float Float(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }
};

void FillRandom(Surface& s, Lcg& rng) {
    for (auto& b : s.Bytes()) b = static_cast<uint8_t>(rng.Next() >> 24);
}

// Texels of 1-bit or 4-bit alpha get many fully clear and fully opaque values, as sprites have.
// 32-bit pictures get runs of opaque and of clear texels, longer than a vector block, beside
// random ones, as pictures drawn 1:1 have.
void FillTexture(Texture& t, Lcg& rng) {
    FillRandom(t, rng);
    if (t.Bpp() == 4) {
        for (int y = 0; y < t.H(); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(t.Row(y));
            for (int x0 = 0; x0 < t.W(); x0 += 20) {
                const uint32_t k = rng.Next() >> 30;
                for (int x = x0; x < std::min(t.W(), x0 + 20); ++x) {
                    if (k == 0) row[x] |= 0xFF000000u;          // opaque run
                    else if (k == 1) row[x] &= 0x00FFFFFFu;     // clear run
                }
            }
        }
        return;
    }
    if (t.Bpp() != 2) return;
    for (int y = 0; y < t.H(); ++y) {
        auto* row = reinterpret_cast<uint16_t*>(t.Row(y));
        for (int x = 0; x < t.W(); ++x) {
            const uint32_t k = rng.Next() >> 28;
            if (k < 4) row[x] &= 0x0FFF;                  // clear (4-bit alpha 0; 1-bit alpha 0 too)
            else if (k < 8) row[x] |= 0xF000;             // opaque
        }
    }
}

struct State {
    Fmt tex, target;
    bool blend;
    BlendFactor src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
    Filter filter;
};

enum class Shape { Unscaled, Mirrored, Scaled, Rotated, Fan, Tiled };

struct Rig {
    std::unique_ptr<Device> fast, general, threaded, kept;
    Texture tex;
    Rig(const State& st, int tw, int th, Lcg& rng, int width = 61, int height = 43) : tex(tw, th, st.tex) {
        FillTexture(tex, rng);
        fast = PixelDevice(width, height, st.target);
        general = PixelDevice(width, height, st.target);
        threaded = PixelDevice(width, height, st.target);
        kept = PixelDevice(width, height, st.target);
        general->SetGeneralPath(true);
        // Bands of 5 rows cut most draws, rectangles and triangles alike, across bands.
        threaded->SetWorkerThreads(3, 5);
        FillRandom(*fast->BackBuffer(), rng);
        general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
        threaded->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
        kept->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
        kept->BeginKeep();
        for (Device* d : All()) {
            d->SetTexture(&tex);
            d->SetAlphaBlend(st.blend);
            d->SetBlend(st.src, st.dst);
            d->SetTextureFactor(st.factor);
            d->SetColorAdd(st.colorAdd);
            d->SetAlphaTest(st.alphaTest, st.ref);
            d->SetFilter(st.filter);
        }
    }
    ~Rig() { kept->EndKeep(); }
    std::vector<Device*> All() const { return {fast.get(), general.get(), threaded.get(), kept.get()}; }
    void Sprite(float cx, float cy, float w, float h, float u, float v, float du, float dv, float angle) {
        const float c[8] = {cx, cy, w, h, u, v, du, dv};
        const Mat4 rot = Transpose(RotationZ(angle));
        const float q[12] = {-0.5f, -0.5f, z, 0.5f, -0.5f, z, 0.5f, 0.5f, z, -0.5f, 0.5f, z};
        for (Device* d : All()) {
            d->SetVertexShaderConstantF(0, c, 2);
            d->SetVertexShaderConstantF(4, &rot.m[0][0], 4);
            d->DrawSpriteFan(q, 4);
        }
    }
    void Draw(Shape shape, Lcg& rng) {
        const float tw = static_cast<float>(tex.W()), th = static_cast<float>(tex.H());
        // Whole-pixel places with an occasional half-pixel one; some reach past the edges.
        auto place = [&rng](int lo, int hi) {
            return static_cast<float>(rng.Int(lo, hi)) + ((rng.Next() >> 29) == 0 ? 0.5f : 0.0f);
        };
        const float x = place(-20, 60), y = place(-20, 42);
        switch (shape) {
        case Shape::Unscaled: {
            // Texels 1:1: a sub-rectangle of the texture at its own size.
            const int w = rng.Int(1, tex.W()), h = rng.Int(1, tex.H());
            const int ox = rng.Int(0, tex.W() - w), oy = rng.Int(0, tex.H() - h);
            Sprite(x + w * 0.5f, y + h * 0.5f, static_cast<float>(w), static_cast<float>(h), (ox + w * 0.5f) / tw,
                   (oy + h * 0.5f) / th, w / tw, h / th, 0);
            break;
        }
        case Shape::Mirrored: {
            const int w = rng.Int(1, tex.W()), h = rng.Int(1, tex.H());
            const float sx = (rng.Next() & 1) ? -1.0f : 1.0f, sy = (rng.Next() & 2) ? -1.0f : 1.0f;
            Sprite(x + w * 0.5f, y + h * 0.5f, static_cast<float>(w), static_cast<float>(h), 0.5f, 0.5f, sx * w / tw,
                   sy * h / th, 0);
            break;
        }
        case Shape::Scaled: {
            const float w = static_cast<float>(rng.Int(1, 3 * tex.W())), h = static_cast<float>(rng.Int(1, 3 * tex.H()));
            Sprite(x + w * 0.5f, y + h * 0.5f, w, h, rng.Float(0.2f, 0.8f), rng.Float(0.2f, 0.8f), rng.Float(-1.5f, 1.5f),
                   rng.Float(-1.5f, 1.5f), 0);
            break;
        }
        case Shape::Rotated: {
            const float w = static_cast<float>(rng.Int(1, 2 * tex.W())), h = static_cast<float>(rng.Int(1, 2 * tex.H()));
            Sprite(x, y, w, h, 0.5f, 0.5f, (rng.Next() & 1) ? -1.0f : 1.0f, 1.0f, rng.Float(-6.3f, 6.3f));
            break;
        }
        case Shape::Tiled: {
            // Coordinates many texture sizes out, rotated or not, so that indices mirror more than once.
            const float w = static_cast<float>(rng.Int(1, 2 * tex.W())), h = static_cast<float>(rng.Int(1, 2 * tex.H()));
            Sprite(x, y, w, h, rng.Float(-3, 3), rng.Float(-3, 3), rng.Float(-6, 6), rng.Float(-6, 6),
                   (rng.Next() & 1) ? rng.Float(-6.3f, 6.3f) : 0.0f);
            break;
        }
        case Shape::Fan: {
            RhwVertex v[6];
            const int n = rng.Int(3, 6);
            const float cx = rng.Float(-10, 70), cy = rng.Float(-10, 50), r = rng.Float(0.3f, 40);
            float a = rng.Float(0, 6.3f);
            for (int i = 0; i < n; ++i) {
                a += rng.Float(0.05f, 6.2f / n);
                v[i] = {cx + r * std::cos(a), cy + r * rng.Float(0.05f, 1.0f) * std::sin(a), z, 1, rng.Float(-1, 2),
                        rng.Float(-1, 2)};
            }
            for (Device* d : All()) d->DrawRhwFan(v, n);
            break;
        }
        }
    }
    // The depth state of the next draws, and the depth of their vertices.
    void Depth(bool on, ZFunc f, bool write, float depth) {
        for (Device* d : All()) {
            d->SetZEnable(on);
            d->SetZFunc(f);
            d->SetZWrite(write);
        }
        z = depth;
    }
    float z = 1.0f;
    // The fast path against the per-pixel one, and the worker threads' frame against the one-thread frame.
    bool Same() const {
        return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes() &&
               threaded->BackBuffer()->Bytes() == fast->BackBuffer()->Bytes() &&
               kept->BackBuffer()->Bytes() == fast->BackBuffer()->Bytes();
    }
};

std::string Describe(const State& s) {
    return "tex " + std::to_string(static_cast<int>(s.tex)) + " target " + std::to_string(static_cast<int>(s.target)) +
           " blend " + std::to_string(s.blend) + " " + std::to_string(static_cast<int>(s.src)) + "/" +
           std::to_string(static_cast<int>(s.dst)) + " factor " + std::to_string(s.factor) + " add " +
           std::to_string(s.colorAdd) + " test " + std::to_string(s.alphaTest) + "/" + std::to_string(s.ref) +
           " filter " + std::to_string(static_cast<int>(s.filter));
}

constexpr uint32_t kWhite = 0xFFFFFFFF;
using B = BlendFactor;


// The draws the client makes most, each of which has a path of its own.
TEST(GfxFastPath, CommonDrawsMatchTheGeneralPath) {
    struct Case {
        const char* name;
        State st;
    } cases[] = {
        {"opaque copy", {Fmt::R5G6B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}},
        {"colour key", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}},
        {"colour key, test off", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0, Filter::Point}},
        {"colour key, reference 255", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 255, Filter::Point}},
        {"4-bit alpha", {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}},
        {"additive", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::One, B::One, kWhite, false, true, 0, Filter::Point}},
        {"additive alpha", {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::One, kWhite, false, true, 0, Filter::Point}},
        {"multiply", {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::Zero, B::SrcColor, kWhite, false, true, 0, Filter::Point}},
        {"darken", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::Zero, B::InvSrcColor, kWhite, false, true, 0, Filter::Point}},
        {"faded sprite", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, false, true, 0, Filter::Point}},
        {"tinted glyphs", {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFF40C0A0, false, true, 0, Filter::Point}},
        {"added light", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true, 0, Filter::Linear}},
        {"32-bit sprite", {Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}},
        {"32-bit picture, test off", {Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0, Filter::Point}},
        {"32-bit picture, reference 255", {Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 255, Filter::Point}},
        {"32-bit picture, no blending", {Fmt::A8R8G8B8, Fmt::R5G6B5, false, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}},
        {"32-bit picture, additive", {Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::One, B::One, kWhite, false, true, 0, Filter::Point}},
        {"opaque 32-bit picture", {Fmt::X8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}},
        {"no blending", {Fmt::A4R4G4B4, Fmt::R5G6B5, false, B::SrcAlpha, B::InvSrcAlpha, 0xC0FFFFFF, false, true, 0, Filter::Point}},
        {"32-bit target", {Fmt::A4R4G4B4, Fmt::X8R8G8B8, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}},
        {"minimap target", {Fmt::A1R5G5B5, Fmt::A1R5G5B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}},
        {"unusual pair", {Fmt::X1R5G5B5, Fmt::A8R8G8B8, true, B::InvSrcAlpha, B::SrcColor, 0x9080FF40, false, true, 0, Filter::Linear}},
        {"unfiltered", {Fmt::A8R3G3B2, Fmt::X1R5G5B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::None}},
    };
    const Shape shapes[] = {Shape::Unscaled, Shape::Mirrored, Shape::Scaled, Shape::Rotated, Shape::Fan, Shape::Tiled};
    ForEachVectorWidth([&] {
        uint32_t seed = 1;
        for (const auto& c : cases)
            for (Shape shape : shapes) {
                Lcg rng{seed++};
                Rig rig(c.st, rng.Int(1, 40), rng.Int(1, 30), rng);
                for (int i = 0; i < 12; ++i) rig.Draw(shape, rng);
                EXPECT_TRUE(rig.Same()) << c.name << ", shape " << static_cast<int>(shape) << ", seed " << seed - 1;
            }
    });
}

// Many small rotated sprites fading out, as particles are: the short rows of one or more of
// them share the blocks of the span path.
TEST(GfxFastPath, SmallRotatedFadingSpritesMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (uint32_t seed = 1200; seed < 1230; ++seed) {
            Lcg rng{seed};
            const uint32_t alpha = static_cast<uint32_t>(rng.Int(1, 255));
            const State st{seed % 3 ? Fmt::A4R4G4B4 : Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, seed % 5 ? B::InvSrcAlpha : B::One,
                           alpha << 24 | 0xFFFFFFu, false, true, 0, seed % 4 ? Filter::Linear : Filter::Point};
            Rig rig(st, 16, 16, rng);
            for (int i = 0; i < 40; ++i) {
                const float size = rng.Float(2, 24);
                rig.Sprite(rng.Float(-5, 66), rng.Float(-5, 48), size, size * rng.Float(0.6f, 1.4f), 0.5f, 0.5f, 1, 1,
                           rng.Float(-6.3f, 6.3f));
            }
            EXPECT_TRUE(rig.Same()) << Describe(st) << ", seed " << seed;
        }
    });
}

// Random states over every format, blend factor and texture stage setting.
TEST(GfxFastPath, RandomStatesMatchTheGeneralPath) {
    const Fmt texFormats[] = {Fmt::R5G6B5,   Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4,
                              Fmt::A8R3G3B2, Fmt::A8R8G8B8, Fmt::X8R8G8B8, Fmt::R8G8B8};
    const Fmt targets[] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::X8R8G8B8, Fmt::A8R8G8B8};
    const B factors[] = {B::Zero, B::One, B::SrcColor, B::InvSrcColor, B::SrcAlpha, B::InvSrcAlpha};
    const uint32_t colours[] = {kWhite, 0x00FFFFFF, 0x80FFFFFF, 0xFF000000, 0xFF7F3F1F, 0x40FFC080};
    ForEachVectorWidth([&] {
        for (uint32_t seed = 100; seed < 400; ++seed) {
            Lcg rng{seed};
            State st{texFormats[rng.Int(0, 7)], targets[rng.Int(0, 5)], rng.Int(0, 5) != 0, factors[rng.Int(0, 5)],
                     factors[rng.Int(0, 5)], colours[rng.Int(0, 5)], rng.Int(0, 3) == 0, rng.Int(0, 4) != 0,
                     static_cast<uint8_t>(rng.Int(0, 3) == 0 ? rng.Int(0, 255) : 0), static_cast<Filter>(rng.Int(0, 2))};
            Rig rig(st, rng.Int(1, 24), rng.Int(1, 24), rng);
            for (int i = 0; i < 6; ++i) rig.Draw(static_cast<Shape>(rng.Int(0, 5)), rng);
            ASSERT_TRUE(rig.Same()) << Describe(st) << ", seed " << seed;
        }
    });
}

// Textures of flat patches (one texel value over whole areas, as sprites' clear borders
// and flat colours are) filtered over every shape: pixels whose four texels agree and
// pixels on the patch edges meet in the same blocks.
TEST(GfxFastPath, FlatPatchesMatchTheGeneralPath) {
    struct Case {
        Fmt tex;
        uint32_t factor;
        Filter filter;
    } cases[] = {
        {Fmt::A1R5G5B5, 0x80FFC0A0, Filter::Linear}, {Fmt::A4R4G4B4, kWhite, Filter::Linear},
        {Fmt::R5G6B5, 0xC0808080, Filter::Linear},   {Fmt::A8R3G3B2, 0x40FFFFFF, Filter::Linear},
        {Fmt::X1R5G5B5, kWhite, Filter::Point},
    };
    ForEachVectorWidth([&] {
        uint32_t seed = 900;
        for (const auto& c : cases)
            for (int shape = 0; shape <= static_cast<int>(Shape::Tiled); ++shape) {
                Lcg rng{seed++};
                const State st{c.tex, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, c.factor, false, true, 0, c.filter};
                Rig rig(st, rng.Int(4, 32), rng.Int(4, 32), rng);
                // Two or three values in blocks of a few texels, one of them fully clear.
                const uint16_t values[3] = {0, static_cast<uint16_t>(rng.Next() | 0x8000), static_cast<uint16_t>(rng.Next())};
                const int bw = rng.Int(2, 9), bh = rng.Int(2, 9);
                for (int y = 0; y < rig.tex.H(); ++y)
                    for (int x = 0; x < rig.tex.W(); ++x) {
                        const uint16_t v = values[((x / bw) + 2 * (y / bh)) % 3];
                        std::memcpy(rig.tex.Row(y) + 2 * x, &v, 2);
                    }
                for (int i = 0; i < 10; ++i) rig.Draw(static_cast<Shape>(shape), rng);
                EXPECT_TRUE(rig.Same()) << static_cast<int>(c.tex) << ", shape " << shape << ", seed " << seed - 1;
            }
    });
}

// Rows of every width up to a few blocks, so that each partial last block is written
// without touching the pixels beside the row.
TEST(GfxFastPath, EveryRowWidthKeepsItsNeighbours) {
    for (Fmt fmt : {Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::R5G6B5}) {
        for (int w = 1; w <= 26; ++w) {
            Lcg rng{static_cast<uint32_t>(w) * 7u + static_cast<uint32_t>(fmt)};
            State st{fmt, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point};
            Rig rig(st, w, 3, rng);
            const float tw = static_cast<float>(w);
            rig.Sprite(5 + tw * 0.5f, 6.5f, tw, 3, 0.5f, 0.5f, 1, 1, 0);
            EXPECT_TRUE(rig.Same()) << static_cast<int>(fmt) << " width " << w;
        }
    }
}

// Thin slivers and triangles with vertices far outside the target: span ends found by
// stepping must agree with the per-pixel edge test everywhere.
TEST(GfxFastPath, SliversAndFarVerticesMatchTheGeneralPath) {
    struct Case {
        RhwVertex v[3];
    } cases[] = {
        {{{0, 0, 1, 1, 0, 0}, {60, 0.3f, 1, 1, 1, 0}, {0, 0.6f, 1, 1, 0, 1}}},
        {{{30.5f, -500, 1, 1, 0, 0}, {31.2f, 500, 1, 1, 1, 0}, {30.9f, 500, 1, 1, 0, 1}}},
        {{{-1e5f, 10, 1, 1, 0, 0}, {1e5f, 11, 1, 1, 1, 0}, {0, 30, 1, 1, 0, 1}}},
        {{{0, 0, 1, 1, -3e6f, 0}, {60, 20, 1, 1, 3e6f, 0}, {10, 42, 1, 1, 0, 5e6f}}},
        {{{10, 10, 1, 1, 0, 0}, {20, 10, 1, 1, 1, 0}, {20, 20, 1, 1, 1, 1}}},
        {{{20, 20, 1, 1, 0, 0}, {10, 10, 1, 1, 1, 0}, {20, 10, 1, 1, 1, 1}}},
    };
    for (Filter f : {Filter::Point, Filter::Linear}) {
        int i = 0;
        for (const auto& c : cases) {
            Lcg rng{static_cast<uint32_t>(++i)};
            State st{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0, f};
            Rig rig(st, 9, 7, rng);
            for (Device* d : rig.All()) d->DrawRhwFan(c.v, 3);
            EXPECT_TRUE(rig.Same()) << "case " << i << " filter " << static_cast<int>(f);
        }
    }
}

// Triangles whose first corner has the texture place (0, 0), as every sprite quad's has: the
// span path then leaves that corner's weight out of the texture places. Turned quads, a zero of
// either sign, places that repeat and mirror the texture, a first corner off the target, and
// those that keep the whole sum: a first corner elsewhere on the texture, slivers of less than a
// pixel's area, corners far out.
TEST(GfxFastPath, TrianglesFromTheTextureOriginMatchTheGeneralPath) {
    auto turned = [](float cx, float cy, float w, float h, float a, float u0, float v0, float du, float dv) {
        const float c = std::cos(a), s = std::sin(a);
        const float px[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, py[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
        const float pu[4] = {u0, u0 + du, u0 + du, u0}, pv[4] = {v0, v0, v0 + dv, v0 + dv};
        std::vector<RhwVertex> v;
        for (int i = 0; i < 4; ++i)
            v.push_back({cx + w * px[i] * c - h * py[i] * s, cy + w * px[i] * s + h * py[i] * c, 1, 1, pu[i], pv[i]});
        return v;
    };
    struct Case {
        const char* name;
        std::vector<RhwVertex> v;
    } cases[] = {
        {"a glow turned a little", turned(30.3f, 20.1f, 16, 16, 0.05f, 0, 0, 1, 1)},
        {"a glow turned far", turned(21.0f, 17.0f, 22, 19, 2.4f, 0, 0, 1, 1)},
        {"flipped texture places", turned(33.0f, 22.0f, 20, 14, -1.1f, 0, 0, -1, 1)},
        {"negative zero", turned(30.0f, 21.0f, 18, 18, 0.9f, -0.0f, -0.0f, 1, 1)},
        {"places repeating past the texture", turned(30.0f, 20.0f, 40, 30, 0.7f, 0, 0, 3.5f, -2.5f)},
        {"first corner off the target", turned(3.0f, 2.0f, 30, 26, 0.4f, 0, 0, 1, 1)},
        {"first corner elsewhere", turned(30.0f, 20.0f, 18, 18, 0.6f, 0, 0.25f, 1, 1)},
        {"first corner at u 0 only", turned(30.0f, 20.0f, 18, 18, 0.6f, 0, 0.5f, 1, 0.5f)},
        {"a sliver of less than a pixel", {{2, 3, 1, 1, 0, 0}, {50, 3.01f, 1, 1, 1, 0}, {2, 3.02f, 1, 1, 0, 1}}},
        {"a sliver of one pixel", {{2, 3, 1, 1, 0, 0}, {50, 3.5f, 1, 1, 1, 0}, {2, 3.04f, 1, 1, 0, 1}}},
        {"corners far out", {{-3e6f, 10, 1, 1, 0, 0}, {3e6f, 11, 1, 1, 1, 0}, {20, 40, 1, 1, 0, 1}}},
        {"a corner just inside the near range", {{1048000.0f, 5, 1, 1, 0, 0}, {-20, 12, 1, 1, 1, 0}, {15, 41, 1, 1, 1, 1}}},
    };
    ForEachVectorWidth([&] {
        uint32_t seed = 6100;
        for (const Case& c : cases)
            for (Fmt tex : {Fmt::A4R4G4B4, Fmt::R5G6B5, Fmt::A8R8G8B8})
                for (Filter f : {Filter::Linear, Filter::Point}) {
                    Lcg rng{seed++};
                    const State st{tex, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xB0FFFFFF, false, true, 0, f};
                    Rig rig(st, 16, 16, rng);
                    for (Device* d : rig.All()) d->DrawRhwFan(c.v.data(), static_cast<int>(c.v.size()));
                    EXPECT_TRUE(rig.Same()) << c.name << ", " << Describe(st);
                }
    });
}

// Edges from corners far off the target, at every distance up to a billion pixels: where an edge
// crosses a row is then known only to some pixels, so the search for each row's exact first
// and last pixel takes more than one step (the rows searched sixteen at a time go on one by
// one), on every width.
TEST(GfxFastPath, EdgesFromFarCornersMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (uint32_t seed = 7300; seed < 7340; ++seed) {
            Lcg rng{seed};
            const State st{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0,
                           (seed & 1) ? Filter::Linear : Filter::Point};
            Rig rig(st, 8, 8, rng);
            for (int i = 0; i < 6; ++i) {
                // Two far corners on opposite sides, at a slant, and one on the target.
                const float far = std::pow(10.0f, rng.Float(5.0f, 9.0f)), a = rng.Float(0.0f, 6.3f);
                const float cx = rng.Float(5, 55), cy = rng.Float(5, 38);
                const RhwVertex v[3] = {{cx + far * std::cos(a), cy + far * std::sin(a), 1, 1, 0, 0},
                                        {cx - far * std::cos(a) + rng.Float(-30, 30), cy - far * std::sin(a), 1, 1, 1, 0},
                                        {rng.Float(0, 61), rng.Float(0, 43), 1, 1, 0, 1}};
                for (Device* d : rig.All()) d->DrawRhwFan(v, 3);
            }
            EXPECT_TRUE(rig.Same()) << "seed " << seed << (st.filter == Filter::Linear ? ", bilinear" : ", point");
        }
    });
}

// The rows of a triangle are clipped by its three edges in turn, sixteen rows at a time: each
// edge takes the bounds the one before left, also where it emptied a row or a row's boundary
// lay beyond the first step (far corners), in groups of one to sixteen rows. Each triangle is
// drawn with its corners in every order, so that each edge comes first, second and last.
TEST(GfxFastPath, RowsClippedByEachEdgeInTurnMatchTheGeneralPath) {
    struct Corners {
        const char* name;
        float x[3], y[3];
    };
    constexpr float kFar = 3.0e7f;
    const Corners triangles[] = {
        {"a sliver whose first edges empty some rows", {5.2f, 58.0f, 5.9f}, {1.0f, 3.1f, 41.0f}},
        {"a horizontal edge", {3.0f, 57.0f, 20.5f}, {4.0f, 4.0f, 40.0f}},
        {"a vertical edge", {10.5f, 10.5f, 55.0f}, {2.0f, 41.0f, 19.5f}},
        {"one row", {2.0f, 50.0f, 31.0f}, {10.2f, 10.6f, 11.1f}},
        {"fifteen rows", {4.0f, 52.0f, 17.0f}, {6.5f, 9.0f, 21.5f}},
        {"sixteen rows", {4.0f, 52.0f, 40.0f}, {6.0f, 13.0f, 22.0f}},
        {"seventeen rows", {14.0f, 48.0f, 2.0f}, {3.5f, 12.0f, 20.5f}},
        {"thirty-three rows", {30.0f, 59.0f, 1.5f}, {2.0f, 35.0f, 35.0f}},
        {"a sharp tip on a row", {1.0f, 60.0f, 30.5f}, {38.0f, 38.0f, 5.0f}},
        {"a far corner to the left", {-kFar, 44.0f, 50.0f}, {20.0f, 3.0f, 39.0f}},
        {"a far corner below, at a slant", {25.0f, 0.7f * kFar, 58.0f}, {2.0f, kFar, 6.0f}},
        {"two far corners", {-kFar, kFar, 30.0f}, {0.3f * kFar, -0.2f * kFar, 21.0f}},
    };
    const int orders[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}};
    ForEachVectorWidth([&] {
        for (const Filter filter : {Filter::Linear, Filter::Point}) {
            Lcg rng{8100};
            const State st{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0, filter};
            for (const Corners& t : triangles)
                for (const auto& order : orders) {
                    Rig rig(st, 8, 8, rng);
                    const float u[3] = {0, 1, 0}, v[3] = {0, 0, 1};
                    RhwVertex corners[3];
                    for (int i = 0; i < 3; ++i) {
                        const int k = order[i];
                        corners[i] = {t.x[k], t.y[k], 1, 1, u[k], v[k]};
                    }
                    for (Device* d : rig.All()) d->DrawRhwFan(corners, 3);
                    EXPECT_TRUE(rig.Same()) << t.name << ", corners " << order[0] << order[1] << order[2]
                                            << (filter == Filter::Linear ? ", bilinear" : ", point");
                }
        }
    });
}

// Triangles of every width from one pixel to many times a particle's, on a target wide enough
// for them all: vertices on pixel centres and half-way between (where the top-left rule decides),
// horizontal and vertical edges, slivers. Each row's run, found from where the edges cross it,
// is the per-pixel edge test's, and the last block's spare lanes change no pixel.
TEST(GfxFastPath, TrianglesOfEveryWidthMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (int w = 1; w <= 90; ++w) {
            Lcg rng{5000u + static_cast<uint32_t>(w)};
            const State st{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, w % 3 ? B::InvSrcAlpha : B::One, 0x90FFFFFF, false, true, 0,
                           w % 2 ? Filter::Linear : Filter::Point};
            Rig rig(st, 16, 16, rng, 128, 40);
            auto place = [&rng](int lo, int hi) {
                return static_cast<float>(rng.Int(lo, hi)) + ((rng.Next() >> 30) == 0 ? 0.5f : 0.0f);
            };
            for (int i = 0; i < 8; ++i) {
                const float x = place(-2, 128 - w), y = place(-2, 30), h = place(1, 14);
                const float left = x, right = x + static_cast<float>(w) - 1.0f + ((rng.Next() >> 31) ? 0.5f : 0.0f);
                RhwVertex v[3];
                switch (i % 4) {
                case 0:  // a right angle: one horizontal and one vertical edge
                    v[0] = {left, y, 1, 1, 0, 0}, v[1] = {right, y, 1, 1, 1, 0}, v[2] = {left, y + h, 1, 1, 0, 1};
                    break;
                case 1:  // the same turned the other way round
                    v[0] = {right, y + h, 1, 1, 1, 1}, v[1] = {right, y, 1, 1, 1, 0}, v[2] = {left, y + h, 1, 1, 0, 1};
                    break;
                case 2:  // a sliver along the width
                    v[0] = {left, y, 1, 1, 0, 0}, v[1] = {right, y + 0.5f, 1, 1, 1, 0}, v[2] = {place(-2, 128), y + h, 1, 1, 0, 1};
                    break;
                default:  // any third vertex between the two
                    v[0] = {left, place(-2, 38), 1, 1, 0, 0}, v[1] = {right, place(-2, 38), 1, 1, 1, 0},
                    v[2] = {rng.Float(left, right), place(-2, 38), 1, 1, rng.Float(0, 1), 1};
                    break;
                }
                for (Device* d : rig.All()) d->DrawRhwFan(v, 3);
            }
            ASSERT_TRUE(rig.Same()) << Describe(st) << ", width " << w;
        }
    });
}

// Textures of one texel value (the fill sprite, flat tints) under every shape, blend state and
// filter: small ones take a path of their own, larger ones the sampling paths.
TEST(GfxFastPath, OneValueTexturesMatchTheGeneralPath) {
    const Fmt texFormats[] = {Fmt::A4R4G4B4, Fmt::A1R5G5B5, Fmt::R5G6B5, Fmt::A8R8G8B8, Fmt::X8R8G8B8};
    const Fmt targets[] = {Fmt::R5G6B5, Fmt::A1R5G5B5, Fmt::X8R8G8B8};
    const B factors[] = {B::Zero, B::One, B::SrcColor, B::InvSrcColor, B::SrcAlpha, B::InvSrcAlpha};
    const uint32_t colours[] = {kWhite, 0xC8323232, 0x01000000, 0x80FFC080};
    const int sizes[][2] = {{1, 1}, {4, 4}, {16, 16}, {17, 16}};
    ForEachVectorWidth([&] {
        for (uint32_t seed = 3000; seed < 3120; ++seed) {
            Lcg rng{seed};
            const bool plain = rng.Int(0, 1) == 0;
            State st{texFormats[rng.Int(0, 4)], targets[rng.Int(0, 2)], rng.Int(0, 4) != 0,
                     plain ? B::SrcAlpha : factors[rng.Int(0, 5)], plain ? B::InvSrcAlpha : factors[rng.Int(0, 5)],
                     colours[rng.Int(0, 3)], rng.Int(0, 3) == 0, rng.Int(0, 4) != 0,
                     static_cast<uint8_t>(rng.Int(0, 3) == 0 ? rng.Int(0, 255) : 0), static_cast<Filter>(rng.Int(0, 2))};
            const auto& size = sizes[rng.Int(0, 3)];
            Rig rig(st, size[0], size[1], rng);
            const uint32_t value = rng.Int(0, 2) == 0 ? 0 : rng.Next();
            const int bpp = rig.tex.Bpp();
            for (int y = 0; y < rig.tex.H(); ++y)
                for (int x = 0; x < rig.tex.W(); ++x) std::memcpy(rig.tex.Row(y) + x * bpp, &value, static_cast<size_t>(bpp));
            for (int i = 0; i < 8; ++i) rig.Draw(static_cast<Shape>(rng.Int(0, 5)), rng);
            ASSERT_TRUE(rig.Same()) << Describe(st) << ", value " << value << ", seed " << seed;
        }
    });
}

// Depth-tested draws under every compare function, with and without depth writes, over
// depths left by the draws before them. At the end the depth buffer itself is drawn: one
// colour over each depth the draws used, through the EQUAL test.
TEST(GfxFastPath, DepthTestedDrawsMatchTheGeneralPath) {
    const ZFunc funcs[] = {ZFunc::Never, ZFunc::Less,    ZFunc::Equal,        ZFunc::LessEqual,
                           ZFunc::Greater, ZFunc::NotEqual, ZFunc::GreaterEqual, ZFunc::Always};
    const float depths[] = {0.0f, 0.25f, 0.5f, 1.0f};
    const State states[] = {
        {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point},
        {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xC8323232, false, true, 0, Filter::Linear},
        {Fmt::R5G6B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point},
        {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFF40C0A0, false, false, 0, Filter::Point},
        {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::One, B::One, kWhite, false, true, 255, Filter::Point},
        {Fmt::A8R8G8B8, Fmt::X8R8G8B8, false, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, true, true, 0, Filter::Linear},
    };
    ForEachVectorWidth([&] {
        for (uint32_t seed = 2000; seed < 2120; ++seed) {
            Lcg rng{seed};
            const State& st = states[seed % std::size(states)];
            Rig rig(st, rng.Int(1, 24), rng.Int(1, 24), rng);
            for (int i = 0; i < 12; ++i) {
                rig.Depth(rng.Int(0, 4) != 0, funcs[rng.Int(0, 7)], rng.Int(0, 2) != 0, depths[rng.Int(0, 3)]);
                // Mostly rectangles, which the row path takes; the others keep to the per-pixel path.
                const Shape shapes[] = {Shape::Unscaled, Shape::Mirrored, Shape::Scaled, Shape::Unscaled, Shape::Fan, Shape::Rotated};
                rig.Draw(shapes[rng.Int(0, 5)], rng);
            }
            ASSERT_TRUE(rig.Same()) << Describe(st) << ", seed " << seed;
            const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
            for (Device* d : rig.All()) {
                d->SetTexture(nullptr);
                d->SetAlphaBlend(false);
                d->SetColorAdd(true);
                d->SetAlphaTest(false);
            }
            for (int k = 0; k < 4; ++k) {
                rig.Depth(true, ZFunc::Equal, false, depths[k]);
                for (Device* d : rig.All()) d->SetTextureFactor(colours[k]);
                rig.Sprite(30.5f, 21.5f, 61, 43, 0.5f, 0.5f, 1, 1, 0);
            }
            ASSERT_TRUE(rig.Same()) << "depth buffer, " << Describe(st) << ", seed " << seed;
        }
    });
}

// The name plate's sequence over overlapping plates: the plate at depth 0 through ALWAYS, the
// glyphs through EQUAL, then the plate again at depth 1 in a colour that leaves no trace.
TEST(GfxFastPath, NamePlatesThroughTheDepthBufferMatchTheGeneralPath) {
    Lcg rng{77};
    const State fill{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xC8323232, false, true, 0, Filter::Linear};
    Rig rig(fill, 8, 8, rng);
    Texture white(1, 1, Fmt::A4R4G4B4), glyphs(16, 12, Fmt::A4R4G4B4);
    const uint16_t opaque = 0xFFFF;
    std::memcpy(white.Row(0), &opaque, 2);
    FillTexture(glyphs, rng);
    ForEachVectorWidth([&] {
        for (int plate = 0; plate < 40; ++plate) {
            const float x = static_cast<float>(rng.Int(-10, 55)), y = static_cast<float>(rng.Int(-5, 40));
            const float w = static_cast<float>(rng.Int(10, 45)), h = 15;
            auto fillWith = [&](uint32_t colour) {
                for (Device* d : rig.All()) {
                    d->SetTexture(&white);
                    d->SetTextureFactor(colour);
                }
                rig.Sprite(x, y, w, h, 0.5f, 0.5f, 1, 1, 0);
            };
            rig.Depth(true, ZFunc::Always, true, 0.0f);
            fillWith(0xC8323232);
            rig.Depth(true, ZFunc::Equal, true, 0.0f);
            for (Device* d : rig.All()) {
                d->SetTexture(&glyphs);
                d->SetTextureFactor(0xFFFFFFFF);
            }
            for (int g = 0; g < 4; ++g)
                rig.Sprite(x - w * 0.5f + 4 + 7 * g, y + 1, 6, 12, (0.5f + g * 3) / 16, 0.5f, 6.0f / 16, 1, 0);
            rig.Depth(true, ZFunc::Always, true, 1.0f);
            fillWith(0x01000000);
            ASSERT_TRUE(rig.Same()) << "plate " << plate;
        }
    });
}

// A one-colour quad through an always-passing depth test over a target holding every RGB565
// value: colours that leave every value as it was (alpha 1 black) and colours that change
// some (alpha 2 black, alpha 1 white) give the general path's pixels, and write the depth that
// a later depth-equal draw finds unless the alpha test refuses them.
TEST(GfxFastPath, OneColourQuadsOverEveryTargetValueMatchTheGeneralPath) {
    const uint32_t colours[] = {0x01000000, 0x00000000, 0x02000000, 0x01FFFFFF, 0x01080408};
    for (uint32_t colour : colours) {
        std::vector<uint8_t> bytes[2];
        for (bool general : {false, true}) {
            auto d = PixelDevice(256, 256, Fmt::R5G6B5);
            d->SetGeneralPath(general);
            d->Clear(0xFF000000, 0.5f);
            Surface* back = d->BackBuffer();
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const uint16_t v = static_cast<uint16_t>(y << 8 | x);
                    std::memcpy(back->Row(y) + 2 * x, &v, 2);
                }
            Texture white(1, 1, Fmt::A4R4G4B4), red(1, 1, Fmt::A4R4G4B4);
            const uint16_t w = 0xFFFF, r = 0xFF00;
            std::memcpy(white.Row(0), &w, 2);
            std::memcpy(red.Row(0), &r, 2);
            static const float q1[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
            d->SetZEnable(true);
            d->SetZWrite(true);
            d->SetZFunc(ZFunc::Always);
            d->SetTexture(&white);
            d->SetTextureFactor(colour);
            const float c[8] = {128, 100, 256, 200, 0.5f, 0.5f, 1, 1};
            d->SetVertexShaderConstantF(0, c, 2);
            d->DrawSpriteFan(q1, 4);
            // Red only where the quad wrote depth 1.
            d->SetZFunc(ZFunc::Equal);
            d->SetTexture(&red);
            d->SetTextureFactor(0xFFFFFFFF);
            const float band[8] = {128, 190, 256, 40, 0.5f, 0.5f, 1, 1};
            d->SetVertexShaderConstantF(0, band, 2);
            d->DrawSpriteFan(q1, 4);
            bytes[general] = back->Bytes();
        }
        EXPECT_TRUE(bytes[0] == bytes[1]) << std::hex << colour;
        uint16_t inside, below;
        std::memcpy(&inside, bytes[0].data() + 195 * 512 + 2 * 7, 2);
        std::memcpy(&below, bytes[0].data() + 205 * 512 + 2 * 7, 2);
        // Alpha 0 fails the alpha test (reference 0): neither colour nor depth is written.
        const uint16_t expected = colour >> 24 ? 0xF800 : static_cast<uint16_t>(195 << 8 | 7);
        EXPECT_EQ(inside, expected) << "the depth written: " << std::hex << colour;
        EXPECT_EQ(below, static_cast<uint16_t>(205 << 8 | 7)) << "past the quad";
    }
}

// A texture without texels draws nothing, on either path.
TEST(GfxFastPath, EmptyTextureDrawsNothing) {
    for (bool general : {false, true}) {
        auto d = PixelDevice(8, 8, Fmt::R5G6B5);
        d->SetGeneralPath(general);
        d->Clear(0xFF102030, 1.0f);
        const std::vector<uint8_t> before = d->BackBuffer()->Bytes();
        Texture t(0, 4, Fmt::A1R5G5B5);
        d->SetTexture(&t);
        const float c[8] = {4, 4, 8, 8, 0.5f, 0.5f, 1, 1};
        d->SetVertexShaderConstantF(0, c, 2);
        static const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
        d->DrawSpriteFan(q, 4);
        EXPECT_EQ(d->BackBuffer()->Bytes(), before) << general;
    }
}

}  // namespace

namespace {

// Every 16-bit texel value, drawn 1:1 over a random target with each blend state.
TEST(GfxFastPath, EveryTexelValueMatchesTheGeneralPath) {
    using namespace plat::gfx;
    using B = BlendFactor;
    struct Case {
        bool blend;
        B src, dst;
        bool alphaTest;
        uint8_t ref;
        uint32_t factor;
    } cases[] = {
        {true, B::SrcAlpha, B::InvSrcAlpha, true, 0, 0xFFFFFFFF},   {true, B::One, B::One, true, 0, 0xFFFFFFFF},
        {true, B::One, B::One, false, 0, 0xFFFFFFFF},               {true, B::One, B::One, true, 255, 0xFFFFFFFF},
        {true, B::SrcAlpha, B::One, true, 0, 0xFFFFFFFF},           {true, B::Zero, B::SrcColor, true, 0, 0xFFFFFFFF},
        {true, B::Zero, B::InvSrcColor, true, 0, 0xFFFFFFFF},       {false, B::SrcAlpha, B::InvSrcAlpha, true, 0, 0xFFFFFFFF},
        {true, B::SrcAlpha, B::InvSrcAlpha, false, 0, 0xFFFFFFFF},  {true, B::SrcAlpha, B::InvSrcAlpha, true, 0, 0xA0C08040},
        {true, B::InvSrcColor, B::SrcAlpha, true, 17, 0xFFFFFFFF},
    };
    for (Fmt fmt : {Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::X1R5G5B5, Fmt::R5G6B5, Fmt::A8R3G3B2}) {
        Texture t(256, 256, fmt);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const uint16_t v = static_cast<uint16_t>(y * 256 + x);
                std::memcpy(t.Row(y) + 2 * x, &v, 2);
            }
        for (const auto& c : cases) {
            auto fast = PixelDevice(256, 256), general = PixelDevice(256, 256);
            general->SetGeneralPath(true);
            Lcg rng{static_cast<uint32_t>(fmt)};
            FillRandom(*fast->BackBuffer(), rng);
            general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
            const float q[8] = {128, 128, 256, 256, 0.5f, 0.5f, 1, 1};
            static const float quad[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
            for (Device* d : {fast.get(), general.get()}) {
                d->SetTexture(&t);
                d->SetAlphaBlend(c.blend);
                d->SetBlend(c.src, c.dst);
                d->SetAlphaTest(c.alphaTest, c.ref);
                d->SetTextureFactor(c.factor);
                d->SetVertexShaderConstantF(0, q, 2);
                d->DrawSpriteFan(quad, 4);
            }
            EXPECT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes())
                << static_cast<int>(fmt) << " blend " << static_cast<int>(c.src) << "/" << static_cast<int>(c.dst)
                << " test " << c.alphaTest << "/" << static_cast<int>(c.ref) << " factor " << c.factor;
        }
    }
}

// Text and tinted sprites drawn 1:1 under a colour that is not white take rows shaded and
// blended in one pass: every texel value of their formats, under each kind of colour (tint,
// added colour, fade), each blend mode with a kernel of its own and one without, and the
// alpha test's settings, as the chunks and the per-pixel path give them.
TEST(GfxFastPath, ShadedRowsOfEveryTexelValueMatchTheGeneralPath) {
    struct Case {
        const char* name;
        bool blend;
        B src, dst;
        uint32_t factor;
        bool colorAdd, alphaTest;
        uint8_t ref;
    } cases[] = {
        {"tint", true, B::SrcAlpha, B::InvSrcAlpha, 0xFF9CDBFF, false, true, 0},
        {"tint, half alpha", true, B::SrcAlpha, B::InvSrcAlpha, 0x80646464, false, true, 0},
        {"tint, test off", true, B::SrcAlpha, B::InvSrcAlpha, 0xFF00FA00, false, false, 0},
        {"tint, reference 136", true, B::SrcAlpha, B::InvSrcAlpha, 0xFFC8C896, false, true, 136},
        {"tint, reference 255", true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFAFA00, false, true, 255},
        {"fade", true, B::SrcAlpha, B::InvSrcAlpha, 0x5AFFFFFF, false, true, 0},
        {"fade to nothing", true, B::SrcAlpha, B::InvSrcAlpha, 0x00FFFFFF, false, true, 0},
        {"added colour", true, B::SrcAlpha, B::InvSrcAlpha, 0xC0302010, true, true, 0},
        {"tint, no blending", false, B::SrcAlpha, B::InvSrcAlpha, 0xFF40C0A0, false, true, 0},
        {"fade, no blending", false, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, false, false, 0},
        {"tint, additive alpha", true, B::SrcAlpha, B::One, 0xE0FF8020, false, true, 0},
        {"added colour, additive alpha", true, B::SrcAlpha, B::One, 0xFF102030, true, false, 0},
        {"tint, additive", true, B::One, B::One, 0xFF808080, false, true, 0},
        {"tint, multiply", true, B::Zero, B::SrcColor, 0xFF80FF40, false, true, 0},
    };
    for (Fmt fmt : {Fmt::A4R4G4B4, Fmt::A1R5G5B5}) {
        Texture t(256, 256, fmt);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const uint16_t v = static_cast<uint16_t>(y * 256 + x);
                std::memcpy(t.Row(y) + 2 * x, &v, 2);
            }
        for (const auto& c : cases)
            ForEachVectorWidth([&] {
                auto fast = PixelDevice(300, 260), general = PixelDevice(300, 260);
                general->SetGeneralPath(true);
                Lcg rng{static_cast<uint32_t>(fmt) * 31u + c.factor};
                FillRandom(*fast->BackBuffer(), rng);
                general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                // As the font renderer draws a text item: pixel corners at half pixels, texel
                // centres under the pixels' sample points.
                const float x = 21, y = 3;
                const RhwVertex quad[4] = {{x - 0.5f, y - 0.5f, 0, 1, 0, 0},
                                           {x + 255.5f, y - 0.5f, 0, 1, 1, 0},
                                           {x + 255.5f, y + 255.5f, 0, 1, 1, 1},
                                           {x - 0.5f, y + 255.5f, 0, 1, 0, 1}};
                for (Device* d : {fast.get(), general.get()}) {
                    d->SetTexture(&t);
                    d->SetAlphaBlend(c.blend);
                    d->SetBlend(c.src, c.dst);
                    d->SetColorAdd(c.colorAdd);
                    d->SetAlphaTest(c.alphaTest, c.ref);
                    d->DrawRhwFan(quad, 4, c.factor);
                }
                EXPECT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes()) << static_cast<int>(fmt) << " " << c.name;
            });
    }
}

// Glyph rows of every width up to a few blocks at every offset into a block, mostly clear with
// opaque strokes and soft edges, under a tint: each row's partial last block keeps the pixels
// beside it, and the rows a line of text spans keep those above and below.
TEST(GfxFastPath, ShadedGlyphRowsOfEveryWidthMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (Fmt fmt : {Fmt::A4R4G4B4, Fmt::A1R5G5B5})
            for (int w = 1; w <= 40; ++w) {
                Lcg rng{static_cast<uint32_t>(w) * 13u + static_cast<uint32_t>(fmt)};
                Texture t(64, 16, fmt);
                for (int yy = 0; yy < t.H(); ++yy)
                    for (int xx = 0; xx < t.W(); ++xx) {
                        const uint32_t k = rng.Next() >> 28;
                        // Long clear runs, a few strokes, soft pixels between.
                        const uint16_t v = k < 9 ? 0x0FFF : k < 13 ? 0xFFFF : static_cast<uint16_t>(rng.Next());
                        std::memcpy(t.Row(yy) + 2 * xx, &v, 2);
                    }
                auto fast = PixelDevice(80, 20), general = PixelDevice(80, 20);
                general->SetGeneralPath(true);
                FillRandom(*fast->BackBuffer(), rng);
                general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                const int u0 = rng.Int(0, 64 - w), x = rng.Int(0, 80 - w), h = rng.Int(1, 16);
                const float u = static_cast<float>(u0) / 64, du = static_cast<float>(w) / 64, dv = static_cast<float>(h) / 16;
                const float fx = static_cast<float>(x) - 0.5f, fy = 1.5f;
                const RhwVertex quad[4] = {{fx, fy, 0, 1, u, 0},
                                           {fx + static_cast<float>(w), fy, 0, 1, u + du, 0},
                                           {fx + static_cast<float>(w), fy + static_cast<float>(h), 0, 1, u + du, dv},
                                           {fx, fy + static_cast<float>(h), 0, 1, u, dv}};
                for (Device* d : {fast.get(), general.get()}) {
                    d->SetTexture(&t);
                    d->SetFilter(w % 2 ? Filter::Linear : Filter::Point);
                    d->DrawRhwFan(quad, 4, 0xFF6496C8);
                }
                EXPECT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes()) << static_cast<int>(fmt) << " width " << w;
            }
    });
}

// Sprites drawn again and again at the same places (an effect drawn with every Seance on
// screen) reuse the texel taps of earlier draws: draws that differ from an earlier one only in
// the texture's size, the filter or a sub-pixel shift must not take its taps.
TEST(GfxFastPath, DrawsRepeatedAtOnePlaceMatchTheGeneralPath) {
    Lcg rng{4242};
    const State st{Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear};
    Rig rig(st, 16, 12, rng);
    Texture wide(24, 12, Fmt::A4R4G4B4), tall(16, 20, Fmt::A4R4G4B4);
    FillTexture(wide, rng);
    FillTexture(tall, rng);
    struct Step {
        const Texture* tex;
        Filter filter;
        float dx;
    } steps[] = {{&rig.tex, Filter::Linear, 0}, {&wide, Filter::Linear, 0}, {&tall, Filter::Linear, 0},
                 {&rig.tex, Filter::Point, 0},  {&rig.tex, Filter::Linear, 0.5f}, {&wide, Filter::Point, 0.25f}};
    for (int round = 0; round < 3; ++round)
        for (const Step& s : steps) {
            for (Device* d : rig.All()) {
                d->SetTexture(s.tex);
                d->SetFilter(s.filter);
            }
            rig.Sprite(20 + s.dx, 18, 16, 12, 0.5f, 0.5f, 1, 1, 0);
            rig.Sprite(31 + s.dx, 25, 32, 24, 0.5f, 0.5f, 1, 1, 0);
        }
    EXPECT_TRUE(rig.Same());
}

}  // namespace

namespace {

// A sprite drawn again at one place between other draws (the effects drawn after every
// Seance): with the draws kept, a repeat is left out only where no pixel it writes depends on
// the target's, and the picture stays that of drawing every one.
TEST(GfxFastPath, KeptRepeatsAreLeftOutOnlyWhereThePictureStays) {
    struct Case {
        const char* name;
        State st;
        float dx;  // the sprite's shift off the pixel grid
        bool leftOut;
    } cases[] = {
        {"colour key", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}, 0.25f, true},
        {"colour key filtered 1:1", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, false, 0, Filter::Linear}, 0, true},
        {"colour key filtered between texels", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}, 0.25f, false},
        {"opaque texels filtered between", {Fmt::R5G6B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Linear}, 0.25f, true},
        {"added light, opaque", {Fmt::X1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true, 0, Filter::Point}, 0, true},
        {"no blending", {Fmt::A4R4G4B4, Fmt::R5G6B5, false, B::SrcAlpha, B::InvSrcAlpha, 0xC0FFFFFF, false, true, 0, Filter::Point}, 0, true},
        {"faded sprite", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, false, true, 0, Filter::Point}, 0, false},
        {"4-bit alpha", {Fmt::A4R4G4B4, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}, 0, false},
        {"32-bit alpha", {Fmt::A8R8G8B8, Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}, 0, false},
        {"additive", {Fmt::A1R5G5B5, Fmt::R5G6B5, true, B::One, B::One, kWhite, false, true, 0, Filter::Point}, 0, false},
        {"32-bit target", {Fmt::A1R5G5B5, Fmt::X8R8G8B8, true, B::SrcAlpha, B::InvSrcAlpha, kWhite, false, true, 0, Filter::Point}, 0, false},
    };
    uint32_t seed = 7000;
    for (const auto& c : cases) {
        Lcg rng{seed++};
        Rig rig(c.st, 16, 12, rng);
        Texture between(10, 10, Fmt::A4R4G4B4);
        FillTexture(between, rng);
        // The keeping device has textures of its own: a texture another device draws with
        // runs its kept draws.
        const Texture keptTex = rig.tex, keptBetween = between;
        auto use = [&](const Texture& mine, const Texture& shared, uint32_t factor) {
            for (Device* d : rig.All()) {
                d->SetTexture(d == rig.kept.get() ? &mine : &shared);
                d->SetTextureFactor(factor);
            }
        };
        for (int round = 0; round < 3; ++round) {
            use(keptTex, rig.tex, c.st.factor);
            rig.Sprite(20 + c.dx, 18, 16, 12, 0.5f, 0.5f, 1, 1, 0);
            // A translucent sprite over part of it, somewhere else each round.
            use(keptBetween, between, 0x80FFFFFF);
            rig.Sprite(static_cast<float>(22 + 3 * round), 20, 10, 10, 0.5f, 0.5f, 1, 1, 0);
        }
        EXPECT_TRUE(rig.Same()) << c.name;
        EXPECT_EQ(rig.kept->LeftOutCount() > 0, c.leftOut) << c.name;
        EXPECT_EQ(rig.fast->LeftOutCount(), 0u) << "nothing is left out without a keep";
    }
}

// Draws kept while the picture is read run before the read, and a keep over worker threads
// leaves the threads in place.
TEST(GfxFastPath, AReadInsideAKeepSeesTheKeptDraws) {
    auto dev = PixelDevice(32, 32);
    Texture t(4, 4, Fmt::R5G6B5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t.SetArgb(x, y, 0xFFFF0000);
    const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
    const float at[8] = {10, 10, 4, 4, 0.5f, 0.5f, 1, 1};
    dev->SetTexture(&t);
    dev->SetVertexShaderConstantF(0, at, 2);
    for (int workers : {0, 2}) {
        dev->SetWorkerThreads(workers);
        dev->Clear(0xFF000000, 1);
        {
            const KeptDraws kept(dev.get());
            dev->DrawSpriteFan(q, 4);
            EXPECT_EQ(dev->BackBuffer()->GetArgb(10, 10) & 0xFFFFFF, 0xFF0000u) << workers;
            dev->DrawSpriteFan(q, 4);
        }
        EXPECT_EQ(dev->WorkerThreads(), workers);
        EXPECT_EQ(dev->BackBuffer()->GetArgb(9, 9) & 0xFFFFFF, 0xFF0000u) << workers;
        EXPECT_EQ(dev->BackBuffer()->GetArgb(12, 12) & 0xFFFFFF, 0u) << workers;
    }
    EXPECT_EQ(dev->LeftOutCount(), 0u) << "the read ran the first draw before its repeat came";
}

}  // namespace
