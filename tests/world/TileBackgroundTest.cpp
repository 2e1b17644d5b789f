// The parallax background picture behind the map, read back from the device's back buffer.
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "platform/GfxFormat.h"

namespace {

// A picture whose pixels tell their own position apart from their neighbours'.
uint16_t PicturePixel(int x, int y) {
    return static_cast<uint16_t>(0x8000 | ((((x + 7 * y) / 32) % 32) << 10) | ((x % 32) << 5) | (y % 32));
}

uint16_t On565(uint16_t a1r5g5b5) {
    uint8_t b[2] = {static_cast<uint8_t>(a1r5g5b5), static_cast<uint8_t>(a1r5g5b5 >> 8)};
    return plat::gfx::Pack565(plat::gfx::DecodePixel(plat::gfx::Fmt::A1R5G5B5, b));
}

class Background : public worldfix::TileDrawTest {
protected:
    void MakePicture(int w, int h) {
        std::vector<uint16_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = PicturePixel(x, y);
        MediaFile file(fixture::WriteImageRecord(fixture::Image16(1, w, h, px)), u"bg.img");
        picture = std::make_unique<jDib16>();
        ASSERT_TRUE(picture->Read(file, true));
    }
    void MapOf(int w, int h, bool wrap) {
        map = std::make_unique<jMap>();
        map->SetBounds({0, 0, w, h});
        map->m_bWrap = wrap ? 1 : 0;
    }
    std::unique_ptr<jDib16> picture;
};

TEST_F(Background, ScrollsByTheRatioOfPictureToMap) {
    struct Probe {
        int sx, sy;  // screen point
        int px, py;  // picture point expected there; px < 0: nothing drawn
    };
    struct Case {
        const char* what;
        int mapW, mapH;
        bool wrap;
        float camX, camY;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // rx = (1200 - 1024) / (2048 - 1024), ry = (900 - 768) / (1536 - 768): both 0.171875.
        {"larger map", 2048, 1536, false, 512, 384, {{0, 0, 88, 66}, {10, 20, 98, 86}, {1023, 767, 1111, 833}}},
        // The map is no larger than the screen: ratios 0 whatever the camera says.
        {"screen-sized map", 1024, 768, false, 300, 200, {{0, 0, 0, 0}, {100, 50, 100, 50}}},
        // A small map is centred: (1024 - 640) / 2, (768 - 480) / 2.
        {"small map", 640, 480, false, 0, 0, {{192, 144, 0, 0}, {200, 150, 8, 6}, {191, 150, -1, 0}, {200, 143, -1, 0}}},
        // With the wrap flag: rx = 1200 / 2048, ry = 900 / 1536.
        {"wrapping map", 2048, 1536, true, 512, 384, {{0, 0, 300, 225}, {5, 5, 305, 230}}},
        // Only the width is larger: the picture scrolls across, not down.
        {"wide map", 2048, 768, false, 1024, 100, {{0, 0, 176, 0}, {3, 4, 179, 4}}},
        // Bounds of width 0 (nothing loaded yet): centred, no ratio, nothing divided.
        {"empty bounds", 0, 0, false, 10, 10, {{512, 384, 0, 0}, {511, 384, -1, 0}}},
    };
    MakePicture(1200, 900);
    for (const Case& k : cases) {
        MapOf(k.mapW, k.mapH, k.wrap);
        map->m_fCameraX = k.camX;
        map->m_fCameraY = k.camY;
        m_device->Clear(0, 1.0f);
        map->DrawBackground(picture.get(), 0, 0, 0xFFFFFFFF);
        for (const Probe& p : k.probes) {
            const uint16_t want = p.px < 0 ? 0 : On565(PicturePixel(p.px, p.py));
            EXPECT_EQ(Px(p.sx, p.sy), want) << k.what << " at (" << p.sx << ", " << p.sy << ")";
        }
    }
}

TEST_F(Background, AGivenSizeStretchesThePicture) {
    MakePicture(768, 576);
    MapOf(2048, 1536, false);
    // Drawn at 1536 x 1152: rx = (1536 - 1024) / 1024 = 0.5, ry = (1152 - 768) / 768 = 0.5.
    map->m_fCameraX = 512;
    map->m_fCameraY = 384;
    map->DrawBackground(picture.get(), 1536, 1152, 0xFFFFFFFF);
    // Screen (0, 0) shows point (256, 192) of the doubled picture: its pixel (128, 96).
    EXPECT_EQ(Px(0, 0), On565(PicturePixel(128, 96)));
    EXPECT_EQ(Px(1, 1), On565(PicturePixel(128, 96)));
    EXPECT_EQ(Px(2, 0), On565(PicturePixel(129, 96)));
    EXPECT_EQ(Px(101, 41), On565(PicturePixel(178, 116)));
}

TEST_F(Background, NothingWithoutAPicture) {
    MapOf(2048, 1536, false);
    const uint64_t before = Draws();
    map->DrawBackground(nullptr, 0, 0, 0xFFFFFFFF);
    EXPECT_EQ(Draws(), before);
}

}  // namespace
