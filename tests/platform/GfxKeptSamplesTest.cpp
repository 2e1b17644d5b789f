// Sprites drawn from the samples kept of an earlier drawing give exactly the pixels of
// sampling them anew. A turned quad at another place: every whole-degree angle, sprite sizes
// and scales, pivots, texel formats, samplers, colours, alphas and blends, places with
// fractions, in each range of magnitudes, next to each other and over every edge of the
// target, on one thread and on worker bands. A stretched sprite at one scale, its rows lerped
// once: the same sizes, states and places unturned.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

// Soft texels with clear and opaque ones among them, as particle art has.
void KeptSamplesFill(Texture& t, uint32_t seed) {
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

struct KeptSamplesQuad {
    const char* name;
    Fmt format;
    int tw, th;        // the texture
    int w, h;          // the quad, as the sprite draws size it
    float px, py;      // the pivot the turn moves it about
    Filter filter;
    int angleStep;     // degrees between the angles drawn
};

const KeptSamplesQuad kQuads[] = {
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

struct KeptSamplesState {
    const char* name;
    bool blend;
    B src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
};

const KeptSamplesState kStates[] = {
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

void KeptSamplesDraw(Device& d, int w, int h, float x, float y, float angle, float px, float py) {
    const float c[8] = {x + static_cast<float>(w) * 0.5f, y + static_cast<float>(h) * 0.5f, static_cast<float>(w),
                        static_cast<float>(h), 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const Mat4 t = Transpose(Multiply(RotationZ(angle * 3.1415f / 180.0f), Translation(px, py, 0)));
    d.SetVertexShaderConstantF(4, &t.m[0][0], 4);
    static const float quad[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
    d.DrawSpriteFan(quad, 4);
}

void KeptSamplesSetUp(Device& d, const Texture& tex, Filter filter, const KeptSamplesState& s) {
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
bool KeptSamplesSame(Device& kept, Device& anew, const Texture& tex, const KeptSamplesQuad& q, const KeptSamplesState& s,
                    uint32_t seed) {
    const bool was = KeptSamples();
    for (auto& b : kept.BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
    anew.BackBuffer()->Bytes() = kept.BackBuffer()->Bytes();
    // A texture of its own: a drawing from one that another device's worker bands keep runs
    // those first, here while the kept samples are off.
    Texture same(tex.W(), tex.H(), tex.Format());
    same.Bytes() = tex.Bytes();
    KeptSamplesSetUp(kept, tex, q.filter, s);
    KeptSamplesSetUp(anew, same, q.filter, s);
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
            SetKeptSamples(true);
            KeptSamplesDraw(kept, q.w, q.h, x, y, static_cast<float>(angle), q.px, q.py);
            SetKeptSamples(false);
            KeptSamplesDraw(anew, q.w, q.h, x, y, static_cast<float>(angle), q.px, q.py);
        }
    SetKeptSamples(was);
    kept.Flush();
    anew.Flush();
    return kept.BackBuffer()->Bytes() == anew.BackBuffer()->Bytes();
}

TEST(GfxKeptSamples, EveryAngleSizeStateAndPlaceOfATurnedQuadGivesThePixelsOfSamplingAgain) {
    // 1024 x 768 as the client's screen; 333 x 250 rounds the corners differently in both axes.
    for (const auto& size : {std::pair{1024, 768}, std::pair{333, 250}}) {
        auto kept = PixelDevice(size.first, size.second), anew = PixelDevice(size.first, size.second);
        const uint64_t before = KeptTurnedDraws();
        uint32_t seed = 7;
        for (const KeptSamplesQuad& q : kQuads)
            for (const KeptSamplesState& s : kStates) {
                Texture tex(q.tw, q.th, q.format);
                KeptSamplesFill(tex, PixelNext(seed));
                EXPECT_TRUE(KeptSamplesSame(*kept, *anew, tex, q, s, PixelNext(seed)))
                    << q.name << ", " << s.name << ", " << size.first << " x " << size.second;
            }
        // The same corners within their pixels come again at other places: the kept way is taken.
        EXPECT_GT(KeptTurnedDraws(), before) << size.first << " x " << size.second;
    }
}

TEST(GfxKeptSamples, TheTargetsOtherFormatsAndWorkerBandsGiveThePixelsOfSamplingAgain) {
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
        auto whole = PixelDevice(1024, 768, t.target);
        kept->SetWorkerThreads(t.workers, t.bandRows);
        for (KeptSamplesQuad q : {kQuads[0], kQuads[3], kQuads[4]})
            for (const KeptSamplesState& s : {kStates[0], kStates[1]}) {
                Texture tex(q.tw, q.th, q.format);
                KeptSamplesFill(tex, PixelNext(seed));
                // Kept first by the calling thread without bands, where no band cuts them, for
                // the bands it takes then: few enough angles that their samples stay.
                q.angleStep = 45;
                KeptSamplesSame(*whole, *anew, tex, q, s, 1);
                EXPECT_TRUE(KeptSamplesSame(*kept, *anew, tex, q, s, PixelNext(seed))) << t.name << ", " << q.name << ", " << s.name;
            }
    }
}

// Worker bands that cut turned quads: each thread takes its own run of bands first and keeps a
// quad a band cuts whole, drawing its other rows from the kept picture in its next band and in
// the frames after. Frame after frame (the quads moved by whole pixels, or not), the target is
// the one-thread target of sampling every quad anew, whether the bands are fewer than the
// threads, as many, or many more, and whichever thread takes a band.
TEST(GfxKeptSamples, QuadsCutByWorkerBandsAreKeptWholeAndGiveThePixelsOfSamplingAgain) {
    const struct {
        const char* name;
        int workers, bandRows;
        bool everyQuadCut;  // no band holds a whole quad: what is kept was cut
    } bands[] = {
        {"one worker, bands of 5 rows", 1, 5, true},
        {"three workers, bands of 5 rows", 3, 5, true},
        {"two workers, bands of 16 rows", 2, 16, false},
        {"three workers, bands of 1 row", 3, 1, true},
        {"one worker, the client's bands", 1, 0, false},
        {"three workers, two bands", 3, 400, false},
        {"two workers, three bands", 2, 300, false},
    };
    const bool was = KeptSamples();
    uint32_t seed = 23;
    for (const auto& b : bands)
        for (const KeptSamplesState& s : {kStates[0], kStates[2]}) {
            auto kept = PixelDevice(1024, 768), anew = PixelDevice(1024, 768);
            kept->SetWorkerThreads(b.workers, b.bandRows);
            for (auto& byte : kept->BackBuffer()->Bytes()) byte = static_cast<uint8_t>(PixelNext(seed) >> 24);
            anew->BackBuffer()->Bytes() = kept->BackBuffer()->Bytes();
            Texture tex(16, 16, Fmt::A4R4G4B4), same(16, 16, Fmt::A4R4G4B4);
            KeptSamplesFill(tex, PixelNext(seed));
            same.Bytes() = tex.Bytes();
            KeptSamplesSetUp(*kept, tex, Filter::Linear, s);
            KeptSamplesSetUp(*anew, same, Filter::Linear, s);
            const uint64_t before = KeptTurnedDrawsOfAllThreads();
            for (int frame = 0; frame < 4; ++frame) {
                // Frames 0 and 1 at the same places, then moved by whole pixels.
                const float shift = frame < 2 ? 0.0f : static_cast<float>(frame * 7);
                for (Device* d : {anew.get(), kept.get()}) {
                    SetKeptSamples(d == kept.get());
                    for (int i = 0; i < 60; ++i) {
                        const float x = static_cast<float>(40 + (i * 131) % 900) + shift;
                        const float y = static_cast<float>(30 + (i * 97) % 680) + shift;
                        const int side = i % 3 == 0 ? 27 : 16;
                        KeptSamplesDraw(*d, side, side, x, y, static_cast<float>((i * 37) % 360 + 1), 0, 0);
                    }
                    d->Flush();
                }
                EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes()) << b.name << ", " << s.name << ", frame " << frame;
            }
            // Quads of the bands were drawn from pictures kept whole: by whichever threads took
            // them (a loaded machine may leave the caller's home run to the workers).
            if (b.everyQuadCut) EXPECT_GT(KeptTurnedDrawsOfAllThreads(), before) << b.name << ", " << s.name;
        }
    SetKeptSamples(was);
}

TEST(GfxKeptSamples, ATextureWrittenBetweenTwoDrawingsIsSampledAsItIsNow) {
    auto kept = PixelDevice(1024, 768), anew = PixelDevice(1024, 768);
    Texture tex(16, 16, Fmt::A4R4G4B4);
    KeptSamplesFill(tex, 3);
    const KeptSamplesState& s = kStates[0];
    KeptSamplesSetUp(*kept, tex, Filter::Linear, s);
    KeptSamplesSetUp(*anew, tex, Filter::Linear, s);
    const bool was = KeptSamples();
    for (int k = 0; k < 12; ++k) {
        // Turned, and unturned at 1.5 times its size.
        const float angle = k % 2 ? 0.0f : 37.0f;
        const int side = k % 2 ? 24 : 16;
        SetKeptSamples(true);
        KeptSamplesDraw(*kept, side, side, 300.0f + 20 * k, 200, angle, 0, 0);
        SetKeptSamples(false);
        KeptSamplesDraw(*anew, side, side, 300.0f + 20 * k, 200, angle, 0, 0);
        if (k % 4 >= 2) KeptSamplesFill(tex, 100 + k);  // the next two drawings find other texels
    }
    SetKeptSamples(was);
    EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes());
}

// Unturned, the same sprites at sizes other than their texture's go through the stretch rows.
TEST(GfxKeptSamples, EverySizeStateAndPlaceOfAStretchedSpriteGivesThePixelsOfLerpingAgain) {
    const KeptSamplesQuad stretched[] = {
        {"the glow at half size", Fmt::A4R4G4B4, 16, 16, 8, 8, 0, 0, Filter::Linear, 360},
        {"the glow scaled by 1.7", Fmt::A4R4G4B4, 16, 16, 27, 27, 0, 0, Filter::Linear, 360},
        {"the glow stretched unevenly", Fmt::A4R4G4B4, 16, 16, 23, 9, 0, 0, Filter::Linear, 360},
        {"an odd texture grown by one", Fmt::A4R4G4B4, 13, 7, 14, 8, 0, 0, Filter::Linear, 360},
        {"a large stretch", Fmt::A4R4G4B4, 16, 16, 300, 200, 0, 0, Filter::Linear, 360},
        {"one-bit alpha", Fmt::A1R5G5B5, 16, 16, 20, 20, 0, 0, Filter::Linear, 360},
        {"32-bit texels", Fmt::A8R8G8B8, 16, 16, 20, 20, 0, 0, Filter::Linear, 360},
        {"point-sampled", Fmt::A4R4G4B4, 16, 16, 24, 24, 0, 0, Filter::Point, 360},
    };
    for (const auto& size : {std::pair{1024, 768}, std::pair{333, 250}}) {
        auto kept = PixelDevice(size.first, size.second), anew = PixelDevice(size.first, size.second);
        uint32_t seed = 5;
        for (const KeptSamplesQuad& q : stretched)
            for (const KeptSamplesState& s : kStates) {
                Texture tex(q.tw, q.th, q.format);
                KeptSamplesFill(tex, PixelNext(seed));
                EXPECT_TRUE(KeptSamplesSame(*kept, *anew, tex, q, s, PixelNext(seed)))
                    << q.name << ", " << s.name << ", " << size.first << " x " << size.second;
            }
    }
    // On worker bands, which cut a sprite's rows.
    auto kept = PixelDevice(1024, 768), anew = PixelDevice(1024, 768);
    kept->SetWorkerThreads(2, 8);
    uint32_t seed = 9;
    for (const KeptSamplesQuad& q : {stretched[1], stretched[2]}) {
        Texture tex(q.tw, q.th, q.format);
        KeptSamplesFill(tex, PixelNext(seed));
        EXPECT_TRUE(KeptSamplesSame(*kept, *anew, tex, q, kStates[1], PixelNext(seed))) << q.name << " on bands";
    }
}

// A stretched sprite's set-up kept between drawings (its columns' texel offsets, made once a
// line of taps, and the filtered rows those columns found for each picture) gives the pixels
// of making them again. The drawings take turns so that each kept thing meets what would make
// it wrong if it were taken unchecked: more scales and fractions than lines are kept (a line
// is made again for other taps), more pictures and scales than filtered rows are kept (an
// entry is given to other columns), pictures of two texel sizes and several pictures through
// one line, one picture of another height through the same columns, and a picture written
// between rounds.
TEST(GfxKeptSamples, StretchedSpritesOfManyScalesAndPicturesInTurnGiveThePixelsOfSettingUpAgain) {
    struct Picture {
        Fmt format;
        int w, h;
    };
    const Picture pictures[] = {{Fmt::A4R4G4B4, 16, 16}, {Fmt::A4R4G4B4, 16, 16}, {Fmt::A8R8G8B8, 16, 16},
                                {Fmt::A1R5G5B5, 16, 16}, {Fmt::A4R4G4B4, 16, 13}, {Fmt::A4R4G4B4, 16, 16}};
    struct Band {
        const char* name;
        int workers, rows;
    };
    for (const Band band : {Band{"one thread", 0, 0}, Band{"two workers, bands of 8 rows", 2, 8}}) {
        for (const KeptSamplesState& s : {kStates[0], kStates[1], kStates[2]}) {
            auto kept = PixelDevice(1024, 768), anew = PixelDevice(1024, 768);
            if (band.workers) kept->SetWorkerThreads(band.workers, band.rows);
            uint32_t seed = 21;
            for (auto& b : kept->BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
            anew->BackBuffer()->Bytes() = kept->BackBuffer()->Bytes();
            std::vector<std::unique_ptr<Texture>> texs, sames;
            for (const Picture& pic : pictures) {
                texs.push_back(std::make_unique<Texture>(pic.w, pic.h, pic.format));
                KeptSamplesFill(*texs.back(), PixelNext(seed));
                sames.push_back(std::make_unique<Texture>(pic.w, pic.h, pic.format));
                sames.back()->Bytes() = texs.back()->Bytes();
            }
            const bool was = KeptSamples();
            for (int round = 0; round < 3; ++round) {
                for (int w = 6; w <= 40; ++w)
                    for (size_t t = 0; t < texs.size(); ++t)
                        for (const float fraction : {0.0f, 0.25f}) {
                            // Two heights a width, so that one picture's columns meet other rows.
                            const int h = (w + static_cast<int>(t)) % 2 ? w : w * 3 / 4 + 1;
                            const float x = static_cast<float>(37 * w % 900) + fraction;
                            const float y = static_cast<float>((53 * w + 97 * static_cast<int>(t)) % 700);
                            SetKeptSamples(true);
                            KeptSamplesSetUp(*kept, *texs[t], Filter::Linear, s);
                            KeptSamplesDraw(*kept, w, h, x, y, 0, 0, 0);
                            SetKeptSamples(false);
                            KeptSamplesSetUp(*anew, *sames[t], Filter::Linear, s);
                            KeptSamplesDraw(*anew, w, h, x, y, 0, 0, 0);
                        }
                // One picture alone at more scales than filtered rows are kept, twice: the entry
                // a scale found is given to another scale of the same picture before it is
                // drawn again.
                for (int pass = 0; pass < 2; ++pass)
                    for (int w = 6; w <= 40; ++w) {
                        const float x = static_cast<float>(29 * w % 900), y = static_cast<float>(41 * w % 700);
                        SetKeptSamples(true);
                        KeptSamplesSetUp(*kept, *texs[1], Filter::Linear, s);
                        KeptSamplesDraw(*kept, w, w + 2, x, y, 0, 0, 0);
                        SetKeptSamples(false);
                        KeptSamplesSetUp(*anew, *sames[1], Filter::Linear, s);
                        KeptSamplesDraw(*anew, w, w + 2, x, y, 0, 0, 0);
                    }
                // The first picture is written between rounds: its filtered rows are of old texels.
                kept->Flush();
                KeptSamplesFill(*texs[0], 300 + static_cast<uint32_t>(round));
                sames[0]->Bytes() = texs[0]->Bytes();
            }
            SetKeptSamples(was);
            kept->Flush();
            anew->Flush();
            EXPECT_EQ(kept->BackBuffer()->Bytes(), anew->BackBuffer()->Bytes()) << band.name << ", " << s.name;
        }
    }
}

}  // namespace
