// Stretched, shrunk, clipped and flipped pictures: the device's row-filtering path gives
// exactly the pixels of its general per-pixel path, for every source format it decodes, both
// samplers, and the states that take the fused row kernels and those that go through chunks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxRaster.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

constexpr int kTw = 32, kTh = 24;  // the picture
constexpr int kW = 131, kH = 97;   // the target: rows that end inside a block

uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

// Random texels, with runs of clear, opaque and one-value texels as pictures and sprites have.
void FillPicture(Texture& t, uint32_t seed) {
    const int bpp = t.Bpp();
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            uint8_t* p = t.Row(y) + static_cast<size_t>(x) * bpp;
            uint32_t v = Next(seed);
            const uint32_t k = (Next(seed) >> 28);
            if (x % 7 == 3 && x > 0) {
                std::memcpy(p, p - bpp, static_cast<size_t>(bpp));  // a run of one value
                continue;
            }
            if (k < 3) v &= bpp == 2 ? 0x0FFFu : 0x00FFFFFFu;            // clear
            else if (k < 8) v |= bpp == 2 ? 0xF000u : 0xFF000000u;       // opaque
            std::memcpy(p, &v, static_cast<size_t>(bpp));
        }
}

struct Shape {
    const char* name;
    float x, y, w, h;      // the quad's top left corner and size in target pixels
    float u, v, du, dv;    // centre and extent of the texture coordinates
};

// Whole-picture quads unless the shape says otherwise; negative extents flip.
const Shape kShapes[] = {
    {"stretched to the target", 0, 0, kW, kH, 0.5f, 0.5f, 1, 1},
    {"stretched four times", 3, 5, 4 * kTw, 4 * kTh, 0.5f, 0.5f, 1, 1},
    {"stretched unevenly", 2.5f, 1, 77, 61, 0.5f, 0.5f, 1, 1},
    {"stretched, part of the picture", 4, 3, 100, 80, 0.3f, 0.6f, 0.35f, 0.5f},
    {"shrunk", 10, 7, 19, 13, 0.5f, 0.5f, 1, 1},
    {"shrunk in x, stretched in y", 6, 2, 21, 90, 0.5f, 0.5f, 1, 1},
    {"clipped left and top", -40, -30, 120, 90, 0.5f, 0.5f, 1, 1},
    {"clipped right and bottom", 60, 50, 120, 90, 0.5f, 0.5f, 1, 1},
    {"clipped on every side", -20, -15, kW + 40, kH + 30, 0.5f, 0.5f, 1, 1},
    {"flipped in x", 5, 4, 110, 70, 0.5f, 0.5f, -1, 1},
    {"flipped in y", 5, 4, 110, 70, 0.5f, 0.5f, 1, -1},
    {"flipped both ways and clipped", -9, -7, 140, 100, 0.5f, 0.5f, -1, -1},
    {"tiled past the edges", 1, 1, 120, 90, 0.5f, 0.5f, 2.5f, -1.75f},
    {"one row and one column", 20, 20, 90, 1, 0.5f, 0.5f, 1, 1},
};

struct Draw {
    const char* name;
    Fmt target;
    bool blend;
    B src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
    uint8_t ref;
    bool depth;
};

const Draw kDraws[] = {
    {"alpha blended", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0, false},
    {"alpha blended, test off", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, false, 0, false},
    {"alpha blended, reference 255", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 255, false},
    {"not blended", Fmt::R5G6B5, false, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0, false},
    {"additive", Fmt::R5G6B5, true, B::One, B::One, 0xFFFFFFFF, false, true, 0, false},
    {"faded", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0x80FFFFFF, false, true, 0, false},
    {"light added", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true, 0, false},
    {"depth tested", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0, true},
    {"16-bit target with alpha", Fmt::A1R5G5B5, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0, false},
    {"32-bit target", Fmt::X8R8G8B8, true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true, 0, false},
    {"unusual blend", Fmt::A8R8G8B8, true, B::InvSrcAlpha, B::SrcColor, 0xFFFFFFFF, false, true, 0, false},
};

