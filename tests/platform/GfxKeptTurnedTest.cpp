// A turned quad drawn again at another place from the pixels kept of its first drawing gives
// exactly the pixels of sampling it anew: every whole-degree angle, sprite sizes and scales,
// pivots, texel formats, samplers, colours, alphas and blends, places with fractions, in each
// range of magnitudes, next to each other and over every edge of the target, on one thread
// and on worker bands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

// Soft texels with clear and opaque ones among them, as particle art has.
void KeptTurnedFill(Texture& t, uint32_t seed) {
    const int bpp = t.Bpp();
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            uint32_t v = PixelNext(seed);
            const uint32_t k = PixelNext(seed) >> 28;
            if (k < 3) v &= bpp == 2 ? 0x0FFFu : 0x00FFFFFFu;
            else if (k < 6) v |= bpp == 2 ? 0xF000u : 0xFF000000u;
            std::memcpy(t.Row(y) + static_cast<size_t>(x) * bpp, &v, static_cast<size_t>(bpp));
        }
}

struct KeptTurnedQuad {
    const char* name;
    Fmt format;
    int tw, th;        // the texture
    int w, h;          // the quad, as the sprite draws size it
    float px, py;      // the pivot the turn moves it about
    Filter filter;
    int angleStep;     // degrees between the angles drawn
};

const KeptTurnedQuad kQuads[] = {
    {"a 16 x 16 glow at its size", Fmt::A4R4G4B4, 16, 16, 16, 16, 0, 0, Filter::Linear, 1},
    {"the glow at half size", Fmt::A4R4G4B4, 16, 16, 8, 8, 0, 0, Filter::Linear, 3},
    {"the glow scaled by 1.7", Fmt::A4R4G4B4, 16, 16, 27, 27, 0, 0, Filter::Linear, 3},
    {"the glow about a pivot", Fmt::A4R4G4B4, 16, 16, 16, 16, 3.25f, -2.0f, Filter::Linear, 5},
    {"an odd quad of an odd texture", Fmt::A4R4G4B4, 13, 7, 11, 5, 0, 0, Filter::Linear, 5},
    {"a quad of 40 x 40", Fmt::A4R4G4B4, 16, 16, 40, 40, 0, 0, Filter::Linear, 7},
    {"a quad too large to keep", Fmt::A4R4G4B4, 16, 16, 52, 52, 0, 0, Filter::Linear, 11},
    {"one-bit alpha", Fmt::A1R5G5B5, 16, 16, 16, 16, 0, 0, Filter::Linear, 7},
    {"opaque 16-bit", Fmt::R5G6B5, 16, 16, 16, 16, 0, 0, Filter::Linear, 7},
    {"32-bit texels", Fmt::A8R8G8B8, 16, 16, 16, 16, 0, 0, Filter::Linear, 7},
    {"point-sampled", Fmt::A4R4G4B4, 16, 16, 24, 24, 0, 0, Filter::Point, 7},
};

struct KeptTurnedState {
    const char* name;
    bool blend;
    B src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
};

const KeptTurnedState kStates[] = {
    {"alpha blended, white", true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0},
    {"faded and coloured", true, B::SrcAlpha, B::InvSrcAlpha, 0x6B40C0FF, false, true, 0},
    {"additive", true, B::SrcAlpha, B::One, 0xC0FFFFFF, false, true, 0},
    {"light added, alpha test at 0x80", true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true, 0x80},
    {"not blended", false, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, false, 0},
};

// Whole pixels in each range of magnitudes and their neighbours, fractions, and over each edge.
const float kPlaces[][2] = {
    {2, 3},       {3, 3},       {37, 41},     {38, 41},     {38, 42},    {130, 131},  {131, 131},
    {300, 260},   {301, 260},   {302, 261},   {600, 700},   {601, 701},  {990, 730},  {130.25f, 131},
    {300, 260.5f}, {601.75f, 700.375f}, {-5, 40}, {1015, 400}, {500, -9}, {500, 760}, {1, 1},
};

