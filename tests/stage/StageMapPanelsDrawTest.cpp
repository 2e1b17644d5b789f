// The world-map and total-map panels read back from the device's back buffer: how much of the
// region picture the slide uncovers, which picture a map takes, the frame, mark and tooltip of
// a theme without a picture, the total map's reveal, its highlights and its position marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "features/CWorldMap.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "support/ScopedWorldMap.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kW = 1024, kH = 768;
constexpr uint16_t kBlack = 0x0000;
// The region pictures and the total map: 200 x 100 and 300 x 200.
constexpr int kRegionW = 200, kRegionH = 100, kTotalW = 300, kTotalH = 200;

// Turns a frame number into a colour that survives the 16-bit back buffer: the low five bits go
// into the top of red, the rest into the top of blue, and green stays at 0xF8 so that no frame is
// black. Frame 42 becomes red 0x50, green 0xF8, blue 0x08.
uint32_t FrameRgb(int k) { return static_cast<uint32_t>((k & 31) << 19 | 0xF800 | (k >> 5) << 3); }
uint16_t FramePx(int k) { return fixture::Rgb565(FrameRgb(k)); }

// Each sprite frame is one solid colour, so a single pixel read back tells which frame was drawn
// there. The stage only gets bare pointers; the sprites stay owned by the fixture or by the test
// body.
class MapPanelsDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        display.Device().Clear(0, 1.0f);
        // worldmap.spr: the fixed edge, the sliding edge, then the region pictures 2-17.
        std::vector<fixture::SolidFrame> frames = {{10, 120, FrameRgb(0)}, {4, 110, FrameRgb(1)}};
        for (int k = 2; k <= 17; ++k) frames.push_back({kRegionW, kRegionH, FrameRgb(k)});
        worldMap = fixture::MakeSolidSprite(frames);
        ani = fixture::MakeSolidSprite({{16, 16, FrameRgb(40)}});
        etc = fixture::MakeSolidSprite({{4, 4, FrameRgb(41)}, {8, 8, FrameRgb(42)}, {8, 8, FrameRgb(43)}, {8, 8, FrameRgb(44)}});
        std::vector<fixture::SolidFrame> total = {{kTotalW, kTotalH, FrameRgb(50)}};
        // Frame k takes colour k + 50, so the map itself is 50 and highlight frame 13 reads as 63,
        // apart from the colours of the other sprites.
        for (int k = 1; k <= 23; ++k) total.push_back({10, 10, FrameRgb(k + 50)});
        totalMap = fixture::MakeSolidSprite(total);
        ASSERT_TRUE(worldMap && ani && etc && totalMap);
        stage = std::make_unique<MyStage>();
        stage->m_bLoaded = true;
        stage->m_pSprWorldMap = worldMap.get();
        g_nTheme = 3, g_nStage = 1;
    }
    // Every borrowed pointer is cleared before the stage goes, so its destructor cannot reach
    // sprites or objects it does not own, some of which were locals of a test body that has
    // already ended.
    void TearDown() override {
        stage->m_pSprWorldMap = stage->m_pSprWorldMapAni = stage->m_pSprWorldMapEtc = nullptr;
        stage->m_pSprWorldMapTotal = nullptr;
        stage->m_pWorldMapCurPosObj = nullptr;
        stage->m_pWorldMapHover = nullptr;
        stage.reset();
        g_nTheme = g_nStage = 0;
    }
    // An off-screen read returns 0, which equals kBlack; the added failure keeps a misplaced
    // coordinate from passing as an undrawn pixel.
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // The region panel's origin.
    static int Ox() { return GetScreenWidth() / 2 - kRegionW / 2; }
    static int Oy() { return GetScreenHeight() / 2 - kRegionH / 2; }
    // Both panels are centred: on a 1024 x 768 screen the region panel starts at (412, 334) and
    // the total map at (362, 284).
    static int TotalX() { return GetScreenWidth() / 2 - kTotalW / 2; }
    static int TotalY() { return GetScreenHeight() / 2 - kTotalH / 2; }

    // Members are destroyed in reverse order, so the display, declared first, outlives the sprites
    // below it.
    fixture::TestDisplay display{kW, kH};
    std::unique_ptr<jSprite> worldMap, ani, etc, totalMap;
    std::unique_ptr<MyStage> stage;
    fixture::ScopedWorldMap mapData;
};

