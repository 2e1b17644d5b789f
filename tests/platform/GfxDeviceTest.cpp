// The software display device: formats, the pixel pipeline and the fill rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

// Encoding drops the low bits and decoding repeats the kept ones, so 0x8F123456 in A4R4G4B4 keeps
// the nibbles 8, 1, 3, 5 and comes back as 0x88113355. One-bit alpha is the top bit of the eight:
// 0x7F gives 0, 0x80 gives 0xFF. Formats without alpha read back opaque, whatever alpha went in.
TEST(GfxFormat, RoundTripsAndWidening) {
    struct Case {
        Fmt fmt;
        uint32_t in, out;
    } cases[] = {
        {Fmt::R5G6B5, 0xFFFFFFFF, 0xFFFFFFFF},   {Fmt::R5G6B5, 0xFF080408, 0xFF080408},
        {Fmt::A1R5G5B5, 0x7FFF0000, 0x00FF0000}, {Fmt::A1R5G5B5, 0x80FF0000, 0xFFFF0000},
        {Fmt::X1R5G5B5, 0x00FF0000, 0xFFFF0000}, {Fmt::A4R4G4B4, 0x8F123456, 0x88113355},
        {Fmt::A8R8G8B8, 0x12345678, 0x12345678}, {Fmt::X8R8G8B8, 0x12345678, 0xFF345678},
        {Fmt::R8G8B8, 0x00345678, 0xFF345678},
    };
    for (const auto& c : cases) {
        // Four bytes hold the widest format in the table; the narrower ones fill only the front.
        uint8_t px[4] = {};
        EncodePixel(c.fmt, c.in, px);
        EXPECT_EQ(DecodePixel(c.fmt, px), c.out) << static_cast<int>(c.fmt);
    }
    EXPECT_EQ(BytesPerPixel(Fmt::R8G8B8), 3);
    // A block-compressed format has no size for a single pixel, hence 0.
    EXPECT_EQ(BytesPerPixel(Fmt::DXT1), 0);
    EXPECT_TRUE(IsCompressed(Fmt::DXT5));
}

// Three 2-byte pixels take 6 bytes, which the pitch rounds up to 8, so code that walks the bytes
// must step by Pitch() and not by width times pixel size.
TEST(GfxSurface, RowsArePaddedToThePitch) {
    Surface s(3, 2, Fmt::R5G6B5);
    EXPECT_EQ(s.Pitch(), 8);
    s.SetArgb(2, 1, 0xFFFFFFFF);
    uint16_t v;
    std::memcpy(&v, s.Row(1) + 4, 2);
    EXPECT_EQ(v, 0xFFFF);
    // Column 3 falls on row 0's padding: there are bytes there, but it is outside the width and
    // reads as 0.
    EXPECT_EQ(s.GetArgb(3, 0), 0u);
    s.SetArgb(-1, 0, 0xFFFFFFFF);  // outside: ignored
}

// Draws the whole texture over the rectangle at (x, y), in pixels. Constants 0 and 1 carry centre
// and size, then the centre and size of the texture span; the fan itself is a unit square around
// the origin at depth 1. Other constants and states stay as the caller set them.
void Quad(Device& d, float x, float y, float w, float h) {
    const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    static const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
    d.DrawSpriteFan(q, 4);
}

struct BlendCase {
    const char* name;
    BlendFactor src, dst;
    // The factor multiplies the texel before the blend with the background.
    uint32_t texel, background, factor;
    uint32_t want;  // target pixel read back as ARGB (X8R8G8B8 target)
};

