// The base draw into the device's back buffer, the minimap forms and the render target.
#include <gtest/gtest.h>

#include <vector>

#include "ObjectFixture.h"
#include "media/DisplayTestDevice.h"
#include "media/device/jDib16.h"
#include "objects/jObject.h"
#include "objects/jObject_Object.h"
#include "platform/GfxSurface.h"
#include "world/MapDrawInputs.h"
#include "world/jRenderTarget.h"

namespace {
using objfix::LayerFrame;

// 4 x 2 image in A1R5G5B5: red, green, blue, transparent / white, black, yellow, cyan.
const std::vector<uint16_t> kPixels = {0xFC00, 0x83E0, 0x801F, 0x7C1F, 0xFFFF, 0x8000, 0xFFE0, 0x83FF};
// The same colours in the R5G6B5 back buffer; the background is black.
constexpr uint16_t R = 0xF800, G = 0x07E0, B = 0x001F, Wt = 0xFFFF, K = 0x0000, Y = 0xFFE0, C = 0x07FF;

// A back buffer position and the R5G6B5 value expected there.
struct Probe {
    int x, y;
    uint16_t want;
};

// Frame 0 of the sprite is the eight-colour image and frame 1 a 2 x 2 green one; the plain motion
// shows frame 0. The fixture owns both, and the objects under test hold raw pointers to them, so
// an object must not outlive its test body.
class ObjectDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        sprite = objfix::MakeSprite({fixture::Image16(1, 4, 2, kPixels), objfix::Solid16(2, 2, 0x83E0)}, true);
        ASSERT_NE(sprite->GetFrame(0), nullptr);
        // Without a texture the draws could not leave the colours the probes look for, so setup
        // stops here instead.
        ASSERT_TRUE(sprite->GetFrame(0)->m_pImage && sprite->GetFrame(0)->m_pImage->m_pTexture);
        m_device->SetTextureFilter(1);
        // The cleared value equals K, so a probe for K cannot tell an untouched pixel from one
        // drawn black. Where that matters, the tests probe a coloured pixel or count draws.
        m_device->Clear(0, 1.0f);
    }
    // Sprite and motion are attached before the action is chosen, since the action is looked up in
    // the motion.
    void Place(jObject& o, jMotion* m, double x, double y) {
        o.SetSprite(sprite.get());
        o.m_pMotion = m;
        o.SetAction(0);
        o.SetPos(x, y);
    }
    void Expect(const std::vector<Probe>& probes, const char* what) {
        for (const Probe& p : probes) EXPECT_EQ(Px(p.x, p.y), p.want) << what << " at (" << p.x << ", " << p.y << ")";
    }
    // The device's running total; tests compare it before and after a call to see whether anything
    // was submitted, even off the screen.
    uint64_t Draws() { return m_device->GetDevice()->DrawCount(); }

    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> plain = objfix::MakeMotion({{"a", {LayerFrame(1, 0)}}});
    // With its corner at (0, 0) the view adds no shift, so a position is also the draw point.
    const RECT view{0, 0, 800, 600};
};

// The 4 x 2 image centred on (20, 10) covers columns 18 to 21 and rows 9 and 10. The transparent
// pixel at (21, 9) leaves the background, and the last four probes lie just outside the edges.
TEST_F(ObjectDraw, DrawsTheFrameCentredOnTheDrawPoint) {
    jObject o;
    Place(o, plain.get(), 20, 10);
    o.Draw(view, 0);
    Expect({{18, 9, R}, {19, 9, G}, {20, 9, B}, {21, 9, K}, {18, 10, Wt}, {20, 10, Y}, {21, 10, C},
            {17, 9, K}, {22, 9, K}, {18, 8, K}, {18, 11, K}},
           "plain");
}

