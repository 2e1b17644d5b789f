// The backdrop picture behind everything and the black screen fill with the waiting picture,
// through the back buffer of a device of the screen's size.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "objects/ObjectFixture.h"
#include "platform/GfxDevice.h"
#include "platform/GfxSurface.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Back-buffer colours (R5G6B5): the picture's top half white, its bottom half blue.
constexpr uint16_t kTop = 0xFFFF, kBottom = 0x001F, kBlack = 0x0000, kRed = 0xF800;

// A 64 x 48 picture, white above and blue below its middle (A1R5G5B5).
std::vector<uint16_t> TwoHalves() {
    // Every pixel starts as 0xFFFF: the top bit is the opaque alpha of A1R5G5B5, the other 15 bits
    // are white.
    std::vector<uint16_t> px(64 * 48, 0xFFFF);
    // 64 * 24 = 1536 is the first pixel of row 24, so rows 24 to 47 turn blue. 0x801F is the alpha
    // bit plus full blue, which the R5G6B5 back buffer shows as 0x001F.
    for (size_t i = 64 * 24; i < px.size(); ++i) px[i] = 0x801F;
    return px;
}

// Each test calls Open itself, because the device's size depends on the resolution under test.
// TearDown undoes one Open and may run again with nothing open.
class Backdrop : public ::testing::Test {
protected:
    // The resolution is set before W and H are read, so that device, transform and clip rectangle
    // all get the same size. The buffer is cleared to black, which is what the tests expect
    // wherever nothing was drawn.
    void Open(int resolution) {
        g_nResolution = resolution;
        W = GetScreenWidth();
        H = GetScreenHeight();
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, W, H, true));
        device->SetScreenTransform(W, H);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, W, H};
        device->Clear(0, 1.0f);
        picture = objfix::MakeSprite({fixture::Image16(1, 64, 48, TwoHalves())}, true);
        project = std::make_unique<jProject>();
        project->m_pMap = &map;
        project->m_pMapRecord = new jMapRecord;
        // A borrowed pointer into the picture's first frame: it is good only until TearDown resets
        // the picture.
        map.m_pBackground = picture->GetFrame(0)->m_pImage.get();
    }
    void TearDown() override {
        // The map is a member of the fixture, so the project has to let go of it before it is
        // destroyed. The null test covers a second TearDown, when the project is already gone.
        if (project) project->m_pMap = nullptr;
        project.reset();
        picture.reset();
        g_pD3DDevice = nullptr;
        device.reset();
        g_nResolution = 0;
        g_rcClip = {0, 0, 1024, 768};
        g_sprFill.Clear();
    }
    // Reads one 16-bit pixel, two bytes each, from row y. Nothing checks the range: x must be
    // below W and y below H.
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }

    int W = 0, H = 0;
    std::unique_ptr<jD3DDevice> device;
    std::unique_ptr<jSprite> picture;
    std::unique_ptr<jProject> project;
    jMap map;
};

TEST_F(Backdrop, ANarrowMapGetsThePictureAtItsOwnSizeCentred) {
    Open(0);
    map.SetBounds({0, 0, 640, 480});
    project->DrawBackdrop(255, 255, 255, 255);
    // Centred: (1024 − 640) / 2 = 192, (768 − 480) / 2 = 144; its middle at 144 + 240.
    EXPECT_EQ(Px(192, 144), kTop);
    EXPECT_EQ(Px(191, 200), kBlack);
    EXPECT_EQ(Px(192, 143), kBlack);
    // The picture is filtered where its halves meet: a band of a few pixels blends them.
    EXPECT_EQ(Px(500, 384 - 12), kTop);
    // The 64 x 48 picture covers 640 x 480, ten screen pixels to one of its own, so 12 rows either
    // side of 384 are clear of the blended band.
    EXPECT_EQ(Px(500, 384 + 12), kBottom);
    // The last column is 192 + 640 - 1 = 831 and the last row 144 + 480 - 1 = 623; one further
    // either way is still black.
    EXPECT_EQ(Px(831, 623), kBottom);
    EXPECT_EQ(Px(832, 623), kBlack);
    EXPECT_EQ(Px(831, 624), kBlack);
}

