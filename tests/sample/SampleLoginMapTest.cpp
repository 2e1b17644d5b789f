// The login map of the sample folder lets the character-select scene keep its layout: the
// server list moves the camera to (100, 100), which a map no wider and no taller than the
// 1024 x 768 screen holds at the origin, so buttons placed in screen pixels meet the panels
// drawn there; and the bottom row of buttons lies over the floor pictures, not under them.
#include <gtest/gtest.h>

#include <memory>

#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "platform/FileSystem.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

class SampleLoginMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd.Path()));
        ASSERT_TRUE(fixture::WriteSampleRunLogin(m_cwd.Path()));
        plat::fs::InvalidateCache();
        ASSERT_TRUE(m_device.Create(nullptr, 64, 48, true));
        g_pD3DDevice = &m_device;
        m_project = std::make_unique<jProject>();
        m_project->m_DataFolder = u".";
        ASSERT_TRUE(m_project->LoadProject(u"./Data/Project/login.prj"));
        ASSERT_NE(m_project->GetMap(), nullptr);
    }
    void TearDown() override {
        m_project.reset();
        g_pD3DDevice = nullptr;
        plat::fs::InvalidateCache();
    }
    fixture::ScopedCwd m_cwd{"sampleloginmap"};
    jD3DDevice m_device;
    std::unique_ptr<jProject> m_project;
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
    // The scene buttons drawn between the back and the front tile layers, at their places:
    // Connect, Finish, Back, Create, Delete, Start, Select; each box a caption button's size.
    const struct {
        int x, y;
    } buttons[] = {{454, 731}, {602, 731}, {924, 731}, {451, 731}, {615, 731}, {924, 680}, {512, 731}};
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

}  // namespace
