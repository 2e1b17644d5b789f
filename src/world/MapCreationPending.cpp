// TODO(world): the least form of the map's creation and of placing a project's objects, until
// map creation with its backgrounds' ambient objects and NPC spawning are built.
#include "world/ProjectFile.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Replaces the current map. Without a map record the new map stays bare, and the call still
// returns true.
bool jProject::CreateMap() {
    DeleteMap();
    m_pMap = new jMap();
    if (!m_pMapRecord) return true;
    m_pMap->m_nKind = m_pMapRecord->nKind;
    if (m_pMap->m_nKind == 1) {
        // Tile data already held by the project is reused; only a null pointer triggers a load.
        if (!m_pTileData) LoadTileData(m_pMapRecord->szTileDataName);
        m_pMap->SetTileData(m_pTileData);
    }
    m_pMap->SetMapData(LoadMapData(m_pMapRecord->szMapDataName));
    m_pMap->SetCameraPos(0.0f, 0.0f);
    m_pMap->UpdateBounds();
    for (int i = 0; i < m_pMapRecord->nBackgroundCount && i < 1; ++i)
        if (jDib16* picture = LoadBackgroundPicture(m_pMapRecord->szBackgroundNames[i]))
            m_pMap->SetBackgroundPicture(picture);
    return true;
}

int jProject::PlaceMapObjects() {
    // Since n starts at 0, a pool for which GetObjectPlacements reports no count places nothing.
    const auto place = [this](int pool) {
        int32_t n = 0;
        PlacementRecord* list = GetObjectPlacements(pool, n);
        for (int32_t i = 0; i < n; ++i) AddObjectFromPlacement(&list[i], pool, 1);
    };
    for (int pool = 1; pool <= 6; ++pool) place(pool);
    // The count is also capped at kMonsterRecords, so a larger stored count cannot run the loop
    // past that limit.
    if (m_pMonsterList)
        for (int32_t i = 0; i < m_nMonsterListCount && i < prj::kMonsterRecords; ++i)
            AddMonsterFromPlacement(&m_pMonsterList[i], 6);
    if (m_pPlacementsC)
        for (int32_t i = 0; i < m_nPlacementsCCount && i < prj::kDefinitionPlacements; ++i)
            AddOtherFromPlacement(&m_pPlacementsC[i], 6);
    place(7);
    place(8);
    // Must stay last, after every loop that reads the placement lists.
    FreePlacementLists();
    return 1;
}
