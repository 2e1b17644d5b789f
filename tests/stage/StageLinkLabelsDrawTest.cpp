// The exits' labels and the route guide's arrow read back from the device's back buffer: the
// near box and its edges, the fade, the marker frames held at alpha 180 under a name at full
// alpha in the colour of a marked or plain map, the arrow's turn toward an NPC or an exit, the
// bouncing marker within reach, and the markers on guide NPCs where no exit leads on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/NpcTalkScripts.h"
#include "support/ScopedMapNames.h"
#include "support/ScopedWorldMap.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kArrow = 0xFFFF00, kMarker = 0x00FFFF;
constexpr int kKeeper = 4100001, kGuide = 4200001;

int Red5(uint16_t p) { return p >> 11; }
int Green6(uint16_t p) { return (p >> 5) & 63; }
int Blue5(uint16_t p) { return p & 31; }
// The colour within a step of each channel (the text path rounds its own way).
bool Near565(uint16_t p, uint32_t rgb) {
    const uint16_t w = fixture::Rgb565(rgb);
    return std::abs(Red5(p) - Red5(w)) <= 1 && std::abs(Green6(p) - Green6(w)) <= 1 && std::abs(Blue5(p) - Blue5(w)) <= 1;
}

class LinkLabelsDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(mapNames.Loaded());
        ASSERT_TRUE(npcNames.Loaded());
        display.Device().Clear(0, 1.0f);
        // The marker's frames 0, 4 and 5 in three colours; the others never drawn.
        marker = fixture::MakeSolidSprite(
            {{6, 6, kRed}, {6, 6, 0x808080}, {6, 6, 0x808080}, {6, 6, 0x808080}, {6, 6, kGreen}, {6, 6, kBlue}});
        // Arrow frames 0-7 a bar 40 wide and 8 high, marker frames 8-15 a square.
        std::vector<fixture::SolidFrame> frames;
        for (int i = 0; i < 8; ++i) frames.push_back({40, 8, kArrow});
        for (int i = 0; i < 8; ++i) frames.push_back({10, 10, kMarker});
        arrow = fixture::MakeSolidSprite(frames);
        ASSERT_TRUE(marker && arrow);
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage = std::make_unique<MyStage>();
        stage->m_pSprLinkMarker = marker.get();
        stage->m_pSprRouteArrow = arrow.get();
        stage->m_pMyPlayer = &me;
        me.m_bActive = true;
        // One exit (400, 300)-(500, 500) to (3, 9).
        link.rc = RECT{400, 300, 500, 500};
        link.anValue[0] = 3, link.anValue[1] = 9;
        project->m_pGateAreas = &link;
        project->m_nGateAreaCount = 1;
        g_nTheme = 2, g_nStage = 1;
        g_nFrameCount = 0;
    }
    void TearDown() override {
        stage->m_pSprLinkMarker = stage->m_pSprRouteArrow = nullptr;
        stage->m_pMyPlayer = nullptr;
        stage.reset();
        project->m_pGateAreas = nullptr;
        project->m_nGateAreaCount = 0;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nFrameCount = 0;
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    void Labels() {
        display.Device().Clear(0, 1.0f);
        stage->DrawMapLinkLabels();
        g_pFontManager->Flush();
    }
    void Arrow() {
        display.Device().Clear(0, 1.0f);
        stage->DrawRouteGuideArrow();
    }
    // Lit pixels of the name beside the marker column (x 420-444 and 456-480, y 296-320) whose
    // colour the test names.
    int NamePixels(bool (*wanted)(uint16_t)) {
        int n = 0;
        for (int y = 296; y <= 320; ++y)
            for (int x = 420; x <= 480; ++x)
                if ((x < 445 || x > 455) && Px(x, y) != 0 && wanted(Px(x, y))) ++n;
        return n;
    }
    jObject_NPC* Npc(int slot, int kind, double x, double y) {
        jObject_NPC* npc = project->m_NPCs.Get(slot);
        npc->m_bActive = true;
        npc->m_nKind = kind;
        npc->SetPos(x, y);
        return npc;
    }
    bool Lit(int x, int y, uint32_t rgb) { return Px(x, y) == fixture::Rgb565(rgb); }

    fixture::TestDisplay display{1024, 768};
    fixture::ScopedMapNames mapNames{{{3, 9, "Northern Pass"}}};
    fixture::ScopedNpcNames npcNames{{{kKeeper, "Keeper"}, {kGuide, "Guide"}}};
    std::unique_ptr<jSprite> marker, arrow;
    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyStage> stage;
    jObject_MyPlayer me;
    GateArea link;
};

