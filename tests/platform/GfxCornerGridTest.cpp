// A small turned quad is drawn with its corners on a grid of 1/256 of a pixel, so that one
// sprite at one turn and scale is the same shape at every whole-pixel place and its sampled
// picture is kept and drawn again. Against the same quad drawn as its two triangles with the
// corners where the caller put them, pixel by pixel, over a table of sprites (sizes, texel
// formats, smooth and noisy art), turns, scales, fades, colours, blends and samplers, each
// pixel stays within what the grid can move:
// - No corner moves by more than 1/512 of a pixel in either axis, so no point of the quad by
//   more than d = sqrt(2) / 512, and no pixel's texture place by more than m = d * k texels,
//   k being the most texels a pixel spans along the quad's sides.
// - Bilinear: each weight (in 1/256) moves by at most 256 m + 1, so each 8-bit channel of the
//   sample by at most S = 2 D (m + 1/256) + 3 (the 3 the lerps' roundings), D being the largest
//   difference of any channel between two texels of the 4 x 4 block around the pixel's texel.
//   Point-sampled: a pixel whose texture place lies further than m from every texel edge takes
//   the same texel, and is the same; any other may take the next texel, S = D.
// - The texture factor's product adds at most 1 and the blend, whose source and factor may both
//   move, gives at most E = 2 (S + 1) + 1 in 8 bits; a target channel of b bits, written by
//   truncation, moves by at most floor(E / 2^(8 - b)) + 1 of its own steps.
// - A pixel whose centre lies within d of the quad's outline may be covered by one path and not
//   the other: it is within the bound or left as it was by one of them. So is any pixel of an
//   alpha-tested draw without blending, whose alpha at the test's edge writes it whole or not.
// - A pixel whose centre lies within d of the diagonal the quad's two triangles share is not
//   compared: each triangle works out that edge from its own end, and a centre on it (a quad
//   centred on a pixel) may be drawn by both triangles or by neither, on either path.
// - Nothing outside the quad's pixels changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxFormat.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

constexpr double kGridMove = 1.4142135623730951 / 512.0;  // d: the most a corner moves
constexpr int kCornerGridRows = 4 * 72 + 8;  // the targets' height, the client's width

enum class CornerGridArt { Glow, Noise };

struct CornerGridSprite {
    const char* name;
    Fmt format;
    int tw, th;
    CornerGridArt art;
    float w, h;  // the quad's sides in pixels
    Filter filter;
};

const CornerGridSprite kCornerGridSprites[] = {
    {"a 16 x 16 glow at its size", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Glow, 16, 16, Filter::Linear},
    {"the glow at half size", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Glow, 8, 8, Filter::Linear},
    {"the glow scaled by 1.7", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Glow, 27.2f, 27.2f, Filter::Linear},
    {"the glow at a third", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Glow, 5.3333333f, 5.3333333f, Filter::Linear},
    {"noisy art at its size", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Noise, 16, 16, Filter::Linear},
    {"noisy art at half size", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Noise, 8, 8, Filter::Linear},
    {"an odd quad of an odd texture", Fmt::A4R4G4B4, 13, 7, CornerGridArt::Noise, 11, 5, Filter::Linear},
    {"a quad of 40 x 40", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Glow, 40, 40, Filter::Linear},
    {"a quad too large for the grid at most turns", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Noise, 50, 30, Filter::Linear},
    {"one-bit alpha", Fmt::A1R5G5B5, 16, 16, CornerGridArt::Noise, 16, 16, Filter::Linear},
    {"32-bit texels", Fmt::A8R8G8B8, 16, 16, CornerGridArt::Glow, 16, 16, Filter::Linear},
    {"point-sampled", Fmt::A4R4G4B4, 16, 16, CornerGridArt::Noise, 24, 24, Filter::Point},
    {"point-sampled at a third", Fmt::A8R8G8B8, 16, 16, CornerGridArt::Glow, 5.3333333f, 5.3333333f, Filter::Point},
};

struct CornerGridState {
    const char* name;
    bool blend;
    B src, dst;
    uint32_t factor;
    bool colorAdd, alphaTest;
};