// The draw point is the position less the view corner plus the frame offset: 120 - 100 + 5 = 25
// and 60 - 50 + 3 = 13. The image then starts 2 left and 1 up, at (23, 12).
TEST_F(ObjectDraw, ViewAndFrameOffsetMoveTheDrawPoint) {
    auto shifted = objfix::MakeMotion({{"a", {LayerFrame(1, 0, 5, 3)}}});
    jObject o;
    Place(o, shifted.get(), 120, 60);
    o.Draw(RECT{100, 50, 900, 650}, 0);  // draw point (25, 13)
    Expect({{23, 12, R}, {26, 13, C}, {22, 12, K}}, "shifted");
}

// The image keeps its place and its columns swap, so the transparent pixel moves from column 21 to
// column 18.
TEST_F(ObjectDraw, FacingLeftMirrors) {
    jObject o;
    Place(o, plain.get(), 20, 10);
    o.SetDirection(-1);
    o.Draw(view, 0);
    Expect({{18, 9, K}, {19, 9, B}, {20, 9, G}, {21, 9, R}, {18, 10, C}, {21, 10, Wt}}, "mirrored");
}

// Each image pixel becomes a 2 x 2 block: red fills columns 16 and 17 of rows 8 and 9, green
// starts at 18 and blue at 20.
TEST_F(ObjectDraw, ScaleGrowsAboutTheDrawPoint) {
    jObject o;
    Place(o, plain.get(), 20, 10);
    o.SetScale(2.0f);
    o.Draw(view, 0);  // 8 x 4 from (16, 8)
    Expect({{16, 8, R}, {17, 9, R}, {18, 8, G}, {20, 9, B}, {16, 10, Wt}, {23, 11, C}, {15, 8, K}, {24, 8, K},
            {16, 12, K}},
           "scaled");
}

TEST_F(ObjectDraw, ColourIsTheObjectsNotTheArgument) {
    jObject o;
    Place(o, plain.get(), 20, 10);
    // Pure green lets through only the green channel: white turns green and red turns black. Had
    // the white argument been used, (18, 10) would stay white.
    o.m_dwColor = 0xFF00FF00;
    o.Draw(view, 0xFFFFFFFF);
    Expect({{19, 9, G}, {18, 10, G}, {18, 9, K}}, "colour");
}

// A half turn reverses both rows and columns, so the lower right cyan lands at the upper left.
// This differs from the mirrored draw, which keeps the rows.
TEST_F(ObjectDraw, HalfTurnRotatesAboutTheCentre) {
    jObject o;
    Place(o, plain.get(), 20, 10);
    o.SetAngle(180.0f);
    o.Draw(view, 0);
    Expect({{18, 9, C}, {19, 9, Y}, {21, 9, Wt}, {19, 10, B}, {20, 10, G}, {21, 10, R}}, "rotated");
}

TEST_F(ObjectDraw, TurnedFrameIsDrawnFromThePositionAboutTheOffset) {
    // Offset (2, 0): unturned the frame is centred on the draw point (22, 10); turned it is
    // drawn from (22 - 2, 10) = the position, and the sprite frame turns it about the pivot
    // (2, 0), which a half turn brings to (-2, 0): the image lands centred on (18, 10).
    auto shifted = objfix::MakeMotion({{"a", {LayerFrame(1, 0, 2, 0)}}});
    jObject o;
    Place(o, shifted.get(), 20, 10);
    o.Draw(view, 0);
    Expect({{20, 9, R}, {23, 10, C}, {19, 9, K}}, "unturned");
    // The first draw covered columns 20 to 23 and the second covers 16 to 19. Without the clear,
    // the old pixels would fail the probes at column 20.
    m_device->Clear(0, 1.0f);
    o.SetAngle(180.0f);
    o.Draw(view, 0);
    Expect({{16, 9, C}, {17, 9, Y}, {18, 9, K}, {19, 9, Wt}, {16, 10, K}, {17, 10, B}, {18, 10, G}, {19, 10, R},
            {15, 9, K}, {20, 9, K}, {20, 10, K}},
           "turned");
}