// Neither alpha blending nor the alpha test is switched on here, so the wanted values rest on the
// state a PixelDevice starts with.
TEST(GfxDevice, BlendModes) {
    // In "alpha", 0x80 is 128 of 255: red becomes 128 (0x80) and the blue behind keeps 127 (0x7F).
    // In "add", 0x80 + 0x90 passes 255 and stops at 0xFF. The last case would turn white under
    // One/One if its texel were not dropped for its zero alpha.
    const BlendCase cases[] = {
        {"alpha", BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, 0x80FF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFF80007F},
        {"additive alpha", BlendFactor::SrcAlpha, BlendFactor::One, 0x80FF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFF8000FF},
        {"multiply", BlendFactor::Zero, BlendFactor::SrcColor, 0xFF808080, 0xFFFFFF00, 0xFFFFFFFF, 0xFF808000},
        {"darken", BlendFactor::Zero, BlendFactor::InvSrcColor, 0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF00FFFF},
        {"add", BlendFactor::One, BlendFactor::One, 0xFF808080, 0xFF909090, 0xFFFFFFFF, 0xFFFFFFFF},
        {"factor modulates", BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, 0xFFFFFFFF, 0xFF000000, 0xFF00FF00,
         0xFF00FF00},
        {"zero alpha is discarded", BlendFactor::One, BlendFactor::One, 0x00FFFFFF, 0xFF101010, 0xFFFFFFFF,
         0xFF101010},
    };
    for (const auto& c : cases) {
        // A new device for each case keeps blend and factor from carrying over to the next.
        auto d = PixelDevice(4, 4, Fmt::X8R8G8B8);
        Texture t(1, 1, Fmt::A8R8G8B8);
        t.SetArgb(0, 0, c.texel);
        d->Clear(c.background, 1.0f);
        d->SetTexture(&t);
        d->SetBlend(c.src, c.dst);
        d->SetTextureFactor(c.factor);
        // Covers pixels 1 and 2 each way, so pixel (0, 0) must still show the clear colour.
        Quad(*d, 1, 1, 2, 2);
        EXPECT_EQ(d->BackBuffer()->GetArgb(1, 1), c.want) << c.name;
        EXPECT_EQ(d->BackBuffer()->GetArgb(0, 0), c.background | 0xFF000000u) << c.name;
    }
}

// Red is 0x40 + 0x30 = 0x70 while green and blue keep 0x40; multiplying by the factor would leave
// about 0x0C of red and nothing else.
TEST(GfxDevice, ColourAddAddsTheFactor) {
    auto d = PixelDevice(2, 2, Fmt::X8R8G8B8);
    Texture t(1, 1, Fmt::A8R8G8B8);
    t.SetArgb(0, 0, 0xFF404040);
    d->Clear(0, 1.0f);
    d->SetTexture(&t);
    d->SetColorAdd(true);
    d->SetTextureFactor(0xFF300000);
    Quad(*d, 0, 0, 2, 2);
    EXPECT_EQ(d->BackBuffer()->GetArgb(0, 0), 0xFF704040u);
}

TEST(GfxDevice, SharedEdgesOfAFanAreDrawnOnce) {
    // A rotated half-transparent quad over black: every covered pixel gets one blend.
    auto d = PixelDevice(32, 32, Fmt::X8R8G8B8);
    Texture t(1, 1, Fmt::A8R8G8B8);
    t.SetArgb(0, 0, 0x80FFFFFF);
    d->Clear(0, 1.0f);
    d->SetTexture(&t);
    // The rotation goes to constants 4 to 7, which Quad leaves alone. It turns the square about
    // its own centre (16, 16), where the corners reach about 11 pixels out and stay inside the 32
    // x 32 target.
    const Mat4 rot = Transpose(RotationZ(0.5f));
    d->SetVertexShaderConstantF(4, &rot.m[0][0], 4);
    Quad(*d, 8, 8, 16, 16);
    int covered = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint32_t p = d->BackBuffer()->GetArgb(x, y) & 0xFFFFFF;
            if (p == 0) continue;
            ++covered;
            // One blend of half-transparent white over black gives 0x80; a pixel drawn by both
            // triangles would be near 0xC0.
            EXPECT_EQ(p, 0x808080u) << x << "," << y;
        }
    // Turning keeps the area of 16 x 16 = 256; the tolerance is for pixels along the slanted rim.
    EXPECT_NEAR(covered, 256, 20);
}

