// Building the live map from a map record: tile set once, grid, camera and bounds, background,
// and the drifting scenery of the listed backgrounds with its random layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "core/ScreenSize.h"
#include "media/device/jDib16.h"
#include "objects/jObject_Object.h"
#include "platform/Crt.h"
#include "support/GridFileWriter.h"
#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "support/SpriteWriter.h"
#include "world/jMap.h"

namespace {

using fixture::ProjectSpec;

constexpr int32_t kDrift = 3109007;

class MapCreateTest : public worldfix::ProjectDeviceTest {
protected:
    void SetUp() override {
        ProjectDeviceTest::SetUp();
        ASSERT_TRUE(fixture::WriteSampleProjects(cwd.Path()));
        const auto picture =
            fixture::WriteImageRecord(fixture::Image16(1, 64, 48, std::vector<uint16_t>(64 * 48, 0x8888)));
        for (const char* name : {"t8", "t8_1.bgx", "t8_3.bg", "t8_4.bg", "t1_1.bg", "t14_1.bg"})
            Write(std::string("Data/Map/") + name, picture);
    }

    // The sample stage over a grid of columns x rows, with background and layer 1 width.
    ProjectSpec Spec(int columns, int rows, const std::string& background, int layer1Width) {
        Write("Data/Map/scenery.map", fixture::WriteGridFile(columns, rows, {}));
        ProjectSpec s = fixture::SampleSceneryStageProject();
        s.mapMapData = "/Data/Map/scenery.map";
        s.mapBackgrounds = {background};
        s.objects[0].width = layer1Width;
        return s;
    }
    bool Load(const ProjectSpec& spec) {
        const auto bytes = fixture::WriteProjectFile(spec);
        return project->LoadProjectFromMemory(bytes.data(), bytes.size());
    }
    std::vector<jObject_Object*> Drifting() {
        std::vector<jObject_Object*> out;
        for (jObject_Object& o : project->m_ObjectPool1)
            if (o.m_bActive && o.m_nKind == kDrift) out.push_back(&o);
        return out;
    }
};

// Which backgrounds drift scenery, in which layout and from which action: the file name after
// the last '\' against the list, over the name's own length.
TEST_F(MapCreateTest, ListedBackgroundsDriftTheirLayout) {
    const struct {
        const char* background;
        int layer1Width;
        size_t objects;
        int firstAction;  // of the first object made
    } cases[] = {
        {"\\Data\\Map\\t1_1.bg", 1025, 26, 23},
        {"\\Data\\Map\\t1_1.bg", 1024, 0, 0},
        {"/Data/Map/t1_1.bg", 2048, 0, 0},  // no '\' in the path
        {"\\Data\\Map\\t8", 2048, 26, 5},    // a leading part of "t8_1.bg"
        {"\\Data\\Map\\t14_1.bg", 2048, 26, 5},
        {"\\Data\\Map\\t8_1.bgx", 2048, 0, 0},
        {"\\Data\\Map\\t8_3.bg", 2048, 7, 11},
        {"\\Data\\Map\\t8_4.bg", 2048, 7, 17},
        {"\\Data\\Map\\none.bg", 2048, 0, 0},  // listed but not there: no picture, no scenery
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(Spec(160, 32, c.background, c.layer1Width))) << c.background;
        const std::vector<jObject_Object*> drifting = Drifting();
        EXPECT_EQ(drifting.size(), c.objects) << c.background;
        if (drifting.empty()) continue;
        EXPECT_EQ(drifting[0]->m_nAction, c.firstAction) << c.background;
        for (jObject_Object* o : drifting) {
            EXPECT_EQ(o->GetDirection(), 1);
            EXPECT_FLOAT_EQ(o->GetScale(), 2.0f);
            EXPECT_TRUE(o->m_bShow);
        }
    }
}

// Every object draws y, then x, whether or not it is made. The first of layout A lies at
// H + r % 50, r % 500 with the speed of its row.
TEST_F(MapCreateTest, EachObjectDrawsTwoNumbersYThenX) {
    for (int rows : {32, 14}) {  // H 512; H 224, which loses rows 5 and 6
        const ProjectSpec spec = Spec(160, rows, "\\Data\\Map\\t1_1.bg", 2048);
        plat::Srand(1234);
        const int ry = plat::Rand(), rx = plat::Rand();
        for (int i = 2; i < 52; ++i) plat::Rand();
        const int after = plat::Rand();

        plat::Srand(1234);
        ASSERT_TRUE(Load(spec));
        EXPECT_EQ(plat::Rand(), after) << rows;
        const std::vector<jObject_Object*> drifting = Drifting();
        EXPECT_EQ(drifting.size(), rows == 32 ? 26u : 18u);
        ASSERT_FALSE(drifting.empty());
        const int half = rows * 32 / 2;
        EXPECT_DOUBLE_EQ(drifting[0]->GetY(), half + ry % 50);
        EXPECT_DOUBLE_EQ(drifting[0]->GetX(), rx % 500);
        EXPECT_FLOAT_EQ(drifting[0]->m_fSpeed, 0.1f);
        EXPECT_FLOAT_EQ(drifting.back()->m_fSpeed, rows == 32 ? 0.8f : 0.5f);
    }
}

