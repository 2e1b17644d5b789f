// The login map of the sample folder lets the character-select scene keep its layout: the
// server list moves the camera to (100, 100), which a map no wider and no taller than the
// 1024 x 768 screen holds at the origin, so buttons placed in screen pixels meet the panels
// drawn there; the bottom row of buttons lies over the floor pictures, not under them; and,
// drawn through the device in the character select's order, the map shows what its things are:
// a sky, clouds, trees with a trunk under a crown, a lit lamp and a floor of grass over earth,
// each picture's clear pixels letting the sky through, nothing of it where the character slots,
// the page arrows and the channel list are; the panels and marks the scene draws before its
// tiles are not hidden by the floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

struct Rgb {
    int r, g, b;  // 0-31, 0-63, 0-31 as the back buffer holds them
};

class SampleLoginMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_display.Ready());
        ASSERT_EQ(GetScreenWidth(), 1024);
        ASSERT_EQ(GetScreenHeight(), 768);
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd.Path()));
        ASSERT_TRUE(fixture::WriteSampleRunLogin(m_cwd.Path()));
        plat::fs::InvalidateCache();
        m_savedClip = g_rcClip;
        g_rcClip = {0, 0, 1024, 768};
        m_project = std::make_unique<jProject>();
        m_project->m_DataFolder = u".";
        ASSERT_TRUE(m_project->LoadProject(u"./Data/Project/login.prj"));
        ASSERT_NE(m_project->GetMap(), nullptr);
    }
    void TearDown() override {
        m_project.reset();
        g_rcClip = m_savedClip;
        plat::fs::InvalidateCache();
    }

    // The scenery's layers in the character select's order, the scene's own panels left out.
    // The scene's panels (its sub-screen) come between the map objects and the tile layers.
    void DrawFrame(const std::function<void()>& panels = {}) {
        jProject& p = *m_project;
        m_display.Device().Clear(0, 1.0f);
        p.DrawBackdrop(255, 255, 255, 255);
        p.DrawBackgroundObjects1(255, 255, 255, 255);
        p.DrawBackgroundObjects2(255, 255, 255, 255);
        p.DrawBackgroundObjects3(255, 255, 255, 255);
        p.DrawMapObjects(255, 255, 255, 255);
        if (panels) panels();
        p.DrawTileLayer(2, 255, 255, 255, 255);
        p.DrawTileLayer(1, 255, 255, 255, 255);
        p.DrawLayer8Objects(255, 255, 255);
        const RECT view = p.GetMap()->GetViewRect();
        for (jObject_Object& o : p.m_ObjectPool7)
            if (o.m_bActive && o.IsInView(view)) o.Draw(view, o.m_dwColor);
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        EXPECT_TRUE(m_display.Pixel(x, y, &v)) << x << ", " << y;
        return v;
    }
    Rgb At(int x, int y) {
        const uint16_t v = Px(x, y);
        return {v >> 11, (v >> 5) & 0x3F, v & 0x1F};
    }
    // The sky of a row, where nothing stands in front of it (x 30 is clear of every thing).
    uint16_t Sky(int y) { return Px(30, y); }

    fixture::TestDisplay m_display{1024, 768};
    fixture::ScopedCwd m_cwd{"sampleloginmap"};
    std::unique_ptr<jProject> m_project;
    RECT m_savedClip{};
};

TEST_F(SampleLoginMap, TheServerListsCameraStaysAtTheOrigin) {
    ASSERT_EQ(GetScreenWidth(), 1024);
    ASSERT_EQ(GetScreenHeight(), 768);
    jMap& map = *m_project->GetMap();
    map.SetCameraPos(100.0f, 100.0f);
    const RECT& view = map.GetViewRect();
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
}

TEST_F(SampleLoginMap, NoButtonOfTheBottomRowsLiesUnderTheFrontTiles) {
    // The scene buttons drawn between the back and the front tile layers, at their places in
    // map pixels: Connect, Finish, Back, Create, Delete, Start, and Select and the creation's
    // Create centred on the screen, so at 512 on a 1024 x 768 screen and 400 on 800 x 600; each
    // box a caption button's size.
    const struct {
        int x, y;
    } buttons[] = {{454, 731}, {602, 731}, {924, 731}, {451, 731}, {615, 731},
                   {924, 680}, {1024 / 2, 731}, {800 / 2, 731}};
    const jMapData& grid = *m_project->GetMap()->GetMapData();
    for (const auto& b : buttons)
        for (int y = b.y - 13; y < b.y + 13; y += 4)
            for (int x = b.x - 48; x < b.x + 48; x += 4)
                EXPECT_LT(grid.GetTileId(1, x / 32, y / 32), 0) << "front tile under the button at " << b.x << ", " << b.y;
    // The floor is there, behind them.
    EXPECT_GE(grid.GetTileId(2, 454 / 32, 731 / 32), 0);
    // And the figures stand in the character slots' boxes (down to y 534).
    EXPECT_EQ(m_project->GetMap()->GetTileAttr(1, 330, fixture::kRunLoginGroundY), 1);
    EXPECT_LE(fixture::kRunLoginGroundY, 534);
}