TEST_F(ObjectDraw, CulledAtHalfTheImageOffTheScreen) {
    // Image 4 wide: hw = 2; a draw point at x -2 is culled, at -1 drawn.
    jObject o;
    Place(o, plain.get(), -2, 10);
    o.SetFrameLayer(0);
    // Counting draws shows that the object was skipped, which pixels could not: at x -2 its
    // columns -4 to -1 are off the screen anyway.
    const uint64_t before = Draws();
    o.m_nFrameLayer = 0;
    o.Draw(view, 0);
    EXPECT_EQ(Draws(), before);
    o.SetPos(-1, 10);
    o.Draw(view, 0);
    EXPECT_EQ(Draws(), before + 1);
    EXPECT_EQ(Px(0, 10), C);  // columns -3..0 of the lower row: white, black, yellow, cyan
}

// A chosen layer lasts for one draw and then falls back to 0. A draw that is culled does not use
// it up, so the choice stays for the next visible one.
TEST_F(ObjectDraw, FrameLayerReturnsToZeroOnlyAfterADraw) {
    jMotionFrame f = LayerFrame(1, 0);
    // The small frame covers columns 19 and 20; columns 18 and 21 staying black shows that the
    // wider layer 0 image was not drawn.
    f.sSprite1 = 1;  // the 2 x 2 green frame
    auto layered = objfix::MakeMotion({{"a", {f}}});
    jObject o;
    Place(o, layered.get(), 20, 10);
    o.SetFrameLayer(1);
    o.Draw(view, 0);
    EXPECT_EQ(o.m_nFrameLayer, 0);
    Expect({{19, 9, G}, {20, 10, G}, {18, 9, K}, {21, 9, K}}, "layer 1");
    o.SetFrameLayer(1);
    o.SetPos(-1000, 10);
    o.Draw(view, 0);
    EXPECT_EQ(o.m_nFrameLayer, 1);
}

TEST_F(ObjectDraw, NothingIsDrawnWithoutAnImage) {
    // Sprite number 7 is beyond the two frames of the sprite, so there is no image to find. The
    // layer choice must survive this as it does a culled draw.
    auto missing = objfix::MakeMotion({{"a", {LayerFrame(1, 7)}}});
    jObject o;
    Place(o, missing.get(), 20, 10);
    o.SetFrameLayer(2);
    const uint64_t before = Draws();
    o.Draw(view, 0);
    EXPECT_EQ(Draws(), before);
    EXPECT_EQ(o.m_nFrameLayer, 2);
}

// For an image of blend kind 1 the draw overwrites the object's colour with its alpha, held to 255
// and repeated in all four bytes: 550 gives 0xFFFFFFFF and 128 gives 0x80808080. An image of
// another kind leaves the colour as it was.
TEST_F(ObjectDraw, MapObjectOfBlendKindOneDrawsWithItsAlpha) {
    auto img = objfix::Solid16(4, 2, 0xFC00);
    img.blend = 1;
    auto additive = objfix::MakeSprite({img, objfix::Solid16(4, 2, 0xFC00)}, true);
    auto second = objfix::MakeMotion({{"a", {LayerFrame(1, 1)}}});
    struct Case {
        float alpha;
        bool blendKind1;
        uint32_t colour;
    };
    const Case cases[] = {{550.0f, true, 0xFFFFFFFF}, {128.0f, true, 0x80808080}, {0.0f, true, 0},
                          {128.0f, false, 0xFF123456}};
    for (const Case& c : cases) {
        m_device->Clear(0, 1.0f);
        jObject_Object o;
        o.SetSprite(additive.get());
        // The plain motion picks the blended frame 0, the other motion the same picture without
        // the blend kind.
        o.m_pMotion = c.blendKind1 ? plain.get() : second.get();
        o.SetAction(0);
        o.SetPos(20, 10);
        o.m_dwColor = 0xFF123456;
        o.m_fAlpha = c.alpha;
        o.DrawInPass(view, 0xFFFFFFFF);
        EXPECT_EQ(o.m_dwColor, c.colour) << c.alpha;
    }
    // Full opacity adds the whole image, half adds half of it, none adds nothing.
    auto drawn = [&](float alpha) {
        // Additive drawing sums with what is in the buffer, so each measurement has to start from
        // black.
        m_device->Clear(0, 1.0f);
        jObject_Object o;
        o.SetSprite(additive.get());
        o.m_pMotion = plain.get();
        o.SetAction(0);
        o.SetPos(20, 10);
        o.m_fAlpha = alpha;
        o.DrawInPass(view, 0xFFFFFFFF);
        return Px(19, 9);
    };
    EXPECT_EQ(drawn(300.0f), R);
    // Full red is 31 in five bits, so half is about 15.5; accepting 13 to 17 leaves room for
    // rounding. The mask then checks that no green or blue came in.
    const uint16_t half = drawn(128.0f);
    EXPECT_GT(half >> 11, 12);
    EXPECT_LT(half >> 11, 18);
    EXPECT_EQ(half & 0x07FF, 0);
    EXPECT_EQ(drawn(0.0f), K);
}