// A slide of 0 already uncovers 5 percent of the 200 pixels, which is 10, so x 5 is drawn and x 15
// is black. A slide of 100 adds half the width: 110 pixels are uncovered, with x 105 drawn and x
// 115 black.
TEST_F(MapPanelsDraw, AClosedSlideShowsTheFirstFivePercentOfTheRegion) {
    stage->m_nWorldMapState = 1;
    stage->m_nMapSlidePos = 0;
    stage->DrawWorldMap(3, 1);
    const int y = Oy() - 4 + kRegionH / 2;
    EXPECT_EQ(Px(Ox() + 5, y), FramePx(2)) << "inside the first 10 of 200 pixels";
    EXPECT_EQ(Px(Ox() + 15, y), kBlack);
    display.Device().Clear(0, 1.0f);
    stage->m_nMapSlidePos = kRegionW / 2;
    stage->DrawWorldMap(3, 1);
    EXPECT_EQ(Px(Ox() + 105, y), FramePx(2)) << "55 percent";
    EXPECT_EQ(Px(Ox() + 115, y), kBlack);
}

// Theme 18 is split by stage: stage 9 takes picture 4, stages 11 and 13 take picture 6. State 2
// with a full slide leaves the sampled point uncovered for every row.
TEST_F(MapPanelsDraw, EachMapTakesItsRegionPicture) {
    struct Case {
        int theme, stage, frame;
    } cases[] = {{18, 11, 6}, {18, 9, 4}, {18, 13, 6}, {3, 1, 2}, {16, 1, 3}, {100, 1, 11}, {61, 1, 14}, {1125, 1, 17}};
    stage->m_nWorldMapState = 2;
    stage->m_nMapSlidePos = kRegionW;
    for (const Case& c : cases) {
        display.Device().Clear(0, 1.0f);
        stage->DrawWorldMap(c.theme, c.stage);
        EXPECT_EQ(Px(Ox() + 150, Oy() + 40), FramePx(c.frame)) << c.theme << "/" << c.stage;
    }
}

TEST_F(MapPanelsDraw, AThemeWithoutAPictureStillDrawsTheFrameTheMarkAndTheTooltip) {
    g_nTheme = 29, g_nStage = 2;
    mapData.Rows({fixture::WorldMapPlace(1, 0, 29, 2, 60, 30, u"Cave")});
    ASSERT_TRUE(mapData.Loaded());
    // The current map's record is hovered, and its tooltip is drawn under the mouse.
    const _WORLDMAP_INFO* hovered = &g_WorldMap.m_vRecords.at(0);
    g_WorldMap.m_pHover = hovered;
    // The block read below covers x 290 to 499 and y 220 to 299, which is under the mouse but
    // above the centred panel, so the mark and the edges cannot change it.
    g_nMouseX = 300, g_nMouseY = 200;
    stage->m_pSprWorldMapAni = ani.get();
    stage->m_pSprWorldMapEtc = etc.get();
    stage->m_nWorldMapState = 2;
    stage->m_nMapSlidePos = kRegionW;
    stage->m_pWorldMapHover = hovered;
    stage->m_nWorldMapHoverTime = 6;
    stage->DrawWorldMap(29, 2);
    EXPECT_EQ(Px(Ox() + 150, Oy() + 40), kBlack) << "no region picture";
    EXPECT_EQ(Px(Ox() - 5, GetScreenHeight() / 2), FramePx(0)) << "the fixed edge";
    EXPECT_EQ(Px(Ox() + kRegionW - 2, GetScreenHeight() / 2), FramePx(1)) << "the sliding edge";
    EXPECT_NE(Px(Ox() + 60, Oy() + 30), kBlack) << "the current map's mark";
    std::vector<uint16_t> withTooltip;
    for (int y = 220; y < 300; ++y)
        for (int x = 290; x < 500; ++x) withTooltip.push_back(Px(x, y));
    // A short rest shows no tooltip; a record without a mark position no mark.
    display.Device().Clear(0, 1.0f);
    // Rows puts in a new set of records, so the old address must not be used any more; hovered is
    // taken again and handed to both holders before the next draw.
    mapData.Rows({fixture::WorldMapPlace(1, 0, 29, 2, 60, -1, u"Cave")});
    hovered = &g_WorldMap.m_vRecords.at(0);
    g_WorldMap.m_pHover = hovered;
    stage->m_pWorldMapHover = hovered;
    stage->m_nWorldMapHoverTime = 5;
    stage->DrawWorldMap(29, 2);
    EXPECT_EQ(Px(Ox() + 60, Oy() + 30), kBlack);
    std::vector<uint16_t> withoutTooltip;
    for (int y = 220; y < 300; ++y)
        for (int x = 290; x < 500; ++x) withoutTooltip.push_back(Px(x, y));
    EXPECT_NE(withTooltip, withoutTooltip) << "the tooltip beside the mouse after six steps";
    g_WorldMap.m_pHover = nullptr;
    stage->m_pWorldMapHover = nullptr;
    g_nMouseX = g_nMouseY = 0;
}