const Fmt kFormats[] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::A8R3G3B2, Fmt::A8R8G8B8, Fmt::X8R8G8B8};

// A picture opaque but for a few soft patches, as a background is: most blocks of a stretched
// row are opaque in both of their texture rows.
void FillMostlyOpaque(Texture& t, uint32_t seed) {
    FillPicture(t, seed);
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            if ((x / 8 + y / 6) % 4 == 0) continue;  // a soft patch
            uint8_t* p = t.Row(y) + static_cast<size_t>(x) * t.Bpp();
            if (t.Bpp() == 4) p[3] = 0xFF;
            else p[1] |= 0xF0;
        }
}

// One shape drawn twice over a random target (and the second time over depths the first left),
// on the fast path and on the general path.
bool SameAsGeneralPath(Fmt format, Filter filter, const Shape& shape, const Draw& draw, uint32_t seed,
                       void (*fill)(Texture&, uint32_t) = FillPicture) {
    Texture tex(kTw, kTh, format);
    fill(tex, seed);
    auto fast = PixelDevice(kW, kH, draw.target), general = PixelDevice(kW, kH, draw.target);
    general->SetGeneralPath(true);
    const float c[8] = {shape.x + shape.w * 0.5f, shape.y + shape.h * 0.5f, shape.w, shape.h, shape.u, shape.v, shape.du, shape.dv};
    for (Device* d : {fast.get(), general.get()}) {
        d->Clear(0xFF000000, 1.0f);  // the depths; the pixels start random
        d->SetTexture(&tex);
        d->SetFilter(filter);
        d->SetAlphaBlend(draw.blend);
        d->SetBlend(draw.src, draw.dst);
        d->SetTextureFactor(draw.factor);
        d->SetColorAdd(draw.colorAdd);
        d->SetAlphaTest(draw.alphaTest, draw.ref);
        d->SetZEnable(draw.depth);
        d->SetZFunc(ZFunc::LessEqual);
    }
    uint32_t s = seed ^ 0x5A5A5A5Au;
    for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(Next(s) >> 24);
    general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
    static const float quad[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
    for (int pass = 0; pass < 2; ++pass)
        for (Device* d : {fast.get(), general.get()}) {
            d->SetVertexShaderConstantF(0, c, 2);
            d->DrawSpriteFan(quad, 4);
        }
    return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes();
}

std::string FormatName(Fmt f) {
    switch (f) {
    case Fmt::R5G6B5: return "R5G6B5";
    case Fmt::X1R5G5B5: return "X1R5G5B5";
    case Fmt::A1R5G5B5: return "A1R5G5B5";
    case Fmt::A4R4G4B4: return "A4R4G4B4";
    case Fmt::A8R3G3B2: return "A8R3G3B2";
    case Fmt::A8R8G8B8: return "A8R8G8B8";
    case Fmt::X8R8G8B8: return "X8R8G8B8";
    default: return std::to_string(static_cast<int>(f));
    }
}

// Every shape, format and sampler with the plain alpha-blended draw, on both vector widths.
TEST(GfxStretch, EveryShapeFormatAndSamplerMatchesTheGeneralPath) {
    const bool wide = raster::WideVectors();
    for (bool on : {true, false}) {
        raster::SetWideVectors(on);
        SCOPED_TRACE(raster::WideVectors() ? "256-bit lanes" : "128-bit lanes");
        uint32_t seed = 1;
        for (Fmt format : kFormats)
            for (Filter filter : {Filter::Point, Filter::Linear})
                for (const Shape& shape : kShapes)
                    EXPECT_TRUE(SameAsGeneralPath(format, filter, shape, kDraws[0], seed++))
                        << FormatName(format) << (filter == Filter::Linear ? " bilinear, " : " point, ") << shape.name;
    }
    raster::SetWideVectors(wide);
}

// Every draw state over a few of the shapes, for every format and sampler.
TEST(GfxStretch, EveryDrawStateMatchesTheGeneralPath) {
    const Shape* shapes[] = {&kShapes[1], &kShapes[4], &kShapes[8], &kShapes[11]};
    const bool wide = raster::WideVectors();
    for (bool on : {true, false}) {
        raster::SetWideVectors(on);
        SCOPED_TRACE(raster::WideVectors() ? "256-bit lanes" : "128-bit lanes");
        uint32_t seed = 5000;
        for (const Draw& draw : kDraws)
            for (Fmt format : kFormats)
                for (Filter filter : {Filter::Point, Filter::Linear})
                    for (const Shape* shape : shapes)
                        EXPECT_TRUE(SameAsGeneralPath(format, filter, *shape, draw, seed++))
                            << draw.name << ", " << FormatName(format) << (filter == Filter::Linear ? " bilinear, " : " point, ")
                            << shape->name;
    }
    raster::SetWideVectors(wide);
}

// A picture fading in over every alpha of the factor, with the alpha test off, at its default
// and at the fade's own alpha (which refuses every opaque pixel).
TEST(GfxStretch, FadesOfEveryAlphaMatchTheGeneralPath) {
    const Shape* shapes[] = {&kShapes[0], &kShapes[1], &kShapes[2], &kShapes[11]};
    ForEachVectorWidth([&] {
        uint32_t seed = 9000;
        for (uint32_t alpha = 0; alpha < 256; ++alpha)
            for (int test = 0; test < 3; ++test) {
                const uint8_t ref = test == 2 ? static_cast<uint8_t>(alpha) : 0;
                const Draw draw{"faded", Fmt::R5G6B5, true, B::SrcAlpha, B::InvSrcAlpha, alpha << 24 | 0xFFFFFFu, false, test != 0, ref, false};
                const Shape& shape = *shapes[(alpha + test) % 4];
                EXPECT_TRUE(SameAsGeneralPath(Fmt::A8R8G8B8, Filter::Linear, shape, draw, seed++, FillMostlyOpaque))
                    << "alpha " << alpha << ", test " << test << ", " << shape.name;
                EXPECT_TRUE(SameAsGeneralPath(Fmt::A4R4G4B4, alpha % 2 ? Filter::Linear : Filter::Point, shape, draw, seed++,
                                              FillMostlyOpaque))
                    << "4-bit alpha " << alpha << ", test " << test << ", " << shape.name;
            }
    });
}

}  // namespace