// The mask stores depth 0 in pixels 0 and 1, and the content, also at depth 0, then passes EQUAL
// only there. The test is exact, so both must be drawn at the very same depth.
TEST(GfxDevice, DepthMaskClipsContent) {
    auto d = PixelDevice(4, 1, Fmt::X8R8G8B8);
    Texture t(1, 1, Fmt::A8R8G8B8);
    t.SetArgb(0, 0, 0xFFFFFFFF);
    d->Clear(0, 1.0f);
    d->SetTexture(&t);
    d->SetZEnable(true);
    d->SetZFunc(ZFunc::Always);
    static const float mask[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
    const float c[8] = {1, 0.5f, 2, 1, 0.5f, 0.5f, 1, 1};  // pixels 0..1 at depth 0
    d->SetVertexShaderConstantF(0, c, 2);
    d->SetTextureFactor(0xFF000000);
    d->DrawSpriteFan(mask, 4);
    d->SetZFunc(ZFunc::Equal);
    d->SetTextureFactor(0xFFFFFFFF);
    static const float content[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
    // Centre 2 and width 4 span all four pixels, so only the depth test can keep the content out
    // of pixels 2 and 3, which still hold the cleared 1.0.
    const float c2[8] = {2, 0.5f, 4, 1, 0.5f, 0.5f, 1, 1};
    d->SetVertexShaderConstantF(0, c2, 2);
    d->DrawSpriteFan(content, 4);
    EXPECT_EQ(d->BackBuffer()->GetArgb(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBuffer()->GetArgb(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBuffer()->GetArgb(2, 0), 0xFF000000u);
}

TEST(GfxDevice, FormatsCanBeWithdrawnAndCoopScripted) {
    Device d(8, 8, true);
    EXPECT_TRUE(d.CheckFormat(Fmt::A8R8G8B8));
    d.SetFormatSupported(Fmt::A8R8G8B8, false);
    EXPECT_FALSE(d.CheckFormat(Fmt::A8R8G8B8));
    EXPECT_FALSE(d.CheckFormat(Fmt::Unknown));
    // Scripted results are handed out one a call, in order; once they run out the answer is kOk
    // again.
    d.ScriptCooperativeLevel({kErrDeviceLost, kErrDeviceNotReset});
    EXPECT_EQ(d.TestCooperativeLevel(), kErrDeviceLost);
    EXPECT_EQ(d.TestCooperativeLevel(), kErrDeviceNotReset);
    EXPECT_EQ(d.TestCooperativeLevel(), kOk);
    // A zero width is refused, and the device can still be reset to a valid size afterwards.
    EXPECT_EQ(d.Reset(0, 8, true), kErrInvalidCall);
    EXPECT_EQ(d.Reset(16, 8, false), kOk);
    EXPECT_EQ(d.BackBuffer()->W(), 16);
    EXPECT_FALSE(d.Windowed());
}

}  // namespace

namespace {

TEST(GfxDeviceEdges, FarOffAndNonFiniteGeometryDrawsNothing) {
    auto d = PixelDevice(8, 8, plat::gfx::Fmt::X8R8G8B8);
    plat::gfx::Texture t(1, 1, plat::gfx::Fmt::A8R8G8B8);
    t.SetArgb(0, 0, 0xFFFFFFFF);
    d->Clear(0, 1.0f);
    d->SetTexture(&t);
    struct Case {
        float x, y, w, h;
    } cases[] = {{1e30f, 0, 4, 4}, {-1e30f, 0, 4, 4}, {0, 0, std::nanf(""), 4}, {0, 0, INFINITY, 4}, {20, 20, 4, 4}};
    // All the quads go to one target that is read once afterwards, so a single stray pixel from
    // any of them fails the test. NaN and infinity also reach the centre, since Quad works it out
    // from the size.
    for (const auto& c : cases) Quad(*d, c.x, c.y, c.w, c.h);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(d->BackBuffer()->GetArgb(x, y), 0xFF000000u) << x << "," << y;
    // A huge quad that covers the target fills all of it.
    Quad(*d, -1e6f, -1e6f, 2e6f, 2e6f);
    EXPECT_EQ(d->BackBuffer()->GetArgb(7, 7), 0xFFFFFFFFu);
}

}  // namespace

namespace {

// The row fast paths give what the per-pixel path gives (a depth test that always passes
// sends the same draw through the per-pixel path).
TEST(GfxDeviceEdges, FastRowsMatchThePerPixelPath) {
    for (plat::gfx::Fmt fmt : {plat::gfx::Fmt::A4R4G4B4, plat::gfx::Fmt::A1R5G5B5, plat::gfx::Fmt::R5G6B5}) {
        plat::gfx::Texture t(64, 4, fmt);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 64; ++x) {
                // Unsigned multiplication wraps, giving a fixed but scattered pattern, so texels
                // differ in alpha as well as colour in the formats that have it.
                const uint16_t v = static_cast<uint16_t>((x * 2654435761u + y * 40503u) >> 7);
                std::memcpy(t.Row(y) + 2 * x, &v, 2);
            }
        auto fast = PixelDevice(64, 4);
        auto slow = PixelDevice(64, 4);
        for (auto* d : {fast.get(), slow.get()}) {
            d->Clear(0xFF3366CC, 1.0f);
            d->SetTexture(&t);
        }
        slow->SetZEnable(true);  // depth on takes the per-pixel path
        slow->SetZFunc(plat::gfx::ZFunc::Always);
        Quad(*fast, 0, 0, 64, 4);
        Quad(*slow, 0, 0, 64, 4);
        EXPECT_EQ(fast->BackBuffer()->Bytes(), slow->BackBuffer()->Bytes()) << static_cast<int>(fmt);
    }
}

}  // namespace

namespace {

// Pre-transformed quads at the edges of the target: one that reaches a sample point draws it,
// one that stops at the edge or lies beyond it draws nothing, and every draw is counted. The
// bounds are those of the current target, which may be larger than the back buffer.
TEST(GfxDeviceEdges, QuadsAtTheTargetEdgesAndOffIt) {
    using namespace plat::gfx;
    // Corners are given directly in target pixels, in order round the rectangle, without the
    // sprite constants.
    auto rhwQuad = [](Device& d, float x0, float y0, float x1, float y1) {
        const RhwVertex v[4] = {{x0, y0, 0, 1, 0, 0}, {x1, y0, 0, 1, 1, 0}, {x1, y1, 0, 1, 1, 1}, {x0, y1, 0, 1, 0, 1}};
        d.DrawRhwFan(v, 4, 0xFFFFFFFF);
    };
    // A pixel is sampled at its whole-number position, with left and top edges counted in and
    // right and bottom edges left out. A right edge at 0.25 therefore takes pixel 0 and one at 0
    // does not; a left edge at 7 takes pixel 7 and one at 7.5 does not.
    struct Case {
        float x0, y0, x1, y1;
        int px, py;  // the pixel to read back
        bool covered;
    } cases[] = {
        {-4, 2, 0, 4, 0, 2, false},     {-4, 2, 0.25f, 4, 0, 2, true},   // left edge
        {8, 2, 12, 4, 7, 2, false},     {7, 2, 12, 4, 7, 2, true},       // right edge
        {2, -4, 4, 0, 2, 0, false},     {2, -4, 4, 0.5f, 2, 0, true},    // top edge
        {2, 8, 4, 12, 2, 7, false},     {2, 7, 4, 12, 2, 7, true},       // bottom edge
        {-9, -9, -1, -1, 0, 0, false},  {7.5f, 7.5f, 30, 30, 7, 7, false},
    };
    Texture t(1, 1, Fmt::A8R8G8B8);
    t.SetArgb(0, 0, 0xFFFFFFFF);
    for (const Case& c : cases) {
        auto d = PixelDevice(8, 8, Fmt::X8R8G8B8);
        d->Clear(0, 1.0f);
        d->SetTexture(&t);
        const uint64_t before = d->DrawCount();
        rhwQuad(*d, c.x0, c.y0, c.x1, c.y1);
        // The count goes up even when the quad covers no pixel.
        EXPECT_EQ(d->DrawCount(), before + 1);
        EXPECT_EQ(d->BackBuffer()->GetArgb(c.px, c.py), c.covered ? 0xFFFFFFFFu : 0xFF000000u)
            << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
    // Beyond the 8 x 8 back buffer but inside a 16 x 16 target.
    auto d = PixelDevice(8, 8, Fmt::X8R8G8B8);
    Surface big(16, 16, Fmt::X8R8G8B8);
    big.Fill(0xFF000000);
    d->SetTexture(&t);
    d->SetRenderTarget(&big);
    rhwQuad(*d, 10, 10, 12, 12);
    // The surface is destroyed before the device, being declared after it, so it is taken off as
    // target first.
    d->SetRenderTarget(nullptr);
    // Pixel 11 is the last one inside 10 to 12; clipping to the 8 x 8 back buffer would leave it
    // black.
    EXPECT_EQ(big.GetArgb(11, 11), 0xFFFFFFFFu);
}

}  // namespace
