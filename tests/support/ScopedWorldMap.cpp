/*
 * Encodes the rows as file bytes in memory and loads them into g_WorldMap. Records and region
 * names are cleared before each load, so repeated calls to Rows never add up.
 */
#include "support/ScopedWorldMap.h"

#include "features/CWorldMap.h"

namespace fixture {

ScopedWorldMap::ScopedWorldMap(const std::vector<WorldMapRow>& rows) { Rows(rows); }

ScopedWorldMap::~ScopedWorldMap() {
    g_WorldMap.Clear();
    g_WorldMapRegionNames.clear();
}

void ScopedWorldMap::Rows(const std::vector<WorldMapRow>& rows) {
    g_WorldMap.Clear();
    g_WorldMapRegionNames.clear();
    const std::vector<uint8_t> file = WorldMapEtb(rows);
    m_bLoaded = g_WorldMap.LoadFromMemory(file.data(), file.size());
    g_WorldMap.ResetSelection();
}

}  // namespace fixture