// The first resolution departs from the three-quarter rule: the picture is 1024 high on a screen
// of 768, so its lower part is cut off and its middle lies at 512, not 384.
TEST_F(Backdrop, AWideMapGetsTheScreenWidthByThreeQuartersOfIt) {
    struct Case {
        int resolution;
        int middle;  // half the picture's height on the screen (at least 32 from the others)
    } cases[] = {
        {0, 512},  // the first resolution: 1024 x 1024
        {1, 480},  // 1280 x 960
        {4, 720},  // 1920 x 1440
    };
    for (const Case& c : cases) {
        Open(c.resolution);
        map.SetBounds({0, 0, 4000, 3000});
        project->DrawBackdrop(255, 255, 255, 255);
        EXPECT_EQ(Px(0, 0), kTop) << c.resolution;
        // At 1920 x 1440 one picture row is 1440 / 48 = 30 pixels high, so blending reaches about
        // 15 from the middle; 16 just clears it.
        EXPECT_EQ(Px(W - 1, c.middle - 16), kTop) << c.resolution;
        EXPECT_EQ(Px(W - 1, c.middle + 16), kBottom) << c.resolution;
        EXPECT_EQ(Px(0, H - 1), kBottom) << c.resolution;
        // Closes this case's device before the next Open. After the last case the framework calls
        // TearDown once more.
        TearDown();
    }
}

TEST_F(Backdrop, ThePictureTakesTheColour) {
    Open(0);
    map.SetBounds({0, 0, 640, 480});
    project->DrawBackdrop(255, 255, 0, 0);
    // The colour multiplies the picture: white keeps only its red part, 0xF800.
    EXPECT_EQ(Px(300, 200), kRed);
    EXPECT_EQ(Px(300, 500), kBlack);  // blue under a red tint
}

TEST_F(Backdrop, NothingWithoutPictureOrMapRecord) {
    Open(0);
    map.SetBounds({0, 0, 640, 480});
    delete project->m_pMapRecord;
    // The pointer is cleared along with the delete, since a null record is the case tested here.
    project->m_pMapRecord = nullptr;
    project->DrawBackdrop(255, 255, 255, 255);
    project->DrawScreenFill(0, 0, 0, 0);
    EXPECT_EQ(Px(300, 200), kBlack);
    // The record is put back so that the background is the only thing missing in the next draw.
    project->m_pMapRecord = new jMapRecord;
    map.m_pBackground = nullptr;
    project->DrawBackdrop(255, 255, 255, 255);
    EXPECT_EQ(Px(300, 200), kBlack);
    project->m_pMap = nullptr;
    project->DrawBackdrop(255, 255, 255, 255);
    project->DrawScreenFill(0, 0, 0, 0);
    EXPECT_EQ(Px(300, 200), kBlack);
}

TEST_F(Backdrop, ScreenFillIsBlackWithTheWaitingPictureAboveTheCentre) {
    Open(0);
    map.SetBounds({0, 0, 640, 480});
    // The backdrop is drawn and checked first, so the black found later must come from the fill
    // and not from the cleared buffer.
    project->DrawBackdrop(255, 255, 255, 255);
    ASSERT_EQ(Px(300, 200), kTop);
    g_sprFill.Clear();
    // The fill sprite is a single white 4 x 4 frame, yet the screen must turn black: the colour
    // comes from the drawing, not from the sprite.
    MediaFile fill(fixture::WriteSprite("fill", "fill", {[] {
                       fixture::FrameRecord r;
                       r.hasImage = true;
                       r.image = objfix::Solid16(4, 4, 0xFFFF);
                       return r;
                   }()}),
                   u"fill.spr");
    ASSERT_TRUE(g_sprFill.Read(fill, true));
    // Frame 0 is a small red square and frame 1 a larger green one, so showing the wrong frame
    // would fail the corner checks.
    auto waiting = objfix::MakeSprite({objfix::Solid16(2, 2, 0xFC00), objfix::Solid16(10, 6, 0x83E0)}, true);
    project->m_pWaitingPicture = waiting.get();
    project->m_nWaitingFrame = 1;
    // The four 9s must leave no trace: the fill is pure black and the waiting picture keeps its
    // full green.
    project->DrawScreenFill(9, 9, 9, 9);
    EXPECT_EQ(Px(300, 200), kBlack);
    EXPECT_EQ(Px(0, 0), kBlack);
    EXPECT_EQ(Px(1023, 767), kBlack);
    // Frame 1 (10 x 6) centred on (512, 364).
    EXPECT_EQ(Px(507, 361), 0x07E0);
    // Columns run from 512 - 5 = 507 to 516 and rows from 364 - 3 = 361 to 366. Row 364 is 20
    // above the screen's centre, 384.
    EXPECT_EQ(Px(516, 366), 0x07E0);
    EXPECT_EQ(Px(506, 361), kBlack);
    EXPECT_EQ(Px(517, 366), kBlack);
    EXPECT_EQ(Px(512, 360), kBlack);
    EXPECT_EQ(Px(512, 367), kBlack);
    // The sprite is a local that dies with this test body, before TearDown destroys the project,
    // so the project must not keep its address.
    project->m_pWaitingPicture = nullptr;
}

}  // namespace
