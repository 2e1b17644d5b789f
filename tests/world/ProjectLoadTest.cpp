// Loading whole map projects from the sample data, the tile set and grid loaders, and the files
// that must leave the loaded world as it was.
#include <gtest/gtest.h>

#include <string>

#include "ProjectFixture.h"
#include "core/CLog.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jTileData.h"
#include "support/GridFileWriter.h"
#include "support/SampleProject.h"
#include "support/SpriteWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"

namespace {

class ProjectLoadTest : public worldfix::ProjectDeviceTest {
protected:
    void WriteSamples() {
        ASSERT_TRUE(fixture::WriteSampleProjects(cwd.Path()));
        plat::fs::InvalidateCache();
    }
};

TEST_F(ProjectLoadTest, TheLoginSceneryLoadsWhole) {
    WriteSamples();
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    EXPECT_EQ(project->m_bLoaded, 1);
    EXPECT_EQ(std::u16string(project->m_szProjectName), u"login");
    EXPECT_EQ(project->m_nTheme, -1);
    EXPECT_EQ(project->m_nPrevTheme, 0);
    EXPECT_TRUE(TakeFaultCodes().empty());

    // The stage's files: tile set with its sheet, grid, every named sprite and motion once.
    ASSERT_NE(project->m_pTileData, nullptr);
    EXPECT_NE(project->m_pTileData->m_pImage, nullptr);
    ASSERT_NE(project->m_pMapData, nullptr);
    EXPECT_EQ(project->m_pMapData->GetWidth(), 40);
    // The three named files are loaded once: the three definitions and the five placed objects
    // name the same files and share their entries.
    EXPECT_EQ(project->ObjectSpriteDataListCount, 3);
    EXPECT_EQ(project->ObjectMotionDataListCount, 3);
    EXPECT_EQ(project->LoadedSpriteNamesCount, 3);
    ASSERT_NE(project->m_pObjectDefinitions, nullptr);
    EXPECT_EQ(project->FindObjectSprite(u"tree.spr"), &project->ObjectSpriteDataList[0]);
    EXPECT_EQ(project->m_pObjectDefinitions[0].pSprite, &project->ObjectSpriteDataList[0]);
    EXPECT_EQ(project->m_pObjectDefinitions[2].pSprite, &project->ObjectSpriteDataList[2]);
    EXPECT_NE(project->m_pObjectDefinitions[2].pMotion, nullptr);

    // The map over them, and its background picture.
    jMap* map = project->GetMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_nKind, 1);
    EXPECT_EQ(map->GetTileData(), project->m_pTileData);
    EXPECT_EQ(map->GetMapData(), project->m_pMapData);
    EXPECT_EQ(map->GetBounds().right, 1280);
    EXPECT_EQ(map->GetBounds().bottom, 768);
    EXPECT_EQ(map->GetTileAttr(1, 100, 19 * 32), 1);

    // The placements became objects of their pools, and the lists are gone.
    EXPECT_TRUE(project->m_ObjectPool1.Get(0)->m_bActive);
    EXPECT_EQ(project->m_ObjectPool1.Get(1)->m_nKind, 3109007);
    EXPECT_EQ(project->m_ObjectPool4.Get(1)->m_nKind, 3100001);
    EXPECT_EQ(project->m_ObjectPool7.Get(0)->m_nKind, 3100002);
    EXPECT_FALSE(project->m_ObjectPool4.Get(2)->m_bActive);
    EXPECT_EQ(project->m_pPlacements4, nullptr);
    EXPECT_EQ(project->m_pBackgroundLayer1, nullptr);
    EXPECT_EQ(project->m_rcLayer1.right, 1280);
    // Theme and stage below 0: no minimap.
    EXPECT_EQ(project->MinimapImage, nullptr);
}

TEST_F(ProjectLoadTest, AStageBindsItsDefinitionsAndBuildsItsMinimap) {
    WriteSamples();
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    EXPECT_TRUE(TakeFaultCodes().empty());  // every file is the one its record names
    ASSERT_NE(project->m_pDefinitionsA, nullptr);
    EXPECT_NE(project->m_pDefinitionsA[0].pSprite, nullptr);
    EXPECT_NE(project->m_pDefinitionsB[0].pMotion, nullptr);
    ASSERT_NE(project->GetGateArea(0), nullptr);
    EXPECT_EQ(project->GetGateArea(0)->rc.right, 2020);
    EXPECT_EQ(project->GetGateArea(1), nullptr);
    // The monster records wait uncounted until the stage takes them into use.
    EXPECT_EQ(project->m_nMonsterListCount, 0);
    EXPECT_FALSE(project->GetMonster(0)->m_bActive);
    EXPECT_EQ(project->m_Others.Get(0)->m_nKind, 4000001);
    ASSERT_NE(project->MinimapImage, nullptr);
    EXPECT_EQ(project->MinimapImage->m_nWidth, 192);
    EXPECT_EQ(project->MinimapImage->m_nHeight, 72);

    // The next map replaces all of it; the previous theme and stage are the stage's.
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    EXPECT_EQ(project->m_nPrevTheme, 1);
    EXPECT_EQ(project->m_nPrevStage, 1);
    EXPECT_EQ(project->m_pDefinitionsA[0].pSprite, nullptr);
    EXPECT_EQ(project->m_nDefinitionACount, 0);
    EXPECT_EQ(project->GetGateArea(0), nullptr);
    EXPECT_FALSE(project->m_Others.Get(0)->m_bActive);
    EXPECT_EQ(project->MinimapImage, nullptr);
    EXPECT_EQ(project->GetMap()->GetBounds().right, 1280);
}

