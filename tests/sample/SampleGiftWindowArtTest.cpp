// The sample's gift window picture is a window its controls fit in: its close button (33 from
// its right edge, in its title band) and its list of ten gifts, two rows of five 40-pixel cells
// from (26, 34), lie inside it, and each gift's place shows a cell, not the window's ground.
#include <gtest/gtest.h>

#include <cstdint>

#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/SampleDataCache.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kGiftListX = 26, kGiftListY = 34, kGiftCell = 40, kGiftColumns = 5, kGiftRows = 2;
constexpr int kGiftCloseFromRight = 33, kGiftCloseSide = 16;

TEST(SampleGiftWindowArt, TheCloseButtonAndTheTenGiftCellsLieInTheWindow) {
    fixture::TestDisplay display{320, 200};
    ASSERT_TRUE(display.Ready());
    const auto& root = fixture::SharedSampleData();
    ASSERT_FALSE(root.empty());
    jSprite s;
    ASSERT_TRUE(s.Load((root / "zKorea" / "Ui" / "Main" / "Dialog_GiftBox.spr").u16string()));
    jSpriteFrame* f = s.GetFrame(0);
    ASSERT_TRUE(f && f->m_pImage);
    const int w = f->m_pImage->m_nWidth, h = f->m_pImage->m_nHeight;
    EXPECT_GE(w, kGiftListX + kGiftColumns * kGiftCell) << "the gift list runs past the right edge";
    EXPECT_GE(h, kGiftListY + kGiftRows * kGiftCell) << "the gift list runs past the bottom edge";
    EXPECT_GE(w - kGiftCloseFromRight, kGiftListX) << "the close button stands left of the list";
    EXPECT_LE(w - kGiftCloseFromRight + kGiftCloseSide, w);

    // Each gift is drawn centred 18 right and 16 or 55 down of the list's corner: its place is a
    // cell, darker than the ground between the cells.
    display.Device().Clear(0xFF000000u, 1.0f);
    s.Draw(0, 0, 0);
    uint16_t ground = 0;
    ASSERT_TRUE(display.Pixel(kGiftListX + 38, kGiftListY + 16, &ground));  // between cells 1 and 2
    static constexpr int kCentreX[5] = {18, 59, 100, 141, 182};
    for (int i = 0; i < kGiftColumns * kGiftRows; ++i) {
        uint16_t at = 0;
        ASSERT_TRUE(display.Pixel(kGiftListX + kCentreX[i % 5], kGiftListY + (i < 5 ? 16 : 55), &at));
        EXPECT_NE(at, ground) << "gift " << i << " stands on the bare ground";
    }
    plat::fs::InvalidateCache();
}

}  // namespace
