// Loading whole maps: the reset before a map, files refused after their header, the point-list
// records read past, the order of placing, the stage packs a map gives up and the NPC registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "platform/ByteReader.h"
#include "core/LingerCounts.h"
#include "media/device/jDib16.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Object.h"
#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "world/NpcRegistry.h"
#include "world/ProjectFile.h"
#include "world/jMap.h"
#include "world/jMapData.h"

namespace {

using fixture::ProjectSpec;

class MapLoadTest : public worldfix::ProjectDeviceTest {
protected:
    void SetUp() override {
        ProjectDeviceTest::SetUp();
        ASSERT_TRUE(fixture::WriteSampleProjects(cwd.Path()));
        plat::fs::InvalidateCache();
        g_mapNpcByKind.clear();
    }
    void TearDown() override {
        g_mapNpcByKind.clear();
        ProjectDeviceTest::TearDown();
    }
    bool Load(const ProjectSpec& spec) {
        const auto bytes = fixture::WriteProjectFile(spec);
        return project->LoadProjectFromMemory(bytes.data(), bytes.size());
    }
    // Nothing of a map is left: records, lists, map, objects, minimap.
    void ExpectEmptyWorld(const char* what) {
        EXPECT_EQ(project->GetMap(), nullptr) << what;
        EXPECT_EQ(project->m_pMapRecord, nullptr) << what;
        EXPECT_EQ(project->m_pObjectDefinitions, nullptr) << what;
        EXPECT_EQ(project->m_pDefinitionsB, nullptr) << what;
        EXPECT_EQ(project->m_pGateAreas, nullptr) << what;
        EXPECT_EQ(project->m_pPlacements4, nullptr) << what;
        EXPECT_EQ(project->m_pMonsterList, nullptr) << what;
        EXPECT_EQ(project->MinimapImage, nullptr) << what;
        EXPECT_EQ(project->m_pMapData, nullptr) << what;
        EXPECT_EQ(project->m_pTileData, nullptr) << what;
        EXPECT_EQ(project->ObjectSpriteDataListCount, 0) << what;
        EXPECT_EQ(project->LoadedSpriteNamesCount, 0) << what;
        EXPECT_EQ(project->m_rcLayer1.right, 0) << what;
        for (jObject_Object& o : project->m_ObjectPool4) EXPECT_FALSE(o.m_bActive) << what;
        for (jObject_Other& o : project->m_Others) EXPECT_FALSE(o.m_bActive) << what;
        EXPECT_NE(project->GetMyPlayer(), nullptr) << what;
        EXPECT_EQ(project->m_bLoaded, 0) << what;
    }
};

// A bad count or a cut file past the header: false, and the previous map is gone, not half
// replaced. The header's own values are the new file's.
TEST_F(MapLoadTest, AFileRefusedAfterItsHeaderLeavesAnEmptyWorld) {
    struct Case {
        const char* what;
        void (*change)(ProjectSpec&);
    };
    const Case cases[] = {
        {"301 sprite names", [](ProjectSpec& s) { s.spriteCount = 301; }},
        {"a negative motion count", [](ProjectSpec& s) { s.motionCount = -1; }},
        {"101 placements of pool 1", [](ProjectSpec& s) { s.objects[0].count = 101; }},
        {"201 placements of pool 5", [](ProjectSpec& s) { s.objects[4].count = 201; }},
        {"101 placements of pool 8", [](ProjectSpec& s) { s.objects[7].count = 101; }},
        {"61 point-list records", [](ProjectSpec& s) { s.monsters.count = 61; }},
        {"101 NPC placements", [](ProjectSpec& s) { s.npcs.count = 101; }},
        {"101 equipment NPC placements", [](ProjectSpec& s) { s.equipNpcs.count = 101; }},
        {"101 point-list definitions", [](ProjectSpec& s) { s.monsterDefinitionCount = 101; }},
        {"a negative gate count", [](ProjectSpec& s) { s.gateCount = -3; }},
        {"more points than bytes", [](ProjectSpec& s) { s.monsters.records[0].pointCount = 1 << 28; }},
        {"negative points", [](ProjectSpec& s) { s.monsters.records[0].pointCount = -1; }},
        {"definitions past the end", [](ProjectSpec& s) { s.npcDefinitionCount = 5; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj")) << c.what;
        ProjectSpec spec = fixture::SampleStageProject();
        c.change(spec);
        EXPECT_FALSE(Load(spec)) << c.what;
        ExpectEmptyWorld(c.what);
        EXPECT_EQ(project->m_nTheme, 1) << c.what;
        EXPECT_EQ(project->m_nPrevTheme, -1) << c.what;
    }
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    auto cut = fixture::WriteProjectFile(fixture::SampleStageProject());
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(project->LoadProjectFromMemory(cut.data(), cut.size()));
    ExpectEmptyWorld("a file one byte short");
    // The world takes the next good file as if nothing had happened.
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    EXPECT_EQ(project->m_bLoaded, 1);
    EXPECT_NE(project->GetMap(), nullptr);
}

// A file too short for its header, or missing, is no map: the world stays as it was.
TEST_F(MapLoadTest, AFileWithoutAWholeHeaderLeavesTheWorld) {
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    jMap* map = project->GetMap();
    const auto whole = fixture::WriteProjectFile(fixture::SampleLoginProject());
    for (size_t size : {size_t{0}, size_t{80}, size_t{91}}) {
        EXPECT_FALSE(project->LoadProjectFromMemory(whole.data(), size)) << size;
        EXPECT_EQ(project->GetMap(), map);
        EXPECT_EQ(project->m_nTheme, 1);
        EXPECT_EQ(project->m_nPrevTheme, 1);  // copied before the file is read
        EXPECT_EQ(project->m_bLoaded, 0);
        EXPECT_NE(project->MinimapImage, nullptr);
    }
    EXPECT_FALSE(project->LoadProject(u"./Data/Project/t9_s9.prj"));
    EXPECT_EQ(project->GetMap(), map);
    EXPECT_TRUE(project->m_ObjectPool4.Get(0)->m_bActive);
}

// Point-list records are read past, points and all: every later section arrives, and none of
// them becomes a monster.
TEST_F(MapLoadTest, PointListRecordsAreReadPast) {
    ProjectSpec spec = fixture::SampleStageProject();
    fixture::PlacementSpec second = spec.monsters.records[0];
    second.points.assign(40, {5, 6});
    spec.monsters.records.push_back(second);
    spec.objects[6] = {0, 0, {spec.objects[3].records[0]}, {}};
    spec.objects[7] = {1300, 700, {spec.objects[3].records[1]}, {}};
    ASSERT_TRUE(Load(spec));
    for (jObject_Monster& m : project->m_Monsters) EXPECT_FALSE(m.m_bActive);
    EXPECT_EQ(project->m_nMonsterListCount, 0);
    EXPECT_EQ(project->m_Others.Get(0)->m_nKind, 4000001);
    EXPECT_EQ(project->m_ObjectPool7.Get(0)->m_nKind, 3100001);
    EXPECT_EQ(project->m_ObjectPool8.Get(0)->m_nKind, 3100001);
    EXPECT_EQ(project->m_rcLayer8.right, 1300);
    EXPECT_EQ(project->m_rcLayer8.bottom, 700);
}

TEST_F(MapLoadTest, ThePointListRecordReaderTakesItsPoints) {
    fixture::ProjectSpec spec;
    spec.monsters.records = {{"walker", 7, -1, 1.5f, 10, 20, {{1, 2}, {3, 4}}, {}}};
    const auto bytes = fixture::WriteProjectFile(spec);
    ProjectFileData d;
    ASSERT_TRUE(ReadProjectFile(bytes.data(), bytes.size(), d));
    const MonsterPlacementRecord& r = d.Monsters.p[0];
    EXPECT_EQ(std::u16string(r.szName), u"walker");
    EXPECT_EQ(r.nKind, 7);
    EXPECT_EQ(r.cDirection, -1);
    EXPECT_FLOAT_EQ(r.fScale, 1.5f);
    ASSERT_EQ(r.Points.size(), 2u);
    EXPECT_EQ(r.Points[1].x, 3);
    EXPECT_EQ(r.Points[1].y, 4);

    // A record cut inside its points fails; one read again empties the old points first.
    const uint8_t head[41] = {};
    MonsterPlacementRecord again = r;
    std::vector<uint8_t> one(head, head + 41);
    one[37] = 1;
    one.insert(one.end(), {9, 0, 0, 0, 8, 0, 0, 0});
    vd::ByteReader ok(one);
    ASSERT_TRUE(jProject::ReadPointListRecord(ok, again));
    ASSERT_EQ(again.Points.size(), 1u);
    EXPECT_EQ(again.Points[0].x, 9);
    one.pop_back();
    vd::ByteReader cut(one);
    EXPECT_FALSE(jProject::ReadPointListRecord(cut, again));
}

// The next map starts from nothing: the first map's objects, lists, minimap and registered
// NPCs are gone, and the previous values are the first map's.
TEST_F(MapLoadTest, ASecondMapKeepsNothingOfTheFirst) {
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    ASSERT_NE(project->MinimapImage, nullptr);
    jObject_NPC* npc = project->GetFreeNPC();
    ASSERT_NE(npc, nullptr);
    npc->m_bActive = true;
    npc->m_nKind = 2000001;
    g_mapNpcByKind[2000001] = npc;
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    EXPECT_TRUE(g_mapNpcByKind.empty());
    EXPECT_FALSE(npc->m_bActive);
    EXPECT_EQ(npc->m_nKind, 0);
    EXPECT_EQ(project->m_nPrevMapNumber, 101);
    EXPECT_EQ(project->m_nPrevTheme, 1);
    EXPECT_EQ(project->m_nPrevStage, 1);
    EXPECT_EQ(project->MinimapImage, nullptr);
    EXPECT_EQ(project->m_pDefinitionsB, nullptr);
    EXPECT_FALSE(project->m_Others.Get(0)->m_bActive);
    EXPECT_EQ(project->m_pMapData->GetWidth(), 40);
}

// The hold counters the lingering effects spend are full again on every map.
TEST_F(MapLoadTest, AMapStartsTheSharedHoldCountersFull) {
    g_nLingerCount1 = -20;
    g_nLingerCount2 = 140;
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/t1_s1.prj"));
    EXPECT_EQ(g_nLingerCount1, 600);
    EXPECT_EQ(g_nLingerCount2, 600);
}

TEST_F(MapLoadTest, TheMinimapNeedsAMapAndAThemeAndStageOfZeroOrMore) {
    const struct {
        int theme, stage;
        bool built;
    } cases[] = {{0, 0, true}, {1, 1, true}, {-1, 0, false}, {0, -1, false}, {-1, -1, false}};
    for (const auto& c : cases) {
        ProjectSpec spec = fixture::SampleStageProject();
        spec.theme = c.theme;
        spec.stage = c.stage;
        ASSERT_TRUE(Load(spec));
        EXPECT_EQ(project->MinimapImage != nullptr, c.built) << c.theme << " " << c.stage;
    }
}

// Placing: lists 1-8 become objects of their pools, the registry starts empty before the NPCs,
// the lists are freed and the layer extents stay.
TEST_F(MapLoadTest, PlacingFreesTheListsAndKeepsTheLayerExtents) {
    ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    EXPECT_EQ(project->m_rcLayer1.right, 1280);
    ProjectFileData d;
    const auto bytes = fixture::WriteProjectFile(fixture::SampleStageProject());
    ASSERT_TRUE(ReadProjectFile(bytes.data(), bytes.size(), d));

    // Placement lists handed over by hand, as the loader leaves them.
    project->m_pPlacements5 = d.Objects[4].p.release();
    project->m_nPlacements5Count = 0;
    project->m_pPlacementsC = d.PlacementsC.p.release();
    project->m_nPlacementsCCount = d.PlacementsC.nCount;
    project->m_pDefinitionsC = d.DefinitionsC.p.release();
    project->m_nDefinitionCCount = d.DefinitionsC.nCount;
    project->m_pPlacementsC[0].pDefinition = &project->m_pDefinitionsC[0];
    jObject_NPC* stale = project->GetFreeNPC();
    stale->m_bActive = true;
    g_mapNpcByKind[5] = stale;
    EXPECT_EQ(project->PlaceMapObjects(), 1);
    EXPECT_TRUE(g_mapNpcByKind.empty());
    EXPECT_EQ(project->m_Others.Get(0)->m_nKind, 4000001);
    EXPECT_EQ(project->m_pPlacements5, nullptr);
    EXPECT_EQ(project->m_pPlacementsC, nullptr);
    EXPECT_EQ(project->m_nPlacementsCCount, 0);
    EXPECT_EQ(project->m_rcLayer1.right, 1280);

    EXPECT_TRUE(project->FreePlacements());
    EXPECT_EQ(project->m_rcLayer1.right, 0);
    EXPECT_EQ(project->m_rcLayer8.bottom, 0);
}

// The world's reset gives up the images of the map's sprite packs; pack 61 and the packs
// outside the ranges keep theirs.
TEST_F(MapLoadTest, ClearingTheWorldReleasesTheStagePacks) {
    jSpritePackList packs;
    for (int slot = 0; slot < jSpritePackList::kSlotCount; ++slot) {
        jSpritePack pack;
        auto* e = new jSpritePackEntry();
        e->m_Sprite.m_Frames.resize(1);
        e->m_Sprite.m_nFrameCount = 1;
        pack.m_vSprites.push_back(e);
        packs.SetPack(pack, slot);
    }
    jSpritePackList* saved = g_pSpritePackList;
    g_pSpritePackList = &packs;
    EXPECT_TRUE(project->ClearWorld());
    g_pSpritePackList = saved;
    for (int slot = 0; slot < jSpritePackList::kSlotCount; ++slot) {
        const bool released = (slot >= 37 && slot <= 39) || (slot >= 42 && slot <= 44) ||
                              (slot >= 48 && slot <= 60) || (slot >= 62 && slot <= 75);
        EXPECT_EQ(packs.GetPack(slot)->m_vSprites[0]->IsLoaded(), !released) << slot;
    }
}

}  // namespace