// A file that cannot be opened leaves the loaded world alone; one that the reader refuses past
// its header leaves it empty, never half replaced.
TEST_F(ProjectLoadTest, AFileThatFailsLeavesTheWorldAsItWasOrEmpty) {
    WriteSamples();
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    jMap* map = project->GetMap();
    EXPECT_FALSE(project->LoadProject(u"./Data/Project/none.prj"));
    EXPECT_EQ(project->m_bLoaded, 0);
    EXPECT_EQ(std::u16string(project->m_szProjectName), u"login");
    EXPECT_EQ(project->m_nTheme, -1);
    EXPECT_EQ(project->GetMap(), map);
    EXPECT_TRUE(project->m_ObjectPool4.Get(0)->m_bActive);
    EXPECT_EQ(project->ObjectSpriteDataListCount, 3);  // the login scenery's three files
    EXPECT_EQ(project->m_nPrevTheme, -1);

    fixture::ProjectSpec broken = fixture::SampleStageProject();
    broken.objects[3].count = 201;
    Write("Data/Project/broken.prj", fixture::WriteProjectFile(broken));
    auto cut = fixture::WriteProjectFile(fixture::SampleStageProject());
    cut.resize(cut.size() - 10);
    Write("Data/Project/cut.prj", cut);
    for (const char16_t* path : {u"./Data/Project/broken.prj", u"./Data/Project/cut.prj"}) {
        ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
        EXPECT_FALSE(project->LoadProject(path));
        EXPECT_EQ(project->m_bLoaded, 0);
        EXPECT_EQ(std::u16string(project->m_szProjectName), u"first stage");
        EXPECT_EQ(project->m_nTheme, 1);
        EXPECT_EQ(project->m_nPrevTheme, -1);
        EXPECT_EQ(project->GetMap(), nullptr);
        EXPECT_FALSE(project->m_ObjectPool4.Get(0)->m_bActive);
        EXPECT_EQ(project->ObjectSpriteDataListCount, 0);
    }
}

TEST_F(ProjectLoadTest, TileSetsLoadWithOrWithoutTheirSheet) {
    const auto sheet = fixture::Image16(1, 64, 32, std::vector<uint16_t>(64 * 32, 0x1234));
    Write("Data/with.til", fixture::WriteTileFile(7, &sheet));
    Write("Data/without.til", fixture::WriteTileFile(8, nullptr));
    auto cut = fixture::WriteTileFile(9, &sheet);
    cut.resize(cut.size() - 100);
    Write("Data/cut.til", cut);

    jTileData* with = project->LoadTileData(u"/Data/with.til");
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(with->m_nValue, 7);
    EXPECT_NE(with->m_pImage, nullptr);
    EXPECT_EQ(std::u16string(project->m_szTileDataName), u"/Data/with.til");

    jTileData* without = project->LoadTileData(u"/Data/without.til");
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->m_nValue, 8);
    EXPECT_EQ(without->m_pImage, nullptr);
    EXPECT_EQ(project->m_pTileData, without);

    for (const char16_t* bad : {u"/Data/none.til", u"/Data/cut.til", u"/Data/../Data/with.til"}) {
        EXPECT_EQ(project->LoadTileData(bad), nullptr);
        EXPECT_EQ(project->m_pTileData, nullptr);
        EXPECT_EQ(std::u16string(project->m_szTileDataName), u"/Data/without.til");
    }
}

// A grid is found again by its stored name, which has no folders: only a name without folders
// skips the reading.
TEST_F(ProjectLoadTest, TheSameGridIsReadOnceOnlyForANameWithoutFolders) {
    const auto grid = fixture::WriteGridFile(2, 3, {});
    Write("g.map", grid);
    Write("Data/h.map", grid);
    project->m_DataFolder = u"./";
    jMapData* g = project->LoadMapData(u"g.map");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetHeight(), 3);
    std::filesystem::remove(cwd.Path() / "g.map");
    plat::fs::InvalidateCache();
    EXPECT_EQ(project->LoadMapData(u"G.MAP"), g);

    jMapData* h = project->LoadMapData(u"Data/h.map");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::u16string(project->m_szMapDataName), u"Data/h.map");
    std::filesystem::remove(cwd.Path() / "Data/h.map");
    plat::fs::InvalidateCache();
    EXPECT_EQ(project->LoadMapData(u"Data/h.map"), nullptr);
    EXPECT_EQ(project->m_pMapData, nullptr);

    // A grid whose size does not match its bytes is refused.
    auto bad = fixture::WriteGridFile(2, 3, {});
    bad.pop_back();
    Write("bad.map", bad);
    EXPECT_EQ(project->LoadMapData(u"bad.map"), nullptr);
}

// A missing grid leaves a world without ground: one line in the log and one on standard error
// say which file and what the client does without it, once for the run.
TEST_F(ProjectLoadTest, AMissingGridIsToldOnceInTheLogAndOnStandardError) {
    g_Log.Open();
    ResetMissingFilesForTest();
    project->m_DataFolder = u"./";
    for (int i = 0; i < 2; ++i) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(project->LoadMapData(u"t1_s1.map"), nullptr);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("t1_s1.map") != std::string::npos, i == 0) << err;
        EXPECT_EQ(err.find("without its ground") != std::string::npos, i == 0) << err;
    }
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    const std::string text(log.begin(), log.end());
    const size_t at = text.find("Cannot load ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("t1_s1.map: the map is shown without its ground and walls", at), std::string::npos) << text;
    EXPECT_EQ(text.find("Cannot load ", at + 1), std::string::npos) << "told once";
    ResetMissingFilesForTest();
}

}  // namespace