// Layout B at fixed heights: 14 draws, the last object at 50 + r % 100.
TEST_F(MapCreateTest, LayoutBStandsAtFixedHeights) {
    const ProjectSpec spec = Spec(40, 24, "\\Data\\Map\\t8_3.bg", 2048);
    plat::Srand(99);
    std::vector<int> r(14);
    for (int& v : r) v = plat::Rand();
    plat::Srand(99);
    ASSERT_TRUE(Load(spec));
    const std::vector<jObject_Object*> drifting = Drifting();
    ASSERT_EQ(drifting.size(), 7u);
    EXPECT_DOUBLE_EQ(drifting[0]->GetY(), 550 + r[0] % 50);
    EXPECT_DOUBLE_EQ(drifting[3]->GetX(), 500 + r[7] % 500);
    EXPECT_DOUBLE_EQ(drifting[6]->GetY(), 50 + r[12] % 100);
    EXPECT_DOUBLE_EQ(drifting[6]->GetX(), r[13] % 500);
    EXPECT_FLOAT_EQ(drifting[6]->m_fSpeed, 1.2f);
    EXPECT_EQ(drifting[6]->m_nAction, 6);
}

TEST_F(MapCreateTest, TheMapTakesTheRecordsFilesCameraAndBounds) {
    ASSERT_TRUE(Load(Spec(50, 30, "\\Data\\Map\\t1_1.bg", 100)));
    jMap* map = project->GetMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_nKind, 1);
    EXPECT_EQ(map->GetTileData(), project->m_pTileData);
    EXPECT_EQ(map->GetMapData(), project->m_pMapData);
    EXPECT_EQ(map->GetBounds().right, 50 * 32);
    EXPECT_EQ(map->GetBounds().bottom, 30 * 32);
    EXPECT_EQ(map->GetCameraX(), 0.0f);
    EXPECT_EQ(map->GetCameraY(), 0.0f);
    EXPECT_EQ(map->m_nBackgroundCount, 1);
    ASSERT_NE(map->m_pBackground, nullptr);
    EXPECT_EQ(map->m_pBackground->m_nWidth, 64);

    // The record's width: raised to the screen's when both it and the picture are narrower.
    ProjectSpec narrow = Spec(50, 30, "\\Data\\Map\\t1_1.bg", 100);
    narrow.mapWidth = 100;
    ASSERT_TRUE(Load(narrow));
    EXPECT_EQ(project->m_pMapRecord->nWidth, GetScreenWidth());
    ProjectSpec wide = narrow;
    wide.mapWidth = 5000;
    ASSERT_TRUE(Load(wide));
    EXPECT_EQ(project->m_pMapRecord->nWidth, 5000);

    // A map that is not a tile map keeps the screen as its bounds, without a tile set.
    ProjectSpec plain = narrow;
    plain.mapKind = 2;
    ASSERT_TRUE(Load(plain));
    EXPECT_EQ(project->GetMap()->GetTileData(), nullptr);
    EXPECT_EQ(project->GetMap()->GetBounds().right, GetScreenWidth());
    EXPECT_EQ(project->GetMap()->GetBounds().bottom, GetScreenHeight());
}

// The tile set is read once per world: a second map built on the project keeps it even when
// its file has gone, and a record handed in with another tile set does not replace it.
TEST_F(MapCreateTest, TheTileSetIsReadOncePerWorld) {
    ASSERT_TRUE(Load(Spec(50, 30, "\\Data\\Map\\t1_1.bg", 100)));
    jTileData* tiles = project->m_pTileData;
    ASSERT_NE(tiles, nullptr);
    std::filesystem::remove(cwd.Path() / "Data/Map/t1_s1.til");
    plat::fs::InvalidateCache();
    ASSERT_TRUE(project->CreateMap());
    EXPECT_NE(project->GetMap(), nullptr);
    EXPECT_EQ(project->m_pTileData, tiles);
    EXPECT_EQ(project->GetMap()->GetTileData(), tiles);

    jMapRecord* old = project->m_pMapRecord;
    auto* record = new jMapRecord(*old);
    record->szTileDataName = u"/Data/Map/login.til";
    record->szMapDataName = u"/Data/Map/login.map";
    ASSERT_TRUE(project->SetMap(record));
    delete old;  // the caller that replaces a record frees the old one
    EXPECT_EQ(project->m_pMapRecord, record);
    EXPECT_EQ(project->m_pTileData, tiles);
    EXPECT_EQ(project->GetMap()->GetBounds().right, 40 * 32);  // the login grid
}

TEST_F(MapCreateTest, AMapBuiltAgainKeepsItsBackgroundAndScenery) {
    ASSERT_TRUE(Load(Spec(160, 32, "\\Data\\Map\\t1_1.bg", 1025)));
    ASSERT_EQ(Drifting().size(), 26u);
    jDib16* picture = project->GetMap()->m_pBackground;
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(project->CreateMap());
    EXPECT_EQ(project->GetMap()->m_pBackground, picture) << "the cached picture again";
    EXPECT_EQ(project->GetMap()->m_nBackgroundCount, 1);
    EXPECT_GE(Drifting().size(), 26u) << "the scenery of the background";
}

TEST_F(MapCreateTest, NoRecordBuildsNothing) {
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    jMap* map = project->GetMap();
    jMapRecord* old = project->m_pMapRecord;
    EXPECT_FALSE(project->SetMap(nullptr));
    delete old;
    EXPECT_EQ(project->m_pMapRecord, nullptr);
    EXPECT_EQ(project->GetMap(), map);
    EXPECT_FALSE(project->CreateMap());
    EXPECT_EQ(project->GetMap(), map);
}

// The sample stage with scenery: drifting objects of its background and the actions of base 18.
TEST_F(MapCreateTest, TheSampleSceneryStageDrifts) {
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s2.prj"));
    const std::vector<jObject_Object*> drifting = Drifting();
    ASSERT_FALSE(drifting.empty());
    for (jObject_Object* o : drifting) {
        EXPECT_GE(o->m_nAction, 18);
        EXPECT_LE(o->m_nAction, 23);
        EXPECT_LE(o->GetX(), 2048.0);
        EXPECT_GE(o->GetY(), 0.0);
    }
}

}  // namespace
