#pragma once
// The world map's data: one record per map, sub-area and region link read from
// WorldMapData.etb, the lookups the rest of the client asks (a map by theme and stage, the
// marker under the mouse in the region view, the region under the mouse in the whole-world
// view) and the small state of the world-map window: the region shown, the record hovered and
// chosen, and the navigation target.
#include <cstdint>
#include <string>
#include <vector>

class CEtbTable;

struct _WORLDMAP_INFO {
    static constexpr int kNameChars = 64;
    static constexpr int kListChars = 128;
    static constexpr int kList1 = 5, kList2 = 5, kList3 = 14;

    int32_t m_nId;
    uint8_t m_byViewClass;
    uint8_t m_byRegionClass;
    int32_t m_nMarkX, m_nMarkY;
    bool m_bSubArea;
    int32_t m_nParentId;
    char16_t m_szName[kNameChars];
    int32_t m_nTheme, m_nStage;
    int32_t m_nValueK, m_nValueL;
    uint8_t m_byGrade;
    int8_t m_byListCount[3];
    char16_t m_szList1[kList1][kListChars];
    char16_t m_szList2[kList2][kListChars];
    char16_t m_szList3[kList3][kListChars];

    _WORLDMAP_INFO() { Clear(); }
    ~_WORLDMAP_INFO() { Clear(); }
    _WORLDMAP_INFO(const _WORLDMAP_INFO&) = default;
    _WORLDMAP_INFO& operator=(const _WORLDMAP_INFO&) = default;
    void Clear();
    bool IsRegionLink() const { return m_nTheme == 99 && m_nStage == 99; }
    // List k (0-2) and its entry i; null outside the list.
    const char16_t* ListEntry(int k, int i) const;
    static int ListCapacity(int k) { return k == 0 ? kList1 : k == 1 ? kList2 : k == 2 ? kList3 : 0; }
};

// The names of the first 40 rows, each once, with "NonData" at index 11.
extern std::vector<std::u16string> g_WorldMapRegionNames;

class CWorldMap {
public:
    static constexpr int kNamedRows = 40;
    static constexpr int kNonDataIndex = 11;
    static constexpr int kMapItemId = 8849050;

    CWorldMap() = default;
    ~CWorldMap() { Clear(); }
    CWorldMap(const CWorldMap&) = delete;
    CWorldMap& operator=(const CWorldMap&) = delete;

    bool Load(const std::u16string& path);
    // The same from the bytes of a whole file (the loader and the fuzz target).
    bool LoadFromMemory(const uint8_t* data, size_t size);
    // x = y = -1: the first record of the map, m_pHover untouched; otherwise the hover lookup,
    // whose answer (or null) is kept in m_pHover.
    const _WORLDMAP_INFO* FindMap(int theme, int stage, int x, int y);
    bool IsNearPoint(int i, int x, int y) const;
    const char16_t* FindName(int theme, int stage) const;
    // The region id under (x, y) of the whole-world view's mask; 0 outside it or without it.
    int PickRegion(int x, int y) const;
    static int RegionOfColor(uint16_t colour);
    void GetMarkerPosition(int& x, int& y) const;
    void ResetSelection();
    void SetName(const char16_t* text);
    void Clear();

    // Selection, tooltip and quest guidance.
    void Select();
    void ApplyDestination();
    // The answer to the pick's question (kind 29239): the same hand-over of the picked record.
    void ConfirmPickedMap() { ApplyDestination(); }
    void DrawTooltip(int x, int y);
    void GuideToQuestGoal(int kind, int questId);

    // The region id of a region class; -1 for the classes without one (11, 14, above 15).
    static int RegionIdOfClass(int regionClass);
    // Whether a theme (with its stage for theme 18) belongs to a region class.
    static bool ThemeInClass(int regionClass, int theme, int stage);

    int32_t m_nRegionView = 0;
    int32_t m_nTargetRegion = 0;
    bool m_bShowTarget = false;
    char16_t m_szName[_WORLDMAP_INFO::kNameChars] = {};
    int32_t m_nCount = 0;
    const _WORLDMAP_INFO* m_pHover = nullptr;
    const _WORLDMAP_INFO* m_pSelected = nullptr;
    std::vector<_WORLDMAP_INFO> m_vRecords;

private:
    bool Fill(CEtbTable& table);
    // What the hover lookup reads of each record, side by side: the records are large and the
    // lookup walks them all once per update step.
    struct HoverKey {
        int32_t markX, markY;
        int8_t regionClass;  // the class the record is tested against; -1 none
    };
    std::vector<HoverKey> m_vHoverKeys;
};

extern CWorldMap g_WorldMap;