const CornerGridState kCornerGridStates[] = {
    {"alpha blended, white", true, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true},
    {"half faded and coloured", true, B::SrcAlpha, B::InvSrcAlpha, 0x806B40C0, false, true},
    {"nearly faded out", true, B::SrcAlpha, B::InvSrcAlpha, 0x10FFFFFF, false, true},
    {"additive", true, B::SrcAlpha, B::One, 0xC0FFFFFF, false, true},
    {"light added", true, B::SrcAlpha, B::InvSrcAlpha, 0xFF302010, true, true},
    {"not blended, alpha tested", false, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, true},
    {"not blended, not tested", false, B::SrcAlpha, B::InvSrcAlpha, 0xFFFFFFFF, false, false},
};

// Turns in degrees: small, whole, halves, the quarter turns (which float leaves a hair off the
// axes, so they are turned quads), and beyond half a turn.
const float kCornerGridTurns[] = {0.5f, 1, 3, 17, 33, 45, 60.5f, 90, 137, 180, 200.25f, 271, 333};
// The centres' places within their pixel.
const float kCornerGridFractions[][2] = {{0, 0}, {0.37f, 0.81f}, {0.5f, 0.25f}, {0.13f, 0.66f}};

uint32_t CornerGridArgb(CornerGridArt art, int x, int y, int tw, int th, uint32_t& seed) {
    if (art == CornerGridArt::Noise) return PixelNext(seed);
    // A round glow: alpha falling off from the middle, colours across it.
    const double dx = (x + 0.5) / tw - 0.5, dy = (y + 0.5) / th - 0.5;
    const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 2.0);
    const auto a = static_cast<uint32_t>(std::lround(255.0 * (1.0 - r) * (1.0 - r)));
    const auto red = static_cast<uint32_t>(std::lround(255.0 * (0.5 + dx))), green = static_cast<uint32_t>(std::lround(200.0 * (0.5 + dy)));
    return a << 24 | red << 16 | green << 8 | 0x60u;
}

int CornerGridMirror(int i, int n) {
    const int period = 2 * n;
    int m = i % period;
    if (m < 0) m += period;
    return m < n ? m : period - 1 - m;
}

struct CornerGridQuad {
    RhwVertex v[4];
    double ax, ay, ex, ey, fx, fy;  // corner 0 and the sides to corners 1 and 3
    int x0, y0, x1, y1;             // the pixels it may reach, grown by one
};

