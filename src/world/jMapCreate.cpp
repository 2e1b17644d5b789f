// The live map of a loaded project: a fresh jMap over the tile set and grid of the current map
// record, its background picture and, for a few backgrounds, the drifting scenery in front of
// it.
#include <cstring>
#include <span>
#include <string>

#include "core/ScreenSize.h"
#include "media/device/jDib16.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct AmbientRow {
    int action;      // added to the layout's base action
    int yBase;       // layout A: added to half the map's height
    int yRange;
    int count;
    int xRange[5];   // each object's own range and offset
    int xOffset[5];
    float speed;
};

// Layout A: six rows of 26 objects in all, laid out around half the map's height.
constexpr AmbientRow kLayoutA[] = {
    {5, 0, 50, 5, {500, 500, 500, 500, 500}, {0, 1300, 2300, 3000, 3600}, 0.1f},
    {4, -50, 50, 4, {500, 500, 500, 500}, {500, 1500, 3000, 4000}, 0.2f},
    {3, -130, 50, 5, {500, 500, 500, 500, 500}, {0, 1000, 2000, 3000, 4000}, 0.35f},
    {2, -220, 50, 4, {500, 500, 500, 500}, {500, 1500, 3000, 4000}, 0.5f},
    {1, -400, 50, 4, {300, 500, 500, 500}, {0, 1300, 2500, 3500}, 0.7f},
    {0, -500, 50, 4, {500, 500, 500, 500}, {500, 1500, 3000, 4500}, 0.8f},
};

// Layout B: seven objects at fixed heights.
constexpr AmbientRow kLayoutB[] = {
    {5, 550, 50, 1, {500}, {0}, 0.2f},  {4, 500, 50, 1, {500}, {0}, 0.4f},   {3, 420, 50, 1, {500}, {0}, 0.6f},
    {3, 420, 50, 1, {500}, {500}, 0.3f}, {2, 300, 50, 1, {500}, {0}, 0.8f}, {1, 150, 100, 1, {300}, {0}, 1.0f},
    {0, 50, 100, 1, {500}, {0}, 1.2f},
};

struct AmbientBackground {
    const char16_t* name;
    bool layoutA;
    int baseAction;
};

constexpr AmbientBackground kAmbientBackgrounds[] = {
    {u"t14_1.bg", true, 0}, {u"t8_1.bg", true, 0},   {u"t42_1.bg", true, 0},  {u"t43_1.bg", true, 0},
    {u"t44_1.bg", true, 0}, {u"t8_3.bg", false, 6}, {u"t8_4.bg", false, 12}, {u"t1_1.bg", true, 18},
};

// The first listed background that the file name equals or begins (over the name's length).
const AmbientBackground* FindAmbientBackground(const char16_t* fileName) {
    const size_t length = std::char_traits<char16_t>::length(fileName);
    for (const AmbientBackground& b : kAmbientBackgrounds)
        if (std::char_traits<char16_t>::length(b.name) >= length &&
            std::char_traits<char16_t>::compare(fileName, b.name, length) == 0)
            return &b;
    return nullptr;
}

}  // namespace

bool jProject::SetMap(jMapRecord* record) {
    m_pMapRecord = record;
    return CreateMap();
}

bool jProject::CreateMap() {
    jMapRecord* record = m_pMapRecord;
    if (!record) return false;
    DeleteMap();
    m_pMap = new jMap();
    if (record->nKind == 1) {
        // The tile set stays with the project until the world is cleared.
        if (!m_pTileData) LoadTileData(record->szTileDataName);
        if (m_pTileData) m_pMap->SetTileData(m_pTileData);
    }
    m_pMapData = LoadMapData(record->szMapDataName);
    if (m_pMapData) m_pMap->SetMapData(m_pMapData);
    m_pMap->m_nKind = record->nKind;
    m_pMap->SetCameraX(0.0f);
    m_pMap->SetCameraY(0.0f);
    m_pMap->UpdateBounds();

    const int count = record->nBackgroundCount < 1 ? record->nBackgroundCount : 1;
    for (int i = 0; i < count; ++i) {
        jDib16* picture = LoadBackgroundPicture(record->szBackgroundNames[i]);
        if (!picture) continue;
        m_pMap->SetBackgroundPicture(picture);
        // The background is drawn at the record's width: never narrower than the screen.
        if (record->nWidth < GetScreenWidth() && picture->m_nWidth < GetScreenWidth())
            record->nWidth = GetScreenWidth();
        if (m_rcLayer1.right - m_rcLayer1.left <= 1024) continue;
        const char16_t* path = record->szBackgroundNames[i].c_str();
        const char16_t* slash = nullptr;
        for (const char16_t* p = path; *p; ++p)
            if (*p == u'\\') slash = p;
        if (!slash) continue;
        const AmbientBackground* b = FindAmbientBackground(slash + 1);
        if (!b) continue;
        const RECT& bounds = m_pMap->GetBounds();
        const int half = (bounds.bottom - bounds.top) / 2;
        const std::span<const AmbientRow> rows = b->layoutA ? std::span<const AmbientRow>(kLayoutA)
                                                            : std::span<const AmbientRow>(kLayoutB);
        for (const AmbientRow& row : rows) {
            for (int k = 0; k < row.count; ++k) {
                // Both draws are taken whether or not the object is made: y first, then x.
                const int ry = plat::Rand();
                const int rx = plat::Rand();
                const int y = (b->layoutA ? half : 0) + row.yBase + ry % row.yRange;
                const int x = rx % row.xRange[k] + row.xOffset[k];
                AddBackgroundObject(x, y, b->baseAction + row.action, row.speed);
            }
        }
    }
    return true;
}