namespace {

// Lines of text scaled down from one tall page: each line reads a few rows of the page through
// the same column taps, its outline passes the same rows again one pixel aside, and later lines
// read rows kept for others, rows beside them and rows overlapping them; a draw of the whole
// page is too tall to keep. After the page changes, the lines show its new texels.
TEST(GfxStretch, ScaledLinesOfATallPageMatchTheGeneralPath) {
    ForEachVectorWidth([&] {
        for (Filter filter : {Filter::Linear, Filter::Point}) {
            Texture page(128, 512, Fmt::A4R4G4B4);
            FillPicture(page, 31);
            auto fast = PixelDevice(kW + 60, kH, Fmt::R5G6B5), general = PixelDevice(kW + 60, kH, Fmt::R5G6B5);
            general->SetGeneralPath(true);
            uint32_t s = 99;
            for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(Next(s) >> 24);
            general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
            for (Device* d : {fast.get(), general.get()}) {
                d->SetTexture(&page);
                d->SetFilter(filter);
            }
            // A line of `rows` page rows from `row` on, drawn at 0.8 with its top left at (x, y).
            auto line = [&](int row, int rows, int x, int y, uint32_t colour) {
                const float w = 128 * 0.8f, h = static_cast<float>(rows) * 0.8f;
                const float fx = static_cast<float>(x) - 0.5f, fy = static_cast<float>(y) - 0.5f;
                const float v0 = static_cast<float>(row) / 512, v1 = static_cast<float>(row + rows) / 512;
                const RhwVertex q[4] = {{fx, fy, 0, 1, 0, v0}, {fx + w, fy, 0, 1, 1, v0}, {fx + w, fy + h, 0, 1, 1, v1}, {fx, fy + h, 0, 1, 0, v1}};
                for (Device* d : {fast.get(), general.get()}) d->DrawRhwFan(q, 4, colour);
            };
            auto outlined = [&](int row, int rows, int x, int y) {
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy) line(row, rows, x + dx, y + dy, 0xFF000000);
                line(row, rows, x, y, 0xFF9CDBFF);
            };
            const struct {
                int row, rows;
            } lines[] = {{0, 16}, {100, 16}, {8, 16}, {0, 16}, {200, 30}, {90, 40}, {0, 512}, {0, 16}, {500, 12}, {480, 24}, {60, 12}};
            int y = 2;
            for (const auto& l : lines) {
                outlined(l.row, l.rows, 3 + (y % 5), y);
                y = (y + 11) % (kH - 20);
            }
            EXPECT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes()) << "first page";
            FillPicture(page, 32);
            for (const auto& l : lines) outlined(l.row, l.rows, 7, 30);
            EXPECT_EQ(fast->BackBuffer()->Bytes(), general->BackBuffer()->Bytes()) << "changed page";
        }
    });
}