TEST_F(LinkLabelsDraw, TheNearBoxHoldsItsEdges) {
    struct Case {
        int x, y;
        bool near;
    } cases[] = {{400, 450, true}, {399, 450, false}, {500, 450, true}, {501, 450, false},
                 {450, 300, true}, {450, 299, false}, {450, 500, true}, {450, 501, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        link.byLabelAlpha = 0;
        me.SetPos(c.x, c.y);
        Labels();
        EXPECT_EQ(link.byLabelNear, c.near ? 1 : 0);
        EXPECT_EQ(link.byLabelAlpha, c.near ? 10 : 0);
        EXPECT_EQ(Px(450, 300) != 0, c.near) << "the marker shows only once fading in";
    }
}

TEST_F(LinkLabelsDraw, TheMarkerStaysAt180WhileTheNameReachesFullAlpha) {
    me.SetPos(450, 450);
    link.byLabelAlpha = 250;
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 255);
    // Frames 0, 4 and 5 at 50, 36 and 22 above the label's point (450, 350), at alpha 180.
    const uint16_t top = Px(450, 300), middle = Px(450, 314), bottom = Px(450, 328);
    EXPECT_NEAR(Red5(top), 31 * 180 / 255, 1);
    EXPECT_EQ(Green6(top) + Blue5(top), 0);
    EXPECT_NEAR(Green6(middle), 63 * 180 / 255, 1);
    EXPECT_NEAR(Blue5(bottom), 31 * 180 / 255, 1);
    // The plain map's name: cyan at full strength.
    EXPECT_GT(NamePixels([](uint16_t p) { return Near565(p, 0x0BF5FF); }), 0);
    EXPECT_EQ(NamePixels([](uint16_t p) { return Red5(p) > Blue5(p); }), 0);
}

TEST_F(LinkLabelsDraw, AMarkedTargetIsNamedInRed) {
    // Grade 1 marks a map; of two records of the exit's map the first decides.
    fixture::WorldMapRow first, second;
    first.theme = second.theme = 3, first.stage = second.stage = 9;
    first.grade = 1, second.grade = 2;
    fixture::ScopedWorldMap worldMap({first, second});
    ASSERT_TRUE(worldMap.Loaded());
    me.SetPos(450, 450);
    link.byLabelAlpha = 255;
    Labels();
    EXPECT_GT(NamePixels([](uint16_t p) { return Near565(p, 0xFF2D2D); }), 0) << "the first record decides";
    EXPECT_EQ(NamePixels([](uint16_t p) { return Blue5(p) > Red5(p); }), 0);
}

TEST_F(LinkLabelsDraw, ALabelFadesOutOnceMoreAndThenIsNotDrawn) {
    me.SetPos(100, 100);
    link.byLabelAlpha = 45;
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 35);
    EXPECT_NE(Px(450, 300), 0) << "still fading";
    link.byLabelAlpha = 5;
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 0) << "drawn once more, at alpha 0";
    EXPECT_EQ(Px(450, 300), 0);
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 0);
    EXPECT_EQ(link.byLabelNear, 0);
    // The view origin moves the label with the map.
    me.SetPos(450, 450);
    link.byLabelAlpha = 100;
    map.m_fCameraX = 100, map.m_fCameraY = 50;
    Labels();
    EXPECT_NE(Px(350, 250), 0);
    EXPECT_EQ(Px(450, 300), 0);
}

TEST_F(LinkLabelsDraw, OnTheBossMapTheLabelWaitsForTheFirstMonster) {
    g_nTheme = 1961, g_nStage = 1;
    me.SetPos(450, 450);
    jObject_Monster* first = project->GetMonster(0);
    first->m_bActive = true;
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 0);
    EXPECT_EQ(link.byLabelNear, 0);
    first->m_bActive = false;
    Labels();
    EXPECT_EQ(link.byLabelAlpha, 10);
}

