// Layers flattened into one picture give the pixels of drawing them one by one, and are not
// flattened where they would not.
#include <functional>
#include <vector>

#include "DisplayTestDevice.h"
#include "media/device/FlatLayers.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "platform/GfxSurface.h"
#include "support/SpriteWriter.h"

namespace {

// at gives the raw 16-bit texel for a position, so one frame can be described by a formula instead
// of a table.
struct FlatLayersFrame {
    int format, w, h;
    std::function<uint16_t(int, int)> at;
};

// Writes the frames into a sprite file in memory and reads them back with the normal loader, so
// the tests draw images made the way loaded ones are. Gives null if reading fails, which callers
// check before using a frame.
std::unique_ptr<jSprite> FlatLayersSprite(const std::vector<FlatLayersFrame>& frames) {
    std::vector<fixture::FrameRecord> list;
    for (const FlatLayersFrame& f : frames) {
        std::vector<uint16_t> px;
        // Row by row from the top, x fastest, is the order the image writer is given.
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) px.push_back(f.at(x, y));
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = fixture::Image16(f.format, f.w, f.h, px);
        list.push_back(r);
    }
    MediaFile file(fixture::WriteSprite("test", "second", list), u"flat.spr");
    auto s = std::make_unique<jSprite>();
    if (!s->Read(file, true)) return nullptr;
    return s;
}

// One-bit frames with holes, each in colours of its own.
uint16_t FlatLayersTexel(int frame, int x, int y) {
    // About one texel in four is a hole. Adding the frame number shifts the pattern, so holes of
    // one layer lie over solid texels of another and a wrong layer order shows.
    if ((x * 3 + y * 5 + frame) % 4 == 0) return 0x7C1F;  // clear, in the key colour
    // Bit 15 marks the texel as solid, and the three fields below it hold 5 bits each, hence the %
    // 32. At frame 1, x = 2, y = 0 they are 7, 1 and 2, which gives 0x9C22.
    return static_cast<uint16_t>(0x8000 | ((frame * 5 + x) % 32) << 10 | ((y * 3 + frame) % 32) << 5 | (x ^ y) % 32);
}
FlatLayersFrame FlatLayersOneBit(int frame, int w, int h) {
    // frame is captured by value, because the function object lives on after this call returns.
    return {1, w, h, [frame](int x, int y) { return FlatLayersTexel(frame, x, y); }};
}

// frames and offsets run in parallel: the test reads offsets[i] for each frame, so both lists must
// have the same length. The first frame is the bottom layer.
struct FlatLayersCase {
    const char* name;
    std::vector<FlatLayersFrame> frames;
    std::vector<std::pair<int, int>> offsets;  // each frame's corner from the anchor
    int x, y;
    int filter;
};
void PrintTo(const FlatLayersCase& c, std::ostream* os) { *os << c.name; }

const FlatLayersCase kFlatLayersCases[] = {
    {"plate and ten icons", {FlatLayersOneBit(0, 24, 12), FlatLayersOneBit(1, 24, 12), FlatLayersOneBit(2, 24, 12),
                             FlatLayersOneBit(3, 24, 12), FlatLayersOneBit(4, 24, 12), FlatLayersOneBit(5, 24, 12)},
     {{-12, -6}, {-30, -6}, {-26, -6}, {-22, -6}, {-18, -6}, {-14, -6}}, 48, 30, 2},
    {"sizes of their own, point-sampled", {FlatLayersOneBit(0, 26, 9), FlatLayersOneBit(1, 7, 13), FlatLayersOneBit(2, 3, 3)},
     {{0, 0}, {20, -4}, {-2, 7}}, 33, 21, 1},
    {"over the target's edges", {FlatLayersOneBit(0, 24, 12), FlatLayersOneBit(1, 24, 12), FlatLayersOneBit(2, 24, 12)},
     {{-12, -6}, {-18, -6}, {-38, -6}}, 10, 3, 2},
    {"the bottom right corner", {FlatLayersOneBit(0, 24, 12), FlatLayersOneBit(1, 24, 12)}, {{-12, -6}, {0, 0}}, 90, 60,
     2},
    {"one layer", {FlatLayersOneBit(7, 24, 12)}, {{-12, -6}}, 50, 50, 2},
};