// Offsets (470, 180) and (12, 300) lie outside the 200 x 100 picture, so a missing arrow reads as
// black. The extra 4 aims at the middle of the 8 x 8 frame. That frame is one solid colour, so the
// left arrow's check proves its position and not its mirroring.
TEST_F(MapPanelsDraw, TheArrowsStandAtTheirOffsetsOnceTheLabelsShow) {
    auto arrows = fixture::MakeSolidSprite({{16, 16, FrameRgb(40)}, {8, 8, FrameRgb(45)}});
    ASSERT_TRUE(arrows);
    stage->m_pSprWorldMapAni = arrows.get();
    stage->m_nWorldMapState = 2;
    stage->m_nMapSlidePos = kRegionW;
    struct Case {
        int frame;
        bool shown;
    } cases[] = {{39, false}, {40, true}};
    for (const Case& c : cases) {
        display.Device().Clear(0, 1.0f);
        stage->m_nMapAnimFrame = c.frame;
        stage->DrawWorldMap(3, 1);
        const uint16_t want = c.shown ? FramePx(45) : kBlack;
        EXPECT_EQ(Px(Ox() + 470 + 4, Oy() + 180 + 4), want) << "the right arrow, frame " << c.frame;
        EXPECT_EQ(Px(Ox() + 12 + 4, Oy() + 300 + 4), want) << "the mirrored left arrow, frame " << c.frame;
    }
    // A theme of another region draws none of them.
    display.Device().Clear(0, 1.0f);
    // The animation frame is still 40 from the last case, so it is the theme that keeps the arrows
    // away.
    stage->DrawWorldMap(29, 1);
    EXPECT_EQ(Px(Ox() + 470 + 4, Oy() + 180 + 4), kBlack);
    stage->m_pSprWorldMapAni = nullptr;
}

