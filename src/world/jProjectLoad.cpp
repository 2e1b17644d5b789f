// Loading a map project file into the project: the reset of the previous map, the sections in
// file order, the stage's files and bindings, the map, its objects and its minimap.
#include <algorithm>
#include <memory>

#include "core/AttackSoundLatch.h"
#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "core/LingerCounts.h"
#include "media/device/MediaFile.h"
#include "world/NpcRegistry.h"
#include "world/ProjectFile.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

template <typename T>
T* Release(RecordArray<T>& a, int32_t& count) {
    count = a.nCount;
    return a.p.release();
}

// A list's count as far as its array goes.
int32_t Placed(int32_t count, int capacity) { return std::clamp<int32_t>(count, 0, capacity); }

}  // namespace

bool jProject::LoadProject(const char16_t* path) {
    MediaFile file;
    if (!path || !file.Open(path)) {
        // The stage compares these with the new values to tell where the player came from.
        m_nPrevMapNumber = m_nMapNumber;
        m_nPrevTheme = m_nTheme;
        m_nPrevStage = m_nStage;
        m_bLoaded = 0;
        return false;
    }
    const vd::ByteReader& r = file.Reader();
    return LoadProjectFromMemory(r.Data(), r.Size());
}

bool jProject::LoadProjectFromMemory(const uint8_t* data, size_t size) {
    m_nPrevMapNumber = m_nMapNumber;
    m_nPrevTheme = m_nTheme;
    m_nPrevStage = m_nStage;
    m_bLoaded = 0;

    vd::ByteReader r(data, size);
    auto file = std::make_unique<ProjectFileData>();
    ProjectFileData& d = *file;
    // A file too short for its header is no map at all: the world stays.
    if (!ReadProjectHeader(r, d)) return false;
    m_szProjectName = d.szName;
    m_nMapNumber = d.nMapNumber;
    m_nTheme = d.nTheme;
    m_nStage = d.nStage;
    ClearWorld();

    // The rest is checked whole before the project takes any of it: a refused file leaves an
    // empty world, never half of one.
    if (!ReadProjectBody(r, d)) return false;

    m_nBackgroundNameCount = d.nBackgroundNameCount;
    if (d.nBackgroundNameCount == 1) m_szBackgroundNames[0] = d.szBackgroundName;
    m_szTileDataName = d.szTileDataName;
    m_szMapDataName = d.szMapDataName;
    LoadedSpriteNamesCount = d.SpriteNames.nCount;
    for (int i = 0; i < d.SpriteNames.nCount; ++i) LoadedSpriteNames[i] = d.SpriteNames.p[i];
    LoadedMotionNamesCount = d.MotionNames.nCount;
    for (int i = 0; i < d.MotionNames.nCount; ++i) LoadedMotionNames[i] = d.MotionNames.p[i];

    m_pMapRecord = d.pMapRecord.release();
    m_pGateAreas = Release(d.Gates, m_nGateAreaCount);
    m_pValueRecords = Release(d.Values, m_nValueRecordCount);
    m_pObjectDefinitions = Release(d.ObjectDefinitions, m_nObjectDefinitionCount);
    m_pDefinitionsA = Release(d.DefinitionsA, m_nDefinitionACount);
    m_pDefinitionsB = Release(d.DefinitionsB, m_nDefinitionBCount);
    m_pDefinitionsC = Release(d.DefinitionsC, m_nDefinitionCCount);
    m_pDefinitionsD = Release(d.DefinitionsD, m_nDefinitionDCount);
    m_pBackgroundLayer1 = Release(d.Objects[0], m_nBackgroundLayer1Count);
    m_pBackgroundLayer2 = Release(d.Objects[1], m_nBackgroundLayer2Count);
    m_pBackgroundLayer3 = Release(d.Objects[2], m_nBackgroundLayer3Count);
    m_pPlacements4 = Release(d.Objects[3], m_nPlacements4Count);
    m_pPlacements5 = Release(d.Objects[4], m_nPlacements5Count);
    m_pPlacements6 = Release(d.Objects[5], m_nPlacements6Count);
    m_pPlacements7 = Release(d.Objects[6], m_nPlacements7Count);
    m_pBackgroundLayer8 = Release(d.Objects[7], m_nBackgroundLayer8Count);
    m_rcLayer1 = d.rcLayer[0];
    m_rcLayer2 = d.rcLayer[1];
    m_rcLayer3 = d.rcLayer[2];
    m_rcLayer8 = d.rcLayer[7];
    // The point-list records stay until the lists are freed, but nothing is made of them.
    m_pMonsterList = Release(d.Monsters, m_nMonsterListCount);
    m_nMonsterListCount = 0;
    m_pPlacementsB = Release(d.PlacementsB, m_nPlacementsBCount);
    m_pPlacementsC = Release(d.PlacementsC, m_nPlacementsCCount);
    m_pPlacementsD = Release(d.PlacementsD, m_nPlacementsDCount);

    LoadStageResources();
    BindDefinitions();
    BindPlacements();
    CreateMap();
    PlaceMapObjects();
    if (m_pMap && m_nTheme >= 0 && m_nStage >= 0) PrepareMinimap();
    ResetLingerCounts();
    m_bLoaded = 1;
    return true;
}

bool jProject::ClearWorld() {
    FreeDefinitionLists();
    FreePlacements();
    DeleteMap();
    ResetWorld();
    FreeResourceLists();
    m_szBackgroundNames[0].Clear();
    m_szTileDataName.Clear();
    m_szMapDataName.Clear();
    DeleteMinimap();
    ReleaseStagePacks();
    // The effects are gone with the world, and so is any hold on their shared attack sound.
    ResetAttackSoundLatch();
    // The registered NPCs give up their names and scripts with the reset.
    for (auto& entry : g_mapNpcByKind)
        if (entry.second) entry.second->Reset();
    g_mapNpcByKind.clear();
    return true;
}

bool jProject::FreePlacements() {
    FreePlacementLists();
    m_rcLayer1 = m_rcLayer2 = m_rcLayer3 = m_rcLayer8 = RECT{0, 0, 0, 0};
    return true;
}

int jProject::PlaceMapObjects() {
    const auto place = [this](int pool) {
        int32_t n = 0;
        PlacementRecord* list = GetObjectPlacements(pool, n);
        for (int32_t i = 0; i < n; ++i) AddObjectFromPlacement(&list[i], pool, 1);
    };
    for (int pool = 1; pool <= 6; ++pool) place(pool);
    if (m_pMonsterList)
        for (int32_t i = 0; i < Placed(m_nMonsterListCount, prj::kMonsterRecords); ++i)
            AddMonsterFromPlacement(&m_pMonsterList[i], 6);
    g_mapNpcByKind.clear();
    // Mode 6 places in world coordinates, as every mode but 2 does.
    if (m_pPlacementsB)
        for (int32_t i = 0; i < Placed(m_nPlacementsBCount, prj::kDefinitionPlacements); ++i)
            PlaceNPC(&m_pPlacementsB[i], 6);
    if (m_pPlacementsC)
        for (int32_t i = 0; i < Placed(m_nPlacementsCCount, prj::kDefinitionPlacements); ++i)
            AddOtherFromPlacement(&m_pPlacementsC[i], 6);
    if (m_pPlacementsD)
        for (int32_t i = 0; i < Placed(m_nPlacementsDCount, prj::kDefinitionPlacements); ++i)
            PlaceEquipNPC(&m_pPlacementsD[i], 6);
    place(7);
    place(8);
    // The background layer extents stay: the layers' drawing reads them.
    FreePlacementLists();
    return 1;
}