// A band stretched across the screen from a picture of many rows, faded, frame after frame:
// its filtered rows are kept from one frame to the next, and each frame matches the general
// path; after the picture changes, the band shows its new texels.
TEST(GfxStretch, AWideBandOfATallPictureDrawnEveryFrameMatchesTheGeneralPath) {
    constexpr int kBandW = 1000, kBandH = 140;
    ForEachVectorWidth([&] {
        for (Filter filter : {Filter::Linear, Filter::Point})
            for (int rows : {96, 128}) {
                SCOPED_TRACE(std::to_string(rows) + (filter == Filter::Linear ? " rows, bilinear" : " rows, point"));
                Texture picture(96, rows, Fmt::A4R4G4B4);
                FillPicture(picture, 41);
                auto fast = PixelDevice(kBandW, kBandH, Fmt::R5G6B5), general = PixelDevice(kBandW, kBandH, Fmt::R5G6B5);
                general->SetGeneralPath(true);
                uint32_t s = 7;
                for (auto& b : fast->BackBuffer()->Bytes()) b = static_cast<uint8_t>(Next(s) >> 24);
                general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
                for (Device* d : {fast.get(), general.get()}) {
                    d->SetTexture(&picture);
                    d->SetFilter(filter);
                }
                auto frame = [&](uint32_t colour) {
                    const RhwVertex q[4] = {{20.5f, 7.5f, 0, 1, 0, 0}, {987.5f, 7.5f, 0, 1, 1, 0}, {987.5f, 133.5f, 0, 1, 1, 1},
                                            {20.5f, 133.5f, 0, 1, 0, 1}};
                    for (Device* d : {fast.get(), general.get()}) d->DrawRhwFan(q, 4, colour);
                    return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes();
                };
                EXPECT_TRUE(frame(0xC8FFFFFF)) << "first frame";
                EXPECT_TRUE(frame(0x96FFFFFF)) << "second frame";
                FillPicture(picture, 42);
                EXPECT_TRUE(frame(0x96FFFFFF)) << "changed picture";
            }
    });
}