CornerGridQuad CornerGridMake(float cx, float cy, float w, float h, float degrees) {
    const float t = degrees * 3.14159265f / 180.0f, c = std::cos(t), s = std::sin(t);
    const float corner[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    CornerGridQuad q{};
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (int i = 0; i < 4; ++i) {
        const float px = corner[i][0] * w, py = corner[i][1] * h;
        q.v[i] = {cx + px * c - py * s, cy + px * s + py * c, 0.5f, 1.0f, uv[i][0], uv[i][1]};
        minx = std::min(minx, q.v[i].x), maxx = std::max(maxx, q.v[i].x);
        miny = std::min(miny, q.v[i].y), maxy = std::max(maxy, q.v[i].y);
    }
    q.ax = q.v[0].x, q.ay = q.v[0].y;
    q.ex = q.v[1].x - q.ax, q.ey = q.v[1].y - q.ay;
    q.fx = q.v[3].x - q.ax, q.fy = q.v[3].y - q.ay;
    q.x0 = static_cast<int>(std::floor(minx)) - 1, q.x1 = static_cast<int>(std::ceil(maxx)) + 1;
    q.y0 = static_cast<int>(std::floor(miny)) - 1, q.y1 = static_cast<int>(std::ceil(maxy)) + 1;
    return q;
}

double CornerGridSegment(double px, double py, const RhwVertex& a, const RhwVertex& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

struct CornerGridTally {
    long differing = 0;  // pixels the two paths drew otherwise
    long checked = 0;
    long onDiagonal = 0;  // of the differing pixels, those on the triangles' shared edge
};

// Every pixel of one quad's reach on the grid path (`grid`) against the two-triangle path
// (`exact`), over the background `under`; the texture's texels as ARGB in `texels`.
void CornerGridCompare(const Surface& grid, const Surface& exact, const std::vector<uint8_t>& under, const CornerGridQuad& q,
                       const CornerGridSprite& sprite, const CornerGridState& state, const std::vector<uint32_t>& texels,
                       CornerGridTally& tally, const std::string& what) {
    const Fmt f = grid.Format();
    const int bpp = grid.Bpp(), pitch = grid.Pitch();
    // The bits of alpha, red, green and blue the target keeps (of the two targets drawn).
    const bool wide = f == Fmt::X8R8G8B8;
    const int bits[4] = {8, wide ? 8 : 5, wide ? 8 : 6, wide ? 8 : 5};
    const double k = std::max(sprite.tw / static_cast<double>(sprite.w), sprite.th / static_cast<double>(sprite.h));
    // A hair more for the float sums and the sides' two triangles meeting off the diagonal.
    const double m = kGridMove * k * 1.01 + 1e-4;
    const double det = q.ex * q.fy - q.ey * q.fx;
    const bool wholeOrNot = state.alphaTest && !state.blend;
    for (int y = std::max(0, q.y0); y <= std::min(grid.H() - 1, q.y1); ++y)
        for (int x = std::max(0, q.x0); x <= std::min(grid.W() - 1, q.x1); ++x) {
            const size_t at = static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * bpp;
            const uint32_t g = DecodePixel(f, grid.Bytes().data() + at), e = DecodePixel(f, exact.Bytes().data() + at);
            const uint32_t was = DecodePixel(f, under.data() + at);
            ++tally.checked;
            if (g == e) continue;
            ++tally.differing;
            constexpr double kNear = kGridMove + 1.0 / 1024;
            if (CornerGridSegment(x, y, q.v[0], q.v[2]) <= kNear) {
                ++tally.onDiagonal;
                continue;
            }
            double nearOutline = 1e9;
            for (int i = 0; i < 4; ++i) nearOutline = std::min(nearOutline, CornerGridSegment(x, y, q.v[i], q.v[(i + 1) % 4]));
            const bool mayBeLeft = wholeOrNot || nearOutline <= kNear;
            if (mayBeLeft && (g == was || e == was)) continue;
            // The pixel's texture place in the quad the caller gave, in texels.
            const double rx = x - q.ax, ry = y - q.ay;
            const double a = (rx * q.fy - ry * q.fx) / det, b = (q.ex * ry - q.ey * rx) / det;
            const double tu = a * sprite.tw, tv = b * sprite.th;
            const double su = sprite.filter == Filter::Linear ? tu - 0.5 : tu, sv = sprite.filter == Filter::Linear ? tv - 0.5 : tv;
            const int iu = static_cast<int>(std::floor(su)), iv = static_cast<int>(std::floor(sv));
            int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
            for (int j = iv - 1; j <= iv + 2; ++j)
                for (int i = iu - 1; i <= iu + 2; ++i) {
                    const uint32_t t = texels[static_cast<size_t>(CornerGridMirror(j, sprite.th)) * sprite.tw +
                                              static_cast<size_t>(CornerGridMirror(i, sprite.tw))];
                    for (int c = 0; c < 4; ++c) {
                        const int v = static_cast<int>((t >> (24 - 8 * c)) & 255);
                        lo[c] = std::min(lo[c], v), hi[c] = std::max(hi[c], v);
                    }
                }
            int D = 0;
            for (int c = 0; c < 4; ++c) D = std::max(D, hi[c] - lo[c]);
            double S;
            if (sprite.filter == Filter::Linear) {
                S = 2.0 * D * (m + 1.0 / 256) + 3;
            } else {
                const double du = std::min(su - std::floor(su), std::ceil(su) - su), dv = std::min(sv - std::floor(sv), std::ceil(sv) - sv);
                S = std::min(du, dv) > m ? 0.0 : D;
            }
            const double E = S == 0.0 ? 0.0 : 2.0 * (S + 1) + 1;
            // Alpha, red, green, blue in the target's own steps (the pixels decode by bit
            // replication, so the top bits are the stored value).
            for (int c = 1; c < 4; ++c) {
                const int shift = 24 - 8 * c, drop = 8 - bits[c];
                const int gv = static_cast<int>((g >> shift) & 255) >> drop, ev = static_cast<int>((e >> shift) & 255) >> drop;
                const int bound = E == 0.0 ? 0 : static_cast<int>(std::floor(E / (1 << drop))) + 1;
                EXPECT_LE(std::abs(gv - ev), bound) << what << ": pixel (" << x << ", " << y << ") channel " << c << ", D " << D
                                                    << ", grid " << std::hex << g << " against " << e << " over " << was;
            }
        }
}

void CornerGridSetUp(Device& d, const Texture& tex, const CornerGridSprite& sprite, const CornerGridState& s) {
    d.SetTexture(&tex);
    d.SetFilter(sprite.filter);
    d.SetAlphaBlend(s.blend);
    d.SetBlend(s.src, s.dst);
    d.SetTextureFactor(s.factor);
    d.SetColorAdd(s.colorAdd);
    d.SetAlphaTest(s.alphaTest, 0);
}

TEST(GfxCornerGrid, TurnedQuadsOnTheGridStayWithinWhatTheGridMovesOfTheirTwoTrianglesAsGiven) {
    constexpr int kCell = 72;  // one quad a cell, so that no two quads meet: four rows of 14
    CornerGridTally tally;
    for (const Fmt target : {Fmt::R5G6B5, Fmt::X8R8G8B8}) {
        uint32_t seed = 41;
        for (const CornerGridSprite& sprite : kCornerGridSprites) {
            Texture tex(sprite.tw, sprite.th, sprite.format);
            std::vector<uint32_t> texels;
            for (int y = 0; y < sprite.th; ++y)
                for (int x = 0; x < sprite.tw; ++x) {
                    uint8_t* p = tex.Row(y) + static_cast<size_t>(x) * tex.Bpp();
                    EncodePixel(sprite.format, CornerGridArgb(sprite.art, x, y, sprite.tw, sprite.th, seed), p);
                    texels.push_back(DecodePixel(sprite.format, p));
                }
            for (const CornerGridState& state : kCornerGridStates) {
                auto grid = PixelDevice(1024, kCornerGridRows, target), exact = PixelDevice(1024, kCornerGridRows, target);
                for (auto& b : grid->BackBuffer()->Bytes()) b = static_cast<uint8_t>(PixelNext(seed) >> 24);
                exact->BackBuffer()->Bytes() = grid->BackBuffer()->Bytes();
                const std::vector<uint8_t> under = grid->BackBuffer()->Bytes();
                CornerGridSetUp(*grid, tex, sprite, state);
                CornerGridSetUp(*exact, tex, sprite, state);
                std::vector<CornerGridQuad> quads;
                int cell = 0;
                for (const float turn : kCornerGridTurns)
                    for (const auto& fraction : kCornerGridFractions) {
                        const int cx = 36 + (cell % 14) * kCell, cy = 36 + (cell / 14) * kCell;
                        ++cell;
                        const CornerGridQuad q = CornerGridMake(static_cast<float>(cx) + fraction[0], static_cast<float>(cy) + fraction[1],
                                                                sprite.w, sprite.h, turn);
                        grid->DrawRhwFan(q.v, 4);
                        const RhwVertex first[3] = {q.v[0], q.v[1], q.v[2]}, second[3] = {q.v[0], q.v[2], q.v[3]};
                        exact->DrawRhwFan(first, 3);
                        exact->DrawRhwFan(second, 3);
                        quads.push_back(q);
                    }
                grid->Flush();
                exact->Flush();
                const std::string what = std::string(sprite.name) + ", " + state.name + (target == Fmt::R5G6B5 ? ", 16-bit" : ", 32-bit");
                // Outside the quads' reach nothing changed on either path.
                std::vector<uint8_t> reached(under.size(), 0);
                const int bpp = grid->BackBuffer()->Bpp(), pitch = grid->BackBuffer()->Pitch();
                for (const CornerGridQuad& q : quads)
                    for (int y = std::max(0, q.y0); y <= std::min(kCornerGridRows - 1, q.y1); ++y)
                        std::fill_n(reached.begin() + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(std::max(0, q.x0)) * bpp,
                                    static_cast<ptrdiff_t>(std::min(1023, q.x1) - std::max(0, q.x0) + 1) * bpp, 1);
                size_t strays = 0;
                for (size_t i = 0; i < under.size(); ++i)
                    if (!reached[i] && (grid->BackBuffer()->Bytes()[i] != under[i] || exact->BackBuffer()->Bytes()[i] != under[i])) ++strays;
                EXPECT_EQ(strays, 0u) << what;
                for (const CornerGridQuad& q : quads)
                    CornerGridCompare(*grid->BackBuffer(), *exact->BackBuffer(), under, q, sprite, state, texels, tally, what);
            }
        }
    }
    // The grid is what the four-corner path drew: some pixels differ from the corners as given.
    EXPECT_GT(tally.differing, 0) << "of " << tally.checked;
    // Few of them on the diagonal, which is left uncompared.
    EXPECT_LT(tally.onDiagonal * 100, tally.differing) << tally.onDiagonal << " of " << tally.differing;
}

}  // namespace