// --- minimap ----------------------------------------------------------------------------------

class Minimap : public ObjectDraw {
protected:
    void TearDown() override {
        // The tests change this global scale, so it is put back for whatever runs next.
        g_fMinimapScale = 0.09375f;
        ObjectDraw::TearDown();
    }
    static constexpr int kBw = 64, kBh = 64;
    // The fill value differs from the colours the tests expect, so a pixel still holding it was
    // not written.
    std::vector<uint16_t> buffer = std::vector<uint16_t>(kBw * kBh, 0x1234);
    uint16_t At(int x, int y) const { return buffer[static_cast<size_t>(y) * kBw + x]; }
};

// Each channel drops its low three bits: 0x80, 0x40 and 0xF8 become 16, 8 and 31, which pack with
// the top bit to 0xC11F. Alpha 1 is enough to count as opaque, and 0x070707 falls to black but
// keeps the top bit.
TEST_F(Minimap, ThirtyTwoBitPixelsBecomeFifteenBitWithTheTopBit) {
    struct Case {
        uint32_t argb;
        uint16_t want;
    };
    const Case cases[] = {{0xFF8040F8, 0xC11F}, {0x01FFFFFF, 0xFFFF}, {0xFF070707, 0x8000}, {0x80000000, 0x8000}};
    g_fMinimapScale = 1.0f;
    for (const Case& c : cases) {
        auto s = objfix::MakeSprite({fixture::Image32(4, 4, std::vector<uint32_t>(16, c.argb))}, true);
        jObject o;
        o.SetSprite(s.get());
        o.m_pMotion = plain.get();
        o.SetAction(0);
        o.SetPos(10, 8);  // image corner (8, 6); the scaled copy covers (7..12, 5..10)
        buffer.assign(buffer.size(), 0x1234);
        o.BlitToMinimapBuffer(buffer.data(), kBw, kBh);
        // (9, 7) lies inside and (12, 10) is the last covered corner; columns 6 and 13 are the
        // first ones outside.
        EXPECT_EQ(At(9, 7), c.want) << std::hex << c.argb;
        EXPECT_EQ(At(12, 10), c.want) << std::hex << c.argb;
        EXPECT_EQ(At(6, 7), 0x1234);
        EXPECT_EQ(At(13, 7), 0x1234);
    }
}

// Alpha 0 wins over the red in the pixel: it is treated as the key, and the mirrored copy skips
// it. The window searched is wider than the copy, so a stray write beside it also shows.
TEST_F(Minimap, TransparentThirtyTwoBitPixelsAreTheKeyOfTheMirroredCopy) {
    g_fMinimapScale = 1.0f;
    auto s = objfix::MakeSprite({fixture::Image32(4, 4, std::vector<uint32_t>(16, 0x00FF0000))}, true);
    jObject o;
    o.SetSprite(s.get());
    o.m_pMotion = plain.get();
    o.SetAction(0);
    o.SetPos(10, 8);
    o.SetDirection(-1);
    o.BlitToMinimapBuffer(buffer.data(), kBw, kBh);
    for (int y = 4; y < 12; ++y)
        for (int x = 6; x < 14; ++x) ASSERT_EQ(At(x, y), 0x1234) << x << "," << y;
}

