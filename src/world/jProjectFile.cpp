// The tile set and grid a map project names, and the lookups over its record lists.
#include "core/CLog.h"
#include "media/device/MediaFile.h"
#include "media/device/jTileData.h"
#include "world/ProjectFile.h"
#include "world/ProjectNames.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// The first match wins, so a repeated id hides the later records. The result points into the list
// itself and is good only while that list stays where it is.
template <typename T>
T* FindById(T* list, int32_t count, int32_t id) {
    // A missing list gives null whatever its count says; a zero or negative count simply runs no
    // loop.
    if (!list) return nullptr;
    for (int32_t i = 0; i < count; ++i)
        if (list[i].nId == id) return &list[i];
    return nullptr;
}

template <typename T>
T* FindByName(T* list, int32_t count, const char16_t* name) {
    if (!list) return nullptr;
    for (int32_t i = 0; i < count; ++i)
        if (SameNameNoCase(list[i].szName, name)) return &list[i];
    return nullptr;
}

}  // namespace

// Replaces the tile set even when the same name is asked for again. The old one is freed before
// the new one loads, so a failure leaves m_pTileData null; the stored name is written only on
// success.
jTileData* jProject::LoadTileData(const char16_t* name) {
    const std::u16string path = ProjectDataPath(m_DataFolder, name);
    DeleteTileData();
    m_pTileData = new jTileData();
    if (!path.empty() && m_pTileData->Load(path)) {
        m_szTileDataName = name;
        return m_pTileData;
    }
    DeleteTileData();
    return nullptr;
}

// Unlike the tile set, a grid already held under this name is returned as it is, and pointers to
// it stay good. Another name frees the old grid first, so a failed load leaves no grid at all.
jMapData* jProject::LoadMapData(const char16_t* name) {
    // The stored name has no folders, so only a name without folders is found again.
    if (m_pMapData && name && SameNameNoCase(m_pMapData->GetName(), name)) return m_pMapData;
    const std::u16string path = ProjectDataPath(m_DataFolder, name);
    DeleteMapData();
    m_pMapData = new jMapData();
    if (!path.empty() && m_pMapData->Load(path.c_str())) {
        m_szMapDataName = name;
        return m_pMapData;
    }
    DeleteMapData();
    // The world still opens, without its ground: the player is told once what is missing.
    if (name && *name)
        LogMissingFile(path.empty() ? std::u16string(name) : path, "the map is shown without its ground and walls");
    return nullptr;
}

void jProject::DeleteTileData() {
    // The map may hold the same pointer, so it is cleared before the delete and cannot be left on
    // freed memory. A map that holds a different tile set keeps it.
    if (m_pMap && m_pMap->m_pTileData == m_pTileData) m_pMap->m_pTileData = nullptr;
    delete m_pTileData;
    m_pTileData = nullptr;
}

void jProject::DeleteMapData() {
    // Must come before the delete, while the two pointers can still be compared.
    if (m_pMap && m_pMap->m_pMapData == m_pMapData) m_pMap->m_pMapData = nullptr;
    delete m_pMapData;
    m_pMapData = nullptr;
}

// This lookup and those for lists B, C and D return null for an unknown id and leave the list
// alone, whereas FindMonsterData adds a record for it.
ObjectDefinitionRecord* jProject::FindObjectData(int32_t id) {
    return FindById(m_pObjectDefinitions, m_nObjectDefinitionCount, id);
}
NPCDefinitionRecord* jProject::FindDefinitionB(int32_t id) { return FindById(m_pDefinitionsB, m_nDefinitionBCount, id); }
OtherDefinitionRecord* jProject::FindDefinitionC(int32_t id) {
    return FindById(m_pDefinitionsC, m_nDefinitionCCount, id);
}
EquipNPCDefinitionRecord* jProject::FindDefinitionD(int32_t id) {
    return FindById(m_pDefinitionsD, m_nDefinitionDCount, id);
}

ObjectDefinitionRecord* jProject::FindObjectDataByName(const char16_t* name) {
    return FindByName(m_pObjectDefinitions, m_nObjectDefinitionCount, name);
}
MonsterDefinitionRecord* jProject::FindDefinitionByNameA(const char16_t* name) {
    // Works only for 1 to 99 records, in step with FindMonsterData, which gives up at 100. With
    // 100 records no name is found here, while the other lists are searched at whatever count they
    // hold.
    if (m_nDefinitionACount < 1 || m_nDefinitionACount > 99) return nullptr;
    return FindByName(m_pDefinitionsA, m_nDefinitionACount, name);
}
NPCDefinitionRecord* jProject::FindDefinitionByNameB(const char16_t* name) {
    return FindByName(m_pDefinitionsB, m_nDefinitionBCount, name);
}
OtherDefinitionRecord* jProject::FindDefinitionByNameC(const char16_t* name) {
    return FindByName(m_pDefinitionsC, m_nDefinitionCCount, name);
}
EquipNPCDefinitionRecord* jProject::FindDefinitionByNameD(const char16_t* name) {
    return FindByName(m_pDefinitionsD, m_nDefinitionDCount, name);
}

PlacementRecord* jProject::GetObjectPlacements(int pool, int32_t& count) {
    // Both arrays follow the pool numbers, pool 1 at index 0, and must stay in the same order, or
    // a list would be paired with another list's count.
    PlacementRecord* const lists[8] = {m_pBackgroundLayer1, m_pBackgroundLayer2, m_pBackgroundLayer3, m_pPlacements4,
                                       m_pPlacements5,      m_pPlacements6,      m_pPlacements7, m_pBackgroundLayer8};
    const int32_t counts[8] = {m_nBackgroundLayer1Count, m_nBackgroundLayer2Count, m_nBackgroundLayer3Count,
                               m_nPlacements4Count,      m_nPlacements5Count,      m_nPlacements6Count,
                               m_nPlacements7Count,      m_nBackgroundLayer8Count};
    // Set before the checks, so a caller that loops up to count does nothing when null comes back.
    count = 0;
    if (pool < 1 || pool > 8 || !lists[pool - 1]) return nullptr;
    const int32_t n = counts[pool - 1], cap = prj::ObjectPlacementCapacity(pool);
    // Keeps the count inside the list: for a capacity of 100, a stored 120 gives 100 and a stored
    // -1 gives 0.
    count = n < 0 ? 0 : n < cap ? n : cap;
    return lists[pool - 1];
}

// Each list goes with its own count. The pDefinition pointers that BindPlacements put in the
// records are borrowed, and the definition lists are not freed here.
void jProject::FreePlacementLists() {
    FreeOwnedArray(m_pBackgroundLayer1, m_nBackgroundLayer1Count);
    FreeOwnedArray(m_pBackgroundLayer2, m_nBackgroundLayer2Count);
    FreeOwnedArray(m_pBackgroundLayer3, m_nBackgroundLayer3Count);
    FreeOwnedArray(m_pPlacements4, m_nPlacements4Count);
    FreeOwnedArray(m_pPlacements5, m_nPlacements5Count);
    FreeOwnedArray(m_pPlacements6, m_nPlacements6Count);
    FreeOwnedArray(m_pMonsterList, m_nMonsterListCount);
    FreeOwnedArray(m_pPlacementsB, m_nPlacementsBCount);
    FreeOwnedArray(m_pPlacementsC, m_nPlacementsCCount);
    FreeOwnedArray(m_pPlacementsD, m_nPlacementsDCount);
    FreeOwnedArray(m_pPlacements7, m_nPlacements7Count);
    FreeOwnedArray(m_pBackgroundLayer8, m_nBackgroundLayer8Count);
}
