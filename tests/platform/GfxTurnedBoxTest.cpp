// Turned quads kept in their box of rows: the first drawing (sampled into the box, then drawn
// from it) and each drawing again from the kept box give the pixels of sampling every quad
// anew and blending its two triangles' runs, for every blend: those a clear pixel leaves the
// target to (drawn as rows) and the others (drawn run by run from the box). Soft sprites with
// clear corners, clear texels that carry a colour (which an additive blend of one to one
// shows), quads centred on a pixel (whose centres may lie on the triangles' shared edge) and
// quads cut by the target's rows of a band, on RGB565 and 32-bit targets and each kernel width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

struct TurnedBoxSprite {
    const char* name;
    Fmt format;
    int tw, th;      // the texture
    float w, h;      // the quad
    float fx, fy;    // the place within the pixel of the quad's centre
    bool clearColour;  // clear texels with a colour (else clear black)
};

const TurnedBoxSprite kTurnedBoxSprites[] = {
    {"a soft 16 x 16 glow", Fmt::A4R4G4B4, 16, 16, 16, 16, 0.0f, 0.0f, false},
    {"the glow at 1.7 times, off the pixel", Fmt::A4R4G4B4, 16, 16, 27.2f, 27.2f, 0.3f, 0.7f, false},
    {"the glow at half size, centred on a pixel", Fmt::A4R4G4B4, 16, 16, 8, 8, 0.5f, 0.5f, false},
    {"noise with coloured clear texels", Fmt::A4R4G4B4, 13, 9, 21, 15, 0.25f, 0.0f, true},
    {"a wide quad near the box's limit", Fmt::A4R4G4B4, 16, 16, 41, 41, 0.5f, 0.5f, true},
    {"one-bit alpha", Fmt::A1R5G5B5, 16, 16, 19, 19, 0.0f, 0.5f, true},
    {"32-bit texels", Fmt::A8R8G8B8, 16, 16, 17, 23, 0.125f, 0.375f, true},
};

struct TurnedBoxState {
    const char* name;
    bool blend;
    B src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
};

const TurnedBoxState kTurnedBoxStates[] = {
    {"alpha blended, white", true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, false, 0},
    {"fading", true, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, false, true, 0},
    {"faded and coloured", true, B::SrcAlpha, B::InvSrcAlpha, 0x6B40C0FF, false, true, 0},
    {"light added, alpha test at 0x80", true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true, 0x80},
    {"additive alpha", true, B::SrcAlpha, B::One, 0xC0FFFFFF, false, false, 0},
    {"one to one", true, B::One, B::One, 0xFFFFFFFF, false, false, 0},
    {"multiplied", true, B::Zero, B::SrcColor, 0xFFFFFFFF, false, false, 0},
    {"not blended, alpha test", false, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0},
};

void TurnedBoxFill(Texture& t, bool clearColour, uint32_t seed) {
    const int bpp = t.Bpp();
    const float cx = (static_cast<float>(t.W()) - 1) / 2, cy = (static_cast<float>(t.H()) - 1) / 2;
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            uint32_t v = PixelNext(seed);
            // Clear outside the inscribed ellipse, as particle art is.
            const float dx = (static_cast<float>(x) - cx) / (cx + 0.5f), dy = (static_cast<float>(y) - cy) / (cy + 0.5f);
            const bool clear = dx * dx + dy * dy > 0.8f || (PixelNext(seed) >> 29) == 0;
            if (clear) {
                v = clearColour ? v : 0;
                v &= bpp == 2 ? (t.Format() == Fmt::A1R5G5B5 ? 0x7FFFu : 0x0FFFu) : 0x00FFFFFFu;
            }
            std::memcpy(t.Row(y) + static_cast<size_t>(x) * bpp, &v, static_cast<size_t>(bpp));
        }
}

// The targets' shown bytes the same: an X8R8G8B8 pixel's unused byte is not shown, and the
// paths need not agree on it (one-thread drawings of one quad write it differently already).
bool TurnedBoxShownSame(const Surface& a, const Surface& b) {
    const auto &x = a.Bytes(), &y = b.Bytes();
    if (x.size() != y.size()) return false;
    const bool unused = a.Format() == Fmt::X8R8G8B8;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i] && !(unused && i % 4 == 3)) return false;
    return true;
}