// DisplayTest already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class FlatLayersDraw : public DisplayTest, public ::testing::WithParamInterface<FlatLayersCase> {};

TEST_P(FlatLayersDraw, OnePictureGivesThePixelsOfTheLayers) {
    const FlatLayersCase& c = GetParam();
    auto spr = FlatLayersSprite(c.frames);
    ASSERT_TRUE(spr);
    std::vector<FlatLayers::Layer> layers;
    // The layers hold bare pointers to the sprite's images, so spr has to live as long as they are
    // drawn.
    for (size_t i = 0; i < c.frames.size(); ++i)
        layers.push_back({spr->GetFrame(static_cast<int>(i))->m_pImage.get(), c.offsets[i].first, c.offsets[i].second});
    m_device->SetTextureFilter(c.filter);
    FlatLayers flat;
    // Over a target of many colours, twice: the second time from the kept picture.
    auto Background = [&] {
        plat::gfx::Surface& b = Back();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The colour changes from pixel to pixel, cut to 16 bits, so a hole filled by
                // mistake or a picture shifted by one pixel shows up. A plain background could
                // hide both.
                const uint16_t v = static_cast<uint16_t>(x * 677 + y * 131);
                std::memcpy(b.Row(y) + 2 * x, &v, 2);
            }
    };
    Background();
    for (size_t i = 0; i < layers.size(); ++i)
        spr->GetFrame(static_cast<int>(i))->DrawEx(c.x + c.offsets[i].first, c.y + c.offsets[i].second, 1, 1.0f, 1.0f,
                                                   0xFFFFFFFF, 0.0f, 0.0f);
    // The reference is drawn layer by layer with the same filter and over the same background that
    // the flattened draws get below.
    const std::vector<uint16_t> one = Picture();
    for (int round = 0; round < 2; ++round) {
        Background();
        ASSERT_TRUE(flat.Draw(layers.data(), static_cast<int>(layers.size()), c.x, c.y, 1.0f, 0xFFFFFFFF));
        EXPECT_EQ(Picture(), one) << "round " << round;
        // Still 1 after the second round, so that round used the kept picture and did not add
        // another.
        EXPECT_EQ(flat.Kept(), 1u);
    }
    // A layer written anew is flattened anew.
    jDib16& top = *spr->GetFrame(static_cast<int>(layers.size()) - 1)->m_pImage;
    // The texture is written directly, without telling flat, which must notice by itself that its
    // kept picture is out of date. The reference is drawn again as well, since the layers now look
    // different.
    top.m_pTexture->SetArgb(1, 1, 0xFF00FF00);
    Background();
    for (size_t i = 0; i < layers.size(); ++i)
        spr->GetFrame(static_cast<int>(i))->DrawEx(c.x + c.offsets[i].first, c.y + c.offsets[i].second, 1, 1.0f, 1.0f,
                                                   0xFFFFFFFF, 0.0f, 0.0f);
    const std::vector<uint16_t> written = Picture();
    Background();
    ASSERT_TRUE(flat.Draw(layers.data(), static_cast<int>(layers.size()), c.x, c.y, 1.0f, 0xFFFFFFFF));
    EXPECT_EQ(Picture(), written);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlatLayersDraw, ::testing::ValuesIn(kFlatLayersCases),
                         [](const ::testing::TestParamInfo<FlatLayersCase>& i) {
                             std::string n = i.param.name;
                             // Test names may hold letters, digits and underscores, so the spaces
                             // and commas of the case names are replaced. The cast is needed
                             // because isalnum must not be given a negative char.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

using FlatLayersRefused = DisplayTest;

// Where one picture would give other pixels, nothing is drawn and the caller draws the layers.
TEST_F(FlatLayersRefused, LayersThatDoNotFlattenExactlyAreLeftToTheCaller) {
    // Frames 0 and 1 flatten, while 2 and 3 are there to be refused. In frame 2, x << 12 cut to 16
    // bits leaves x % 16 in the top four bits, so its alpha takes many levels instead of on and
    // off. Frame 3 is 40 by 40, larger than the others.
    auto spr = FlatLayersSprite({FlatLayersOneBit(0, 24, 12), FlatLayersOneBit(1, 24, 12),
                                 {5, 24, 12, [](int x, int) { return static_cast<uint16_t>(x << 12 | 0x0F0F); }},
                                 FlatLayersOneBit(2, 40, 40)});
    ASSERT_TRUE(spr);
    auto L = [&](int frame) { return FlatLayers::Layer{spr->GetFrame(frame)->m_pImage.get(), 0, 0}; };
    const FlatLayers::Layer plain[] = {L(0), L(1)}, soft[] = {L(0), L(2)}, large[] = {L(0), L(3)};
    struct Case {
        const char* what;
        const FlatLayers::Layer* layers;
        float angle;
        uint32_t colour;
        std::function<void()> state;
        bool drawn;
    } const cases[] = {
        {"one-bit layers turned a little", plain, 1.0f, 0xFFFFFFFF, [] {}, true},
        {"a layer of soft alpha", soft, 1.0f, 0xFFFFFFFF, [] {}, false},
        {"a layer turned as a quad", large, 1.0f, 0xFFFFFFFF, [] {}, false},
        {"unturned: culled one by one", plain, 0.0f, 0xFFFFFFFF, [] {}, false},
        {"a colour other than white", plain, 1.0f, 0x80FFFFFF, [] {}, false},
        {"a depth test", plain, 1.0f, 0xFFFFFFFF, [&] { m_device->GetDevice()->SetZEnable(true); }, false},
        {"no blending", plain, 1.0f, 0xFFFFFFFF, [&] { m_device->GetDevice()->SetAlphaBlend(false); }, false},
        {"the unturned-draw flag", plain, 1.0f, 0xFFFFFFFF, [] { g_bNoRotateDraw = true; }, false},
        {"an additive layer", plain, 1.0f, 0xFFFFFFFF, [&] { spr->GetFrame(1)->m_pImage->m_nBlend = 1; }, false},
    };
    for (const Case& c : cases) {
        // The usual state is put back before c.state() makes its one change, so a refusal has a
        // single cause and nothing carries over from the previous case.
        m_device->GetDevice()->SetZEnable(false);
        m_device->GetDevice()->SetAlphaBlend(true);
        spr->GetFrame(1)->m_pImage->m_nBlend = 0;
        c.state();
        m_device->Clear(0xFF000000, 1.0f);
        // A new object per case, so that Kept counts this case alone. A refused draw must not
        // leave a picture behind.
        FlatLayers flat;
        EXPECT_EQ(flat.Draw(c.layers, 2, 40, 30, c.angle, c.colour), c.drawn) << c.what;
        // The flag is a global that the fixture does not restore, so it is cleared straight after
        // the draw and before a check could end the test.
        g_bNoRotateDraw = false;
        EXPECT_EQ(flat.Kept(), c.drawn ? 1u : 0u) << c.what;
        // The target was cleared to one colour, so comparing with pixel (0, 0) finds anything
        // drawn inside it. The layers start at (40, 30) and don't reach that corner.
        if (!c.drawn)
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) ASSERT_EQ(Px(x, y), Px(0, 0)) << c.what << " drew at " << x << "," << y;
    }
    m_device->GetDevice()->SetZEnable(false);
    m_device->GetDevice()->SetAlphaBlend(true);
}

}  // namespace