TEST_F(Minimap, SixteenBitImagesAreCopiedWithKeyZero) {
    g_fMinimapScale = 1.0f;
    // Left half 0 (the key), right half blue.
    auto s = objfix::MakeSprite({fixture::Image16(1, 4, 1, {0, 0, 0x801F, 0x801F})}, true);
    jObject o;
    o.SetSprite(s.get());
    o.m_pMotion = plain.get();
    o.SetAction(0);
    o.SetPos(20, 20);  // corner (18, 20)
    o.BlitToMinimapBuffer(buffer.data(), kBw, kBh);
    // The key half leaves the left end untouched and the blue half writes the right end. Mirroring
    // exchanges the two.
    EXPECT_EQ(At(17, 20), 0x1234);
    EXPECT_EQ(At(21, 20), 0x801F);
    o.SetDirection(-1);
    buffer.assign(buffer.size(), 0x1234);
    o.BlitToMinimapBuffer(buffer.data(), kBw, kBh);
    EXPECT_EQ(At(17, 20), 0x801F);
    EXPECT_EQ(At(21, 20), 0x1234);
}

TEST_F(Minimap, TheGameScalePlacesTheObjectAtAFractionOfItsPosition) {
    // At 0.09375 a 4 x 2 image scales to less than a pixel: the copy is 2 x 2 from one up-left
    // of (trunc(500 x 0.09375), trunc(300 x 0.09375)) = (46, 28).
    auto s = objfix::MakeSprite({objfix::Solid16(4, 2, 0x801F)}, true);
    jObject o;
    o.SetSprite(s.get());
    o.m_pMotion = plain.get();
    o.SetAction(0);
    o.SetPos(500, 300);
    // 500 x 0.09375 is 46.875 and is cut to 46; rounding up would have moved the copy one column
    // right.
    o.BlitToMinimapBuffer(buffer.data(), kBw, kBh);
    EXPECT_EQ(At(45, 27), 0x801F);
    EXPECT_EQ(At(46, 28), 0x801F);
    EXPECT_EQ(At(47, 28), 0x1234);
    EXPECT_EQ(At(44, 28), 0x1234);
    EXPECT_EQ(At(46, 29), 0x1234);
}

// This form copies raw 16-bit values to the surface and skips no key: the transparent pixel 0x7C1F
// arrives like the others.
TEST_F(Minimap, DrawOnMinimapCopiesTheImageOntoTheTarget) {
    g_fMinimapScale = 1.0f;
    plat::gfx::Surface target(16, 8, plat::gfx::Fmt::A1R5G5B5);
    jObject o;
    Place(o, plain.get(), 6, 3);  // corner (4, 2)
    auto at = [&](int x, int y) {
        uint16_t v;
        // Rows are addressed in bytes, two to a pixel.
        std::memcpy(&v, target.Row(y) + 2 * x, 2);
        return v;
    };
    o.DrawOnMinimap(&target);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(at(4 + i % 4, 2 + i / 4), kPixels[i]) << i;
    EXPECT_EQ(at(3, 2), 0);
    EXPECT_EQ(at(8, 2), 0);
    o.SetDirection(-1);
    o.DrawOnMinimap(&target);
    EXPECT_EQ(at(4, 2), kPixels[3]);
    EXPECT_EQ(at(7, 2), kPixels[0]);
    // A null target has to be accepted without a crash.
    o.DrawOnMinimap(nullptr);
}

// Unlike the buffer copies, the outline goes through the device, so it is probed in the back
// buffer. It covers columns 17 to 22 and rows 8 to 11.
TEST_F(Minimap, OutlineIsOnePixelLargerOnEverySide) {
    g_fMinimapScale = 1.0f;
    auto s = objfix::MakeSprite({objfix::Solid16(4, 2, 0xFC00)}, true);
    jObject o;
    o.SetSprite(s.get());
    o.m_pMotion = plain.get();
    o.SetAction(0);
    o.SetPos(20, 10);  // corner (18, 9): outline 6 x 4 from (17, 8)
    o.DrawMinimapFrame();
    Expect({{17, 8, R}, {22, 11, R}, {16, 8, K}, {23, 8, K}, {17, 7, K}, {17, 12, K}}, "outline");
}

