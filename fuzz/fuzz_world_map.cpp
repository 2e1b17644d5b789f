// WorldMapData.etb of any bytes through the world map's loader, then lookups at points of the
// input: every answer is a record of the array with its marker within the tolerance, the names
// end inside their fields, the list counts stay in their lists and "NonData" is in the names.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "support/WorldMapWriter.h"

namespace {

void CheckRecord(const _WORLDMAP_INFO& r) {
    if (std::find(r.m_szName, r.m_szName + _WORLDMAP_INFO::kNameChars, u'\0') == r.m_szName + _WORLDMAP_INFO::kNameChars)
        std::abort();
    for (int k = 0; k < 3; ++k)
        if (r.m_byListCount[k] < 0 || r.m_byListCount[k] > _WORLDMAP_INFO::ListCapacity(k)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first 8 bytes pick the lookups; the rest is the file.
    vdfuzz::Bytes in{data, size < 8 ? size : 8};
    const uint8_t* file = data + (size < 8 ? size : 8);
    const size_t fileSize = size < 8 ? 0 : size - 8;
    CWorldMap& m = g_WorldMap;
    m.Clear();
    g_WorldMapRegionNames.clear();
    const bool loaded = m.LoadFromMemory(file, fileSize);
    if (loaded && std::find(g_WorldMapRegionNames.begin(), g_WorldMapRegionNames.end(), u"NonData") ==
                      g_WorldMapRegionNames.end())
        std::abort();
    if (m.m_nCount != static_cast<int>(m.m_vRecords.size())) std::abort();
    for (const _WORLDMAP_INFO& r : m.m_vRecords) CheckRecord(r);
    g_nTheme = in.Byte(), g_nStage = in.Byte();
    m.m_nRegionView = static_cast<int8_t>(in.Byte());
    const int theme = in.Byte(), stage = in.Byte();
    const int x = static_cast<int8_t>(in.Byte()) * 4, y = static_cast<int8_t>(in.Byte()) * 4;
    const _WORLDMAP_INFO* hover = m.FindMap(theme, stage, x, y);
    if (hover != m.m_pHover) std::abort();
    if (hover) {
        if (hover < m.m_vRecords.data() || hover >= m.m_vRecords.data() + m.m_vRecords.size()) std::abort();
        if (hover->m_nMarkX < 0 || hover->m_nMarkY < 0 || std::abs(int64_t{hover->m_nMarkX} - x) > 15 ||
            std::abs(int64_t{hover->m_nMarkY} - y) > 15)
            std::abort();
    }
    const _WORLDMAP_INFO* exact = m.FindMap(theme, stage, -1, -1);
    if (exact && (exact->m_nTheme != theme || exact->m_nStage != stage)) std::abort();
    if (m.m_pHover != hover) std::abort();
    m.m_pSelected = hover;
    m.Select();
    int mx = 0, my = 0;
    m.GetMarkerPosition(mx, my);
    if ((mx < 0) != (my < 0)) std::abort();
    m.Clear();
    g_WorldMapRegionNames.clear();
    g_nTheme = g_nStage = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    using fixture::WorldMapPlace;
    // Seven lookup bytes, padded to the eight the target takes before the file.
    auto add = [out](const std::vector<uint8_t>& lookups, const std::vector<fixture::WorldMapRow>& rows) {
        std::vector<uint8_t> seed = lookups;
        seed.resize(8, 0);
        const std::vector<uint8_t> file = fixture::WorldMapEtb(rows);
        seed.insert(seed.end(), file.begin(), file.end());
        out->push_back(seed);
    };
    fixture::WorldMapRow link = WorldMapPlace(3, 3, 99, 99, 40, 40, u"Link");
    link.regionClass = 0;
    fixture::WorldMapRow lists = WorldMapPlace(4, 0, 2, 1, 20, 24, u"Lists");
    lists.counts[0] = 9, lists.counts[2] = 14;
    lists.lists[0] = {u"a", u"b"};
    add({3, 1, 0xFF, 3, 1, 5, 6}, {WorldMapPlace(1, 0, 3, 1, 20, 24, u"One"), WorldMapPlace(2, 0, 3, 1, 20, 24, u"Two")});
    add({22, 1, 22, 22, 1, 10, 10}, {link, lists, WorldMapPlace(5, 3, 18, 11, 40, 40, std::u16string(90, u'x'))});
    add({18, 12, 0xFF, 18, 9, 0, 0}, {WorldMapPlace(6, 2, 18, 9, -1, 0, u"Hidden")});
}