TEST_F(SampleLoginMap, EachThingOfTheLoginMapLooksLikeWhatItIs) {
    m_project->GetMap()->SetCameraPos(0.0f, 0.0f);
    DrawFrame();

    // A sky, bluer at the top than near the ground.
    const Rgb top = At(30, 20), low = At(30, 480);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(low.r + low.g / 2, top.r + top.g / 2) << "the sky is lighter near the ground";
    // The first cloud (64 x 24, centred on 120, 80): white in its middle puff, the sky at its
    // corners.
    EXPECT_EQ(Px(120, 78), fixture::Rgb565(0xF4F6FC));
    EXPECT_EQ(Px(89, 69), Sky(69));
    // The left tree (48 x 96, its foot at 80, 524): the crown's leaves above, the trunk under
    // them, the sky beside the trunk.
    EXPECT_EQ(Px(80, 458), fixture::Rgb565(0x388E3C));
    EXPECT_EQ(Px(78, 500), fixture::Rgb565(0x6B4226));
    EXPECT_EQ(Px(58, 505), Sky(505));
    EXPECT_EQ(Px(57, 430), Sky(430));
    // The lamp (16 x 48, its foot at 250, 529): its lantern lit, the sky beside the post.
    const Rgb lamp = At(248, 491);
    EXPECT_GT(lamp.r, 24);
    EXPECT_GT(lamp.g, 40);
    EXPECT_LT(lamp.b, 16);
    EXPECT_EQ(Px(243, 500), Sky(500));
    // The floor: grass along its top row of tiles (from y 512), earth under it.
    for (int x : {40, 300, 700, 1000}) {
        const Rgb grass = At(x, 516), earth = At(x, 600);
        EXPECT_GT(grass.g / 2, grass.r) << x;
        EXPECT_GT(grass.g / 2, grass.b) << x;
        EXPECT_GT(earth.r, earth.b) << x;
        EXPECT_GT(earth.r, earth.g / 2) << x;
    }
}

TEST_F(SampleLoginMap, NothingOfTheSceneryStandsWhereTheCharactersAndPageArrowsAre) {
    m_project->GetMap()->SetCameraPos(0.0f, 0.0f);
    DrawFrame();
    // The three character slots (x 330 + 200 i, the figures from y 449 to the ground) and the
    // page arrows (32 x 32 at 180 and 890, y 500) show the sky behind them.
    for (int x : {330, 530, 730, 180, 890})
        for (int dx = -16; dx <= 16; dx += 4)
            for (int y = 450; y < 512; y += 6) EXPECT_EQ(Px(x + dx, y), Sky(y)) << x + dx << ", " << y;
    // Nor in front of the channel list's panel (390-648, down to 524), which the scene draws
    // under the map's last objects.
    for (int x = 390; x < 648; x += 6)
        for (int y = 420; y < 512; y += 6) EXPECT_EQ(Px(x, y), Sky(y)) << x << ", " << y;
}

TEST_F(SampleLoginMap, ThePanelsAndMarksThatReachBelowTheFloorsTopLieOverIt) {
    // The scene draws its panels and marks before the tile layers, and some reach below the
    // floor's top (512): the creation panel (740-1016, down to 550), the empty slot's tag (from
    // 729), the marks under the character slots (330, 530 and 730 at y 541) and under the new
    // character (542, 534). No floor tile may lie above y 576, while the floor still shows there.
    const jMapData& grid = *m_project->GetMap()->GetMapData();
    for (int layer : {1, 2})
        for (int y = 0; y < 576; y += 8)
            for (int x = 0; x < 1024; x += 8) EXPECT_LT(grid.GetTileId(layer, x / 32, y / 32), 0) << layer << ": " << x << ", " << y;
    m_project->GetMap()->SetCameraPos(0.0f, 0.0f);
    auto panel = fixture::MakeSolidSprite({{1016 - 729, 550 - 490, 0x405060}, {44, 12, 0xA0B0C0}});
    ASSERT_NE(panel, nullptr);
    DrawFrame([&] {
        panel->Draw(0, 729, 490);
        for (int x : {330, 530}) panel->Draw(1, x - 22, 535);
    });
    for (const auto& p : {std::pair{731, 515}, std::pair{900, 540}, std::pair{1014, 548}})
        EXPECT_EQ(Px(p.first, p.second), fixture::Rgb565(0x405060)) << p.first << ", " << p.second;
    for (int x : {330, 530}) EXPECT_EQ(Px(x, 541), fixture::Rgb565(0xA0B0C0)) << x;
    // Beside and below them, the floor.
    EXPECT_GT(At(720, 516).g / 2, At(720, 516).r);
    EXPECT_GT(At(900, 560).r, At(900, 560).b);
    // Without them, the grass and earth of the floor's picture where the tiles are not.
    DrawFrame();
    for (int x : {100, 330, 900}) {
        const Rgb grass = At(x, 516), earth = At(x, 560);
        EXPECT_GT(grass.g / 2, grass.r) << x;
        EXPECT_GT(earth.r, earth.b) << x;
    }
}

}  // namespace