// A picture drawn again at the same place and scale after its texels changed shows the new
// texels (the rows filtered for the first drawing are not taken again), and a small sprite of
// one texel value that stops being flat is drawn as it now is.
TEST(GfxStretch, APictureChangedBetweenTwoDrawingsIsDrawnAsItIsNow) {
    struct Case {
        const char* name;
        int w, h;
        Shape shape;
    };
    const Case cases[] = {
        {"a picture shrunk", kTw, kTh, kShapes[4]},
        {"a picture stretched", kTw, kTh, kShapes[2]},
        {"a small sprite", 4, 4, {"small", 30, 20, 6, 6, 0.5f, 0.5f, 1, 1}},
    };
    ForEachVectorWidth([&] {
        for (Fmt format : {Fmt::A4R4G4B4, Fmt::A8R8G8B8, Fmt::R5G6B5})
            for (Filter filter : {Filter::Point, Filter::Linear})
                for (const Case& k : cases) {
                    SCOPED_TRACE(std::string(k.name) + ", " + FormatName(format));
                    Texture tex(k.w, k.h, format);
                    auto fast = PixelDevice(kW, kH, Fmt::R5G6B5), general = PixelDevice(kW, kH, Fmt::R5G6B5);
                    general->SetGeneralPath(true);
                    const Shape& s = k.shape;
                    const float c[8] = {s.x + s.w * 0.5f, s.y + s.h * 0.5f, s.w, s.h, s.u, s.v, s.du, s.dv};
                    static const float quad[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                    auto draw = [&] {
                        for (Device* d : {fast.get(), general.get()}) {
                            d->Clear(0xFF203040, 1.0f);
                            d->SetTexture(&tex);
                            d->SetFilter(filter);
                            d->SetAlphaBlend(true);
                            d->SetBlend(B::SrcAlpha, B::InvSrcAlpha);
                            d->SetTextureFactor(0xFFFFFFFF);
                            d->SetVertexShaderConstantF(0, c, 2);
                            d->DrawSpriteFan(quad, 4);
                        }
                        return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes();
                    };
                    // First one value everywhere (a flat sprite), then random texels, then
                    // the first picture again.
                    const uint32_t flat = format == Fmt::A8R8G8B8 ? 0xC0A06040u : 0xC6A5u;
                    for (int y = 0; y < tex.H(); ++y)
                        for (int x = 0; x < tex.W(); ++x) std::memcpy(tex.Row(y) + static_cast<size_t>(x) * tex.Bpp(), &flat, tex.Bpp());
                    EXPECT_TRUE(draw()) << "flat";
                    const std::vector<uint8_t> flatPicture = fast->BackBuffer()->Bytes();
                    FillPicture(tex, 77);
                    EXPECT_TRUE(draw()) << "changed";
                    EXPECT_NE(fast->BackBuffer()->Bytes(), flatPicture);
                    FillPicture(tex, 78);
                    EXPECT_TRUE(draw()) << "changed again";
                }
    });
}

}  // namespace