TEST_F(MapPanelsDraw, EachRegionPictureCarriesItsOwnNameLabels) {
    // Label frames of their own colours, apart from the region pictures' (green 0xF8).
    auto labelRgb = [](int k) { return static_cast<uint32_t>((k & 31) << 19 | (k >> 5) << 11 | 0xF8); };
    std::vector<fixture::SolidFrame> frames;
    // Fifty frames cover the highest label number in the table, 48.
    for (int k = 0; k < 50; ++k) frames.push_back({6, 6, labelRgb(k)});
    auto labels = fixture::MakeSolidSprite(frames);
    ASSERT_TRUE(labels);
    stage->m_pSprWorldMapAni = labels.get();
    stage->m_nWorldMapState = 2;
    stage->m_nMapSlidePos = kRegionW;
    stage->m_nMapAnimFrame = 40;
    struct Case {
        int theme, stage, frame, x, y;
    } cases[] = {{3, 1, 45, 109, 198},  {8, 1, 5, 120, 60},    {13, 1, 12, 80, 90},   {18, 9, 13, 260, 200},
                 {20, 1, 15, 140, 60},  {22, 1, 17, 100, 120}, {18, 11, 18, 380, 220}, {25, 1, 19, 60, 70},
                 {27, 1, 22, 150, 100}, {38, 1, 24, 90, 60},   {43, 1, 27, 120, 150}, {46, 1, 29, 70, 240},
                 {50, 1, 32, 180, 120}, {1105, 1, 34, 130, 200}, {53, 1, 36, 60, 130}, {57, 1, 39, 110, 280},
                 {65, 1, 42, 90, 180},  {1125, 1, 48, 160, 90}};
    // One label is sampled per row, 3 pixels into its 6 x 6 frame; for theme 8 that is frame 5 at
    // (120, 60), read at (123, 63).
    for (const Case& c : cases) {
        display.Device().Clear(0, 1.0f);
        stage->DrawWorldMap(c.theme, c.stage);
        EXPECT_EQ(Px(Ox() + c.x + 3, Oy() + c.y + 3), fixture::Rgb565(labelRgb(c.frame))) << c.theme << "/" << c.stage;
    }
    // Another region's labels stay off, and none show before the labels' frame.
    display.Device().Clear(0, 1.0f);
    stage->DrawWorldMap(13, 1);
    EXPECT_EQ(Px(Ox() + 120 + 3, Oy() + 60 + 3), FramePx(4)) << "the picture, not the label of theme 8's region";
    display.Device().Clear(0, 1.0f);
    stage->m_nMapAnimFrame = 39;
    stage->DrawWorldMap(8, 1);
    EXPECT_EQ(Px(Ox() + 120 + 3, Oy() + 60 + 3), FramePx(3));
    stage->m_pSprWorldMapAni = nullptr;
}

TEST_F(MapPanelsDraw, TheTargetMapPulsesWhenItsRegionIsShown) {
    g_nTheme = 3, g_nStage = 1;
    mapData.Rows({fixture::WorldMapPlace(1, 0, 3, 1, 20, 20, u"Here"), fixture::WorldMapPlace(2, 1, 7, 2, 150, 60, u"There"),
                   fixture::WorldMapPlace(3, 1, 7, 3, 100, -1, u"Unmarked")});
    ASSERT_TRUE(mapData.Loaded());
    stage->m_pSprWorldMapAni = ani.get();
    stage->m_nWorldMapState = 2;
    stage->m_nMapSlidePos = kRegionW;
    // Frame 0 keeps the name labels and arrows off, which start at 40, so they cannot cover the
    // sampled points.
    stage->m_nMapAnimFrame = 0;
    // The navigation target is a map of the region shown (7); the pulse needs the target flag
    // and the target's region to be the one shown.
    struct Case {
        bool show;
        int targetRegion, stage;
        bool atThere;
    } cases[] = {{true, 7, 2, true}, {false, 7, 2, false}, {true, -1, 2, false}, {true, 1, 2, false}, {true, 7, 3, false}};
    // Region 7 is viewed while the player stands on 3/1. Only the first row has the flag, the
    // matching region and a place with a mark; each later row breaks one of these, the last by
    // aiming at 7/3, whose y is -1.
    for (const Case& c : cases) {
        display.Device().Clear(0, 1.0f);
        g_WorldMap.m_nRegionView = 7;
        g_WorldMap.m_bShowTarget = c.show;
        g_WorldMap.m_nTargetRegion = c.targetRegion;
        stage->m_nRouteTheme = 7, stage->m_nRouteStage = c.stage;
        stage->DrawWorldMap(7, 1);
        EXPECT_EQ(Px(Ox() + 150, Oy() + 60) != FramePx(3), c.atThere) << c.show << " " << c.targetRegion << " " << c.stage;
        EXPECT_EQ(Px(Ox() + 100, Oy() + 30), FramePx(3)) << "a target without a mark position";
        // Another region is shown: the current map's mark stays away.
        EXPECT_EQ(Px(Ox() + 20, Oy() + 20), FramePx(3));
    }
    // The current map's region shown: its mark pulses, the target's does not.
    display.Device().Clear(0, 1.0f);
    // The selection is reset but the route still points to 7/2. In the region of theme 3, (20, 20)
    // differs from picture 2 because of the mark, while (150, 60) keeps the plain picture.
    g_WorldMap.ResetSelection();
    stage->m_nRouteTheme = 7, stage->m_nRouteStage = 2;
    stage->DrawWorldMap(3, 1);
    EXPECT_NE(Px(Ox() + 20, Oy() + 20), FramePx(2));
    EXPECT_EQ(Px(Ox() + 150, Oy() + 60), FramePx(2));
}