TEST_F(LinkLabelsDraw, TheArrowTurnsTowardTheNpcAndTheMarkerWaitsWithinReach) {
    stage->m_bRouteGuide = true;
    stage->m_nRouteTheme = 2, stage->m_nRouteStage = 1;
    stage->SetRouteNpc(u"kEEPER");
    me.SetPos(500, 600);
    jObject_NPC* npc = Npc(3, kKeeper, 800, 600);
    // To the right at the same height: facing right, turned by 90 - 90: a level bar 120 above.
    Arrow();
    EXPECT_TRUE(Lit(484, 480, kArrow));
    EXPECT_TRUE(Lit(516, 480, kArrow));
    EXPECT_FALSE(Lit(500, 466, kArrow));
    // Straight above: facing left, turned by 0 + 90: an upright bar.
    npc->SetPos(500, 300);
    Arrow();
    EXPECT_TRUE(Lit(500, 464, kArrow));
    EXPECT_TRUE(Lit(500, 496, kArrow));
    EXPECT_FALSE(Lit(484, 480, kArrow));
    struct Case {
        int dx, dy;
        bool marker;
    } cases[] = {{200, 200, true}, {-200, -200, true}, {201, 0, false}, {0, -201, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        npc->SetPos(500 + c.dx, 600 + c.dy);
        Arrow();
        EXPECT_EQ(Lit(500 + c.dx, 480 + c.dy, kMarker), c.marker) << "the marker 120 above the NPC";
        EXPECT_EQ(Lit(500, 480, kArrow), !c.marker) << "the arrow 120 above the player";
    }
    // The frame counter steps the marker's frames; off the target map there is nothing.
    npc->SetPos(600, 600);
    g_nFrameCount = 39;
    Arrow();
    EXPECT_TRUE(Lit(600, 480, kMarker));
    g_nTheme = 5;
    Arrow();
    EXPECT_FALSE(Lit(600, 480, kMarker));
}

TEST_F(LinkLabelsDraw, OnTheWayTheExitToTheNextMapIsPointedAt) {
    stage->m_bRouteGuide = true;
    stage->m_nRouteTheme = 3, stage->m_nRouteStage = 20;
    _AREA_LINK next;
    next.nTheme = 3, next.nStage = 9;
    stage->m_pRouteNext = &next;
    // Within 100 of the exit's centre (450, 400): the marker 120 above its top.
    me.SetPos(530, 480);
    Arrow();
    EXPECT_TRUE(Lit(450, 180, kMarker));
    EXPECT_FALSE(Lit(530, 360, kArrow));
    // Farther: the arrow over the player, the exit to its left.
    me.SetPos(900, 500);
    Arrow();
    EXPECT_TRUE(Lit(900, 380, kArrow));
    EXPECT_FALSE(Lit(450, 180, kMarker));
    // Guide NPCs show nothing while an exit leads on.
    Npc(0, kGuide, 200, 600);
    Arrow();
    EXPECT_FALSE(Lit(200, 480, kMarker));
}

TEST_F(LinkLabelsDraw, WithoutAnExitOnwardTheGuideNpcsAreMarked) {
    stage->m_bRouteGuide = true;
    _AREA_LINK next;
    next.nTheme = 8, next.nStage = 8;
    stage->m_pRouteNext = &next;
    me.SetPos(100, 100);
    Npc(0, kGuide, 200, 600);
    Npc(1, 4899999, 300, 600);
    Npc(2, 4900000, 400, 600);
    Npc(4, kKeeper, 500, 600);
    Arrow();
    EXPECT_TRUE(Lit(200, 480, kMarker));
    EXPECT_TRUE(Lit(300, 480, kMarker));
    EXPECT_FALSE(Lit(400, 480, kMarker));
    EXPECT_FALSE(Lit(500, 480, kMarker));
    // Guidance off: nothing.
    stage->m_bRouteGuide = false;
    Arrow();
    EXPECT_FALSE(Lit(200, 480, kMarker));
}

}  // namespace