namespace {

// The column and row taps of recent rectangles are kept by what they were made from: the
// texture coordinates at both ends, the first place and its span, the first pixel and the
// count, the picture's size and the sampler. Quads that differ from one quad in one of those
// alone, drawn in turn with it, each take taps of their own, and match the general path.
TEST(GfxStretch, QuadsApartInOneTapArgumentTakeTheirOwnTaps) {
    struct Quad {
        const char* name;
        float x0, x1, y0, y1;  // the corners' places
        float u0, u1, v0, v1;  // and texture coordinates
        bool wider;            // from the picture one texel wider
        Filter filter;
        bool smaller = false;  // into a target nine pixels narrower and lower
    };
    // Columns from a quarter of a pixel, rows from the centre of one (counted from row 0).
    const Quad base{"base", 10.25f, 70.25f, 5.5f, 45.5f, 0, 1, 0, 1, false, Filter::Linear};
    auto with = [&](const char* name, auto change) {
        Quad q = base;
        q.name = name;
        change(q);
        return q;
    };
    const Quad others[] = {
        with("the first u", [](Quad& q) { q.u0 = 0.03125f; }),
        with("the last u", [](Quad& q) { q.u1 = 0.96875f; }),
        with("the first v", [](Quad& q) { q.v0 = 0.0625f; }),
        with("the last v", [](Quad& q) { q.v1 = 0.9375f; }),
        with("an eighth of a pixel on", [](Quad& q) { q.x0 += 0.125f, q.x1 += 0.125f; }),
        with("a quarter pixel on", [](Quad& q) { q.x0 += 0.25f, q.x1 += 0.25f, q.y0 += 0.25f, q.y1 += 0.25f; }),
        with("a pixel on", [](Quad& q) { q.x0 += 1, q.x1 += 1, q.y0 += 1, q.y1 += 1; }),
        with("a pixel on from a fifth", [](Quad& q) { q.x0 -= 0.05f, q.x1 -= 0.05f; }),
        with("one pixel wider", [](Quad& q) { q.x1 += 1; }),
        with("one pixel taller", [](Quad& q) { q.y1 += 1; }),
        with("a span a little longer", [](Quad& q) { q.x1 += 0.125f, q.y1 += 0.125f; }),
        with("past the left and top edges", [](Quad& q) { q.x0 -= 40, q.x1 -= 40, q.y0 -= 30, q.y1 -= 30; }),
        with("further past them", [](Quad& q) { q.x0 -= 41, q.x1 -= 41, q.y0 -= 31, q.y1 -= 31; }),
        with("past the right and bottom edges", [](Quad& q) { q.x0 += 90, q.x1 += 90, q.y0 += 70, q.y1 += 70; }),
        with("past the edges of a smaller target", [](Quad& q) { q.x0 += 90, q.x1 += 90, q.y0 += 70, q.y1 += 70, q.smaller = true; }),
        with("a wider picture", [](Quad& q) { q.wider = true; }),
        with("point sampled", [](Quad& q) { q.filter = Filter::Point; }),
    };
    Texture picture(kTw, kTh, Fmt::A8R8G8B8), wider(kTw + 1, kTh, Fmt::A8R8G8B8);
    FillPicture(picture, 51);
    FillPicture(wider, 52);
    // Past the edges, a target of another size cuts the same rows and columns shorter.
    std::unique_ptr<Device> fast[2], general[2];
    uint32_t s = 53;
    for (int i = 0; i < 2; ++i) {
        fast[i] = PixelDevice(kW - 9 * i, kH - 9 * i, Fmt::R5G6B5), general[i] = PixelDevice(kW - 9 * i, kH - 9 * i, Fmt::R5G6B5);
        general[i]->SetGeneralPath(true);
        for (auto& b : fast[i]->BackBuffer()->Bytes()) b = static_cast<uint8_t>(Next(s) >> 24);
        general[i]->BackBuffer()->Bytes() = fast[i]->BackBuffer()->Bytes();
        for (Device* d : {fast[i].get(), general[i].get()}) {
            d->SetAlphaBlend(true);
            d->SetBlend(B::SrcAlpha, B::InvSrcAlpha);
        }
    }
    auto draw = [&](const Quad& q, uint32_t colour) {
        const RhwVertex v[4] = {{q.x0, q.y0, 0, 1, q.u0, q.v0}, {q.x1, q.y0, 0, 1, q.u1, q.v0},
                                {q.x1, q.y1, 0, 1, q.u1, q.v1}, {q.x0, q.y1, 0, 1, q.u0, q.v1}};
        const int i = q.smaller ? 1 : 0;
        for (Device* d : {fast[i].get(), general[i].get()}) {
            d->SetTexture(q.wider ? &wider : &picture);
            d->SetFilter(q.filter);
            d->DrawRhwFan(v, 4, colour);
        }
        return fast[i]->BackBuffer()->Bytes() == general[i]->BackBuffer()->Bytes();
    };
    // With a worker the rows are drawn in bands: each band's rows from the same places.
    for (int workers : {0, 1}) {
        SCOPED_TRACE(workers ? "a worker" : "no workers");
        for (auto& d : fast) d->SetWorkerThreads(workers, 7);
        ForEachVectorWidth([&] {
            uint32_t colour = 0x80FFFFFF;
            for (const Quad& other : others) {
                // The base first, then the other, then both again in turn; past the edges of
                // the smaller target, the same quad past those of the larger after it.
                const Quad& first = other.smaller ? others[&other - others - 1] : base;
                for (int turn = 0; turn < 2; ++turn) {
                    EXPECT_TRUE(draw(other, colour ^ 0x00300000)) << other.name;
                    EXPECT_TRUE(draw(first, colour)) << first.name << " after " << other.name;
                }
                colour = colour * 1664525u + 0x1013904u | 0x40000000u;
            }
        });
    }
}

}  // namespace