void TurnedBoxDraw(Device& d, const TurnedBoxSprite& s, float x, float y, float angle) {
    const float c[8] = {x, y, s.w, s.h, 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const Mat4 t = Transpose(RotationZ(angle * 3.14159265f / 180.0f));
    d.SetVertexShaderConstantF(4, &t.m[0][0], 4);
    static const float quad[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
    d.DrawSpriteFan(quad, 4);
}

void TurnedBoxSetUp(Device& d, const Texture& tex, const TurnedBoxState& s) {
    d.SetTexture(&tex);
    d.SetFilter(Filter::Linear);
    d.SetAlphaBlend(s.blend);
    d.SetBlend(s.src, s.dst);
    d.SetTextureFactor(s.factor);
    d.SetColorAdd(s.colorAdd);
    d.SetAlphaTest(s.alphaTest, s.ref);
}

// Draws the sprite at each angle, at three whole-pixel places each (the first samples into the
// box, the others draw from it) with the pictures kept, and the same without, over one random
// target; true when the targets are the same.
bool TurnedBoxSame(Device& kept, Device& anew, const TurnedBoxSprite& sprite, const TurnedBoxState& state, uint32_t seed) {
    uint32_t fill = seed;
    for (auto& b : kept.BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(fill) >> 24);
    anew.BackBuffer()->Bytes() = kept.BackBuffer()->Bytes();
    Texture tex(sprite.tw, sprite.th, sprite.format), same(sprite.tw, sprite.th, sprite.format);
    TurnedBoxFill(tex, sprite.clearColour, seed);
    same.Bytes() = tex.Bytes();
    TurnedBoxSetUp(kept, tex, state);
    TurnedBoxSetUp(anew, same, state);
    const bool was = KeptSamples();
    const float W = static_cast<float>(kept.BackBuffer()->W());
    int k = 0;
    for (const float angle : {0.5f, 17.0f, 45.0f, 90.0f, 133.0f, 180.0f, 251.0f, 315.0f, 359.0f}) {
        // Three places: the first samples into the box, the second (whole pixels on, over the
        // first: its blend reads what the first wrote) draws from it, the third elsewhere.
        const float x = 40.0f + static_cast<float>((k * 97) % 400) + sprite.fx, y = 40.0f + static_cast<float>((k * 53) % 150) + sprite.fy;
        ++k;
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{x + 5, y + 3}, std::pair{W - x, y + 60}}) {
            SetKeptSamples(true);
            TurnedBoxDraw(kept, sprite, px, py, angle);
            SetKeptSamples(false);
            TurnedBoxDraw(anew, sprite, px, py, angle);
        }
    }
    SetKeptSamples(was);
    kept.Flush();
    anew.Flush();
    return TurnedBoxShownSame(*kept.BackBuffer(), *anew.BackBuffer());
}

TEST(GfxTurnedBox, FirstAndKeptDrawingsOfEverySpriteAndStateGiveThePixelsOfTheTrianglesRuns) {
    for (const Fmt target : {Fmt::R5G6B5, Fmt::X8R8G8B8}) {
        ForEachVectorWidth([&] {
            auto kept = PixelDevice(512, 320, target), anew = PixelDevice(512, 320, target);
            const uint64_t before = KeptTurnedDraws();
            uint32_t seed = 91;
            for (const TurnedBoxSprite& sprite : kTurnedBoxSprites)
                for (const TurnedBoxState& state : kTurnedBoxStates)
                    EXPECT_TRUE(TurnedBoxSame(*kept, *anew, sprite, state, PixelNext(seed)))
                        << sprite.name << ", " << state.name << (target == Fmt::R5G6B5 ? ", RGB565" : ", 32-bit");
            // The kept way was taken: the comparisons are of it.
            EXPECT_GT(KeptTurnedDraws(), before);
        });
    }
}

// A quad centred on a pixel at each whole degree and at four sizes: its triangles' shared edge
// runs through pixel centres, where the two triangles' runs meet in each row.
TEST(GfxTurnedBox, QuadsCentredOnAPixelAtEveryDegreeGiveThePixelsOfTheTrianglesRuns) {
    auto kept = PixelDevice(512, 320), anew = PixelDevice(512, 320);
    uint32_t seed = 3;
    for (auto& b : kept->BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
    anew->BackBuffer()->Bytes() = kept->BackBuffer()->Bytes();
    Texture tex(16, 16, Fmt::A4R4G4B4), same(16, 16, Fmt::A4R4G4B4);
    TurnedBoxFill(tex, true, 17);
    same.Bytes() = tex.Bytes();
    for (const TurnedBoxState& state : {kTurnedBoxStates[0], kTurnedBoxStates[4]}) {
        TurnedBoxSetUp(*kept, tex, state);
        TurnedBoxSetUp(*anew, same, state);
        const bool was = KeptSamples();
        for (const float size : {8.0f, 16.0f, 27.0f, 40.0f})
            for (int angle = 0; angle < 360; ++angle) {
                const TurnedBoxSprite sprite{"", Fmt::A4R4G4B4, 16, 16, size, size, 0.5f, 0.5f, true};
                // Twice at each of two places: the second drawing of a place is from its box.
                for (const float x : {100.5f, 100.5f, 300.5f, 300.5f}) {
                    const float y = 60.5f + static_cast<float>(angle % 200);
                    SetKeptSamples(true);
                    TurnedBoxDraw(*kept, sprite, x, y, static_cast<float>(angle));
                    SetKeptSamples(false);
                    TurnedBoxDraw(*anew, sprite, x, y, static_cast<float>(angle));
                }
            }
        SetKeptSamples(was);
        kept->Flush();
        anew->Flush();
        EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes()) << state.name;
    }
}