void KeptTurnedDraw(Device& d, int w, int h, float x, float y, float angle, float px, float py) {
    const float c[8] = {x + static_cast<float>(w) * 0.5f, y + static_cast<float>(h) * 0.5f, static_cast<float>(w),
                        static_cast<float>(h), 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const Mat4 t = Transpose(Multiply(RotationZ(angle * 3.1415f / 180.0f), Translation(px, py, 0)));
    d.SetVertexShaderConstantF(4, &t.m[0][0], 4);
    static const float quad[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
    d.DrawSpriteFan(quad, 4);
}

void KeptTurnedSetUp(Device& d, const Texture& tex, Filter filter, const KeptTurnedState& s) {
    d.SetTexture(&tex);
    d.SetFilter(filter);
    d.SetAlphaBlend(s.blend);
    d.SetBlend(s.src, s.dst);
    d.SetTextureFactor(s.factor);
    d.SetColorAdd(s.colorAdd);
    d.SetAlphaTest(s.alphaTest, s.ref);
}

// Draws the quad at every angle of its step and every place on `kept` with kept pictures and
// on `anew` without, both over the same random target; true when the targets are the same.
bool KeptTurnedSame(Device& kept, Device& anew, const Texture& tex, const KeptTurnedQuad& q, const KeptTurnedState& s,
                    uint32_t seed) {
    const bool was = KeptTurnedPictures();
    for (auto& b : kept.BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
    anew.BackBuffer()->Bytes() = kept.BackBuffer()->Bytes();
    KeptTurnedSetUp(kept, tex, q.filter, s);
    KeptTurnedSetUp(anew, tex, q.filter, s);
    // Pairs a few pixels apart, one of them over an edge of this target and one inside it.
    const float W = static_cast<float>(kept.BackBuffer()->W()), H = static_cast<float>(kept.BackBuffer()->H());
    std::vector<std::pair<float, float>> places;
    for (const auto& place : kPlaces) places.emplace_back(place[0], place[1]);
    for (const float edge : {1.0f, 3.0f, 5.0f, 9.0f}) {
        places.emplace_back(-edge, std::floor(H / 2)), places.emplace_back(W - 3 * edge - 10, std::floor(H / 3));
        places.emplace_back(std::floor(W / 2), -edge), places.emplace_back(std::floor(W / 3), H - 3 * edge - 10);
    }
    for (int angle = 0; angle < 360; angle += q.angleStep)
        for (const auto& [x, y] : places) {
            SetKeptTurnedPictures(true);
            KeptTurnedDraw(kept, q.w, q.h, x, y, static_cast<float>(angle), q.px, q.py);
            SetKeptTurnedPictures(false);
            KeptTurnedDraw(anew, q.w, q.h, x, y, static_cast<float>(angle), q.px, q.py);
        }
    SetKeptTurnedPictures(was);
    kept.Flush();
    anew.Flush();
    return kept.BackBuffer()->Bytes() == anew.BackBuffer()->Bytes();
}

TEST(GfxKeptTurned, EveryAngleSizeStateAndPlaceGivesThePixelsOfSamplingAgain) {
    // 1024 x 768 as the client's screen; 333 x 250 rounds the corners differently in both axes.
    for (const auto& size : {std::pair{1024, 768}, std::pair{333, 250}}) {
        auto kept = PixelDevice(size.first, size.second), anew = PixelDevice(size.first, size.second);
        const uint64_t before = KeptTurnedDraws();
        uint32_t seed = 7;
        for (const KeptTurnedQuad& q : kQuads)
            for (const KeptTurnedState& s : kStates) {
                Texture tex(q.tw, q.th, q.format);
                KeptTurnedFill(tex, PixelNext(seed));
                EXPECT_TRUE(KeptTurnedSame(*kept, *anew, tex, q, s, PixelNext(seed)))
                    << q.name << ", " << s.name << ", " << size.first << " x " << size.second;
            }
        // The same corners within their pixels come again at other places: the kept way is taken.
        EXPECT_GT(KeptTurnedDraws(), before) << size.first << " x " << size.second;
    }
}

TEST(GfxKeptTurned, TheTargetsOtherFormatsAndWorkerBandsGiveThePixelsOfSamplingAgain) {
    const struct {
        const char* name;
        Fmt target;
        int workers, bandRows;
    } targets[] = {
        {"32-bit target", Fmt::X8R8G8B8, 0, 0},
        {"16-bit target with alpha", Fmt::A1R5G5B5, 0, 0},
        {"bands of 8 rows on two workers", Fmt::R5G6B5, 2, 8},
        {"bands of 64 rows on one worker", Fmt::R5G6B5, 1, 64},
    };
    uint32_t seed = 11;
    for (const auto& t : targets) {
        auto kept = PixelDevice(1024, 768, t.target), anew = PixelDevice(1024, 768, t.target);
        kept->SetWorkerThreads(t.workers, t.bandRows);
        for (const KeptTurnedQuad& q : {kQuads[0], kQuads[3], kQuads[4]})
            for (const KeptTurnedState& s : {kStates[0], kStates[1]}) {
                Texture tex(q.tw, q.th, q.format);
                KeptTurnedFill(tex, PixelNext(seed));
                EXPECT_TRUE(KeptTurnedSame(*kept, *anew, tex, q, s, PixelNext(seed))) << t.name << ", " << q.name << ", " << s.name;
            }
    }
}

TEST(GfxKeptTurned, ATextureWrittenBetweenTwoDrawingsIsSampledAsItIsNow) {
    auto kept = PixelDevice(1024, 768), anew = PixelDevice(1024, 768);
    Texture tex(16, 16, Fmt::A4R4G4B4);
    KeptTurnedFill(tex, 3);
    const KeptTurnedState& s = kStates[0];
    KeptTurnedSetUp(*kept, tex, Filter::Linear, s);
    KeptTurnedSetUp(*anew, tex, Filter::Linear, s);
    const bool was = KeptTurnedPictures();
    for (int k = 0; k < 6; ++k) {
        SetKeptTurnedPictures(true);
        KeptTurnedDraw(*kept, 16, 16, 300.0f + 20 * k, 200, 37, 0, 0);
        SetKeptTurnedPictures(false);
        KeptTurnedDraw(*anew, 16, 16, 300.0f + 20 * k, 200, 37, 0, 0);
        KeptTurnedFill(tex, 100 + k);  // the next drawing finds other texels
    }
    SetKeptTurnedPictures(was);
    EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes());
}

}  // namespace
