// The sample's whole-world view as the client reads it: the region mask of worldmaptotal.spr
// gives, under each region's current-position marker, that region (the sample's own maps land
// in the fields' and the frontier's regions), and each region's highlight frame covers the
// place where the mask names it.
#include <gtest/gtest.h>

#include <string>

#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"
#include "support/SampleWorldMapArt.h"
#include "support/TestDisplay.h"

namespace {

class SampleWorldMapArt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_display.Ready());
        const auto& root = fixture::SharedSampleData();
        ASSERT_FALSE(root.empty());
        MediaFile file(fixture::ReadAll(root / "zKorea" / "Ui" / "Main" / "worldmaptotal.spr"), u"worldmaptotal.spr");
        ASSERT_TRUE(m_total.Read(file, true));
        g_MyStage.m_pSprWorldMapTotal = &m_total;
    }
    void TearDown() override {
        g_MyStage.m_pSprWorldMapTotal = nullptr;
        g_nTheme = g_nStage = 0;
    }
    fixture::TestDisplay m_display{64, 64};
    jSprite m_total;
};

TEST_F(SampleWorldMapArt, TheMaskNamesTheRegionOfEachMarkerAndOfTheSampleMaps) {
    ASSERT_GE(m_total.GetFrameCount(), 24);
    EXPECT_EQ(m_total.GetFrame(0)->m_pImage->m_nWidth, fixture::kWorldMapArtTotalW);
    EXPECT_EQ(m_total.GetFrame(1)->m_pImage->m_nHeight, fixture::kWorldMapArtTotalH);
    // A theme of each region class and the region its marker stands in.
    const struct {
        int theme, region;
    } cases[] = {{1, 1},   {10, 7},  {12, 12}, {20, 20}, {22, 22}, {24, 24}, {27, 27},
                 {37, 37}, {42, 42}, {45, 45}, {49, 51}, {52, 52}, {56, 57}, {65, 65}};
    for (const auto& c : cases) {
        g_nTheme = c.theme, g_nStage = 1;
        int x = -1, y = -1;
        g_WorldMap.GetMarkerPosition(x, y);
        ASSERT_NE(x, -1) << c.theme;
        EXPECT_EQ(g_WorldMap.PickRegion(x, y), c.region) << "theme " << c.theme;
        EXPECT_EQ(fixture::SampleWorldMapArtTotalRegion(x, y), c.region) << "theme " << c.theme;
    }
    // The sea at the view's corner is no region.
    EXPECT_EQ(g_WorldMap.PickRegion(2, 2), -1);
}

TEST_F(SampleWorldMapArt, EachHighlightCoversItsRegionFromItsCorner) {
    // The hover value, its highlight frame and corner, as the view draws them.
    const struct {
        int region, frame, x, y;
    } highlights[] = {{1, 22, 383, 179}, {7, 14, 342, 154}, {20, 13, 307, 230}, {45, 17, 274, 364}, {57, 11, 19, 170}};
    for (const auto& h : highlights) {
        const jSpriteFrame* f = m_total.GetFrame(h.frame);
        ASSERT_TRUE(f && f->m_pImage) << h.frame;
        const int w = f->m_pImage->m_nWidth, hh = f->m_pImage->m_nHeight;
        EXPECT_GT(w, 20) << h.region;
        EXPECT_GT(hh, 20) << h.region;
        // The frame spans what the region holds right of and below the corner: nothing of it
        // lies further right.
        int inside = 0;
        for (int y = h.y; y < h.y + hh; ++y)
            for (int x = h.x; x < h.x + w; ++x) inside += g_WorldMap.PickRegion(x, y) == h.region ? 1 : 0;
        EXPECT_GT(inside, w * hh / 4) << h.region;
        for (int x = h.x + w; x < fixture::kWorldMapArtTotalW; ++x)
            for (int y = h.y; y < h.y + hh; ++y) ASSERT_NE(g_WorldMap.PickRegion(x, y), h.region) << h.region << " at " << x << "," << y;
    }
}

}  // namespace