// Unlike the region panel, the total map shows nothing at slide 0. The state stays 1 for both
// draws, so the slide alone uncovers it.
TEST_F(MapPanelsDraw, TheTotalMapIsUncoveredByTheSlide) {
    stage->m_pSprWorldMapTotal = totalMap.get();
    stage->m_nTotalMapState = 1;
    stage->m_nMapSlidePos = 0;
    stage->DrawTotalMap();
    EXPECT_EQ(Px(TotalX() + 5, TotalY() + 50), kBlack) << "nothing at slide 0";
    display.Device().Clear(0, 1.0f);
    stage->m_nMapSlidePos = kTotalW;
    stage->DrawTotalMap();
    EXPECT_EQ(Px(TotalX() + 5, TotalY() + 50), FramePx(50));
    EXPECT_EQ(Px(TotalX() + kTotalW - 2, TotalY() + 150), FramePx(50)) << "the whole width";
}

// Hover 20 lands below the 200-pixel-high picture, so without a highlight the point stays black.
// Hover 2 leaves it black, which shows that a hover number alone is not enough to draw there.
TEST_F(MapPanelsDraw, OnlyATableHoverDrawsItsHighlight) {
    stage->m_pSprWorldMapTotal = totalMap.get();
    stage->m_nTotalMapState = 2;
    stage->m_nMapSlidePos = kTotalW;
    stage->m_nTotalMapHover = 20;  // frame 13 at (307, 230)
    stage->DrawTotalMap();
    EXPECT_EQ(Px(TotalX() + 307 + 5, TotalY() + 230 + 5), FramePx(13 + 50));
    display.Device().Clear(0, 1.0f);
    stage->m_nTotalMapHover = 2;
    stage->DrawTotalMap();
    EXPECT_EQ(Px(TotalX() + 307 + 5, TotalY() + 230 + 5), kBlack);
}

TEST_F(MapPanelsDraw, TheMarkerStandsOnlyOnAThemeWithAPoint) {
    stage->m_pSprWorldMapTotal = totalMap.get();
    stage->m_nTotalMapState = 2;
    stage->m_nMapSlidePos = kTotalW;
    jObject marker;
    stage->m_pWorldMapCurPosObj = &marker;
    // Theme 3 stands in region 1 of the whole-world view; theme 29 has no point.
    g_nTheme = 29;
    stage->DrawTotalMap();
    EXPECT_FALSE(marker.m_bShow);
    g_nTheme = 3;
    stage->DrawTotalMap();
    EXPECT_TRUE(marker.m_bShow);
    // The offsets count from the total map's origin, not from the screen's: here the marker lands
    // at (362 + 452, 284 + 252) = (814, 536).
    EXPECT_EQ(static_cast<int>(marker.GetX()), TotalX() + 452);
    EXPECT_EQ(static_cast<int>(marker.GetY()), TotalY() + 252);
}

}  // namespace