// --- render target ----------------------------------------------------------------------------

TEST_F(ObjectDraw, RenderTargetTakesTheDrawsUntilEnd) {
    jRenderTarget rt;
    EXPECT_EQ(rt.GetWidth(), 0);
    // Begin fails while no surface has been created.
    EXPECT_FALSE(rt.Begin());
    ASSERT_TRUE(rt.Create(32, 16, plat::gfx::Fmt::A1R5G5B5, true));
    EXPECT_EQ(rt.GetWidth(), 32);
    EXPECT_EQ(rt.GetHeight(), 16);
    plat::gfx::Device* dev = m_device->GetDevice();
    ASSERT_TRUE(rt.Begin());
    EXPECT_EQ(dev->RenderTarget(), rt.GetSurface());
    // As on the real device, the viewport is the target's: the builder sets its own transform.
    m_device->SetScreenTransform(32, 16);
    jObject o;
    Place(o, plain.get(), 20, 10);
    o.Draw(view, 0);
    EXPECT_TRUE(rt.End());
    // The probes read the full-size back buffer, so the screen transform is restored after End.
    m_device->SetScreenTransform(kW, kH);
    EXPECT_EQ(dev->RenderTarget(), dev->BackBuffer());
    // The same pixel is black in the back buffer and red in the target. The target is A1R5G5B5, so
    // red reads 0xFC00 there and not 0xF800.
    EXPECT_EQ(Px(18, 9), K);
    uint16_t v;
    std::memcpy(&v, rt.GetSurface()->Row(9) + 2 * 18, 2);
    EXPECT_EQ(v, 0xFC00);
    // A second End has no Begin to match and reports failure.
    EXPECT_FALSE(rt.End());
}

// Creating the surface does not select it, so End has nothing to undo.
TEST_F(ObjectDraw, RenderTargetEndWithoutBeginChangesNothing) {
    jRenderTarget rt;
    ASSERT_TRUE(rt.Create(8, 8, plat::gfx::Fmt::A1R5G5B5, true));
    EXPECT_FALSE(rt.End());
    EXPECT_EQ(m_device->GetDevice()->RenderTarget(), m_device->GetDevice()->BackBuffer());
}

// A target destroyed or released between Begin and End must hand drawing back first, or the device
// would be left pointing at a surface that is gone. The inner block tests the destructor and the
// rest tests Release.
TEST_F(ObjectDraw, RenderTargetReleaseAndDestructorGiveTheBackBufferBack) {
    plat::gfx::Device* dev = m_device->GetDevice();
    {
        jRenderTarget rt;
        ASSERT_TRUE(rt.Create(8, 8, plat::gfx::Fmt::A1R5G5B5, true));
        ASSERT_TRUE(rt.Begin());
        EXPECT_NE(dev->RenderTarget(), dev->BackBuffer());
    }
    EXPECT_EQ(dev->RenderTarget(), dev->BackBuffer());
    jRenderTarget rt;
    ASSERT_TRUE(rt.Create(8, 8, plat::gfx::Fmt::A1R5G5B5, true));
    ASSERT_TRUE(rt.Begin());
    rt.Release();
    EXPECT_EQ(dev->RenderTarget(), dev->BackBuffer());
    EXPECT_EQ(rt.GetWidth(), 0);
}

// The global device is taken away for the test and put back at the end. The checks are EXPECT and
// not ASSERT, so a failure still reaches the line that restores it.
TEST(RenderTargetNoDevice, EveryOperationFails) {
    jD3DDevice* saved = g_pD3DDevice;
    g_pD3DDevice = nullptr;
    jRenderTarget rt;
    EXPECT_FALSE(rt.Create(8, 8, plat::gfx::Fmt::A1R5G5B5, true));
    EXPECT_FALSE(rt.Begin());
    EXPECT_FALSE(rt.End());
    EXPECT_EQ(rt.GetHeight(), 0);
    g_pD3DDevice = saved;
}

}  // namespace