// Worker bands cut the quads: a band's rows of a box, the rest from the kept box in the next
// band, give the one-thread pixels of sampling anew.
TEST(GfxTurnedBox, BandsOfABoxGiveThePixelsOfTheTrianglesRuns) {
    const struct {
        int workers, bandRows;
    } bands[] = {{1, 5}, {2, 16}, {3, 7}};
    for (const auto& b : bands) {
        auto kept = PixelDevice(512, 320), anew = PixelDevice(512, 320);
        kept->SetWorkerThreads(b.workers, b.bandRows);
        uint32_t seed = 5;
        for (const TurnedBoxSprite& sprite : {kTurnedBoxSprites[0], kTurnedBoxSprites[1], kTurnedBoxSprites[3]})
            for (const TurnedBoxState& state : {kTurnedBoxStates[1], kTurnedBoxStates[4], kTurnedBoxStates[5]})
                EXPECT_TRUE(TurnedBoxSame(*kept, *anew, sprite, state, PixelNext(seed)))
                    << sprite.name << ", " << state.name << ", " << b.workers << " workers, bands of " << b.bandRows;
        kept->SetWorkerThreads(0);
    }
}

// More pictures than their ring of boxes holds: wide quads at a few thousand turns, drawn twice
// at places whole pixels apart, the second time last turn first. New boxes go over the oldest,
// so the second drawing of the last turns is from their pictures and that of the first ones
// sampled anew; both give the pixels of sampling every quad anew, under a blend drawn in rows
// and one drawn run by run.
TEST(GfxTurnedBox, PicturesWhoseBoxesTheRingCameRoundToGiveThePixelsOfSamplingAnew) {
    const TurnedBoxSprite& sprite = kTurnedBoxSprites[4];
    for (const TurnedBoxState& state : {kTurnedBoxStates[1], kTurnedBoxStates[5]}) {
        auto kept = PixelDevice(512, 320), anew = PixelDevice(512, 320);
        uint32_t seed = 29;
        for (auto& b : kept->BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
        anew->BackBuffer()->Bytes() = kept->BackBuffer()->Bytes();
        Texture tex(sprite.tw, sprite.th, sprite.format), same(sprite.tw, sprite.th, sprite.format);
        TurnedBoxFill(tex, sprite.clearColour, 41);
        same.Bytes() = tex.Bytes();
        TurnedBoxSetUp(*kept, tex, state);
        TurnedBoxSetUp(*anew, same, state);
        const bool was = KeptSamples();
        // Boxes of 41 to 58 rows of 48 or 64 pixels' four byte planes: 4,000 of them take more
        // than the ring's 32 MB.
        constexpr int kTurns = 4000;
        uint64_t keptAgain = 0;
        for (const int pass : {0, 1}) {
            const uint64_t before = KeptTurnedDraws();
            for (int k = 0; k < kTurns; ++k) {
                const int i = pass == 0 ? k : kTurns - 1 - k;
                const float x = 40.0f + static_cast<float>((i * 37) % 420) + sprite.fx + static_cast<float>(3 * pass);
                const float y = 40.0f + static_cast<float>((i * 53) % 230) + sprite.fy + static_cast<float>(2 * pass);
                const float angle = 0.09f * static_cast<float>(i);
                SetKeptSamples(true);
                TurnedBoxDraw(*kept, sprite, x, y, angle);
                kept->Flush();
                SetKeptSamples(false);
                TurnedBoxDraw(*anew, sprite, x, y, angle);
            }
            if (pass == 1) keptAgain = KeptTurnedDraws() - before;
        }
        SetKeptSamples(was);
        kept->Flush();
        anew->Flush();
        EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes()) << state.name;
        // Some turns were drawn again from their pictures and others had been gone over.
        EXPECT_GT(keptAgain, 0u) << state.name;
        EXPECT_LT(keptAgain, static_cast<uint64_t>(kTurns)) << state.name;
    }
}

}  // namespace
