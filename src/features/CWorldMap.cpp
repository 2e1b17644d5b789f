/*
 * Turns the rows of the map table into fixed-size records and answers questions about them by
 * theme, stage, position or colour. Both loaders end in Fill, which rebuilds the records and a
 * parallel list of hover keys, so one index means the same row in both. FindMap by position walks
 * the keys and leaves its answer in m_pHover, a pointer into the record vector that lasts only
 * until the next fill or Clear. The hover distance depends on the shown region and on the current
 * theme and stage. PickRegion works apart from the records: it reads a pixel of a mask image and
 * translates its colour.
 */
#include "features/CWorldMap.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "data/CEtbTable.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "platform/GfxSurface.h"
#include "platform/MessageBox.h"
#include "stage/MyStage.h"

std::vector<std::u16string> g_WorldMapRegionNames;
CWorldMap g_WorldMap;

namespace {

// Copies a cell's text into a fixed field; a longer text is cut so the field stays terminated.
void CopyCell(char16_t* out, int capacity, const char16_t* text) {
    // A null text gives an all-zero field. The tail is zeroed too, so nothing of an earlier text
    // remains; with a capacity of 64 at most 63 characters are kept.
    int n = 0;
    if (text)
        while (n < capacity - 1 && text[n]) {
            out[n] = text[n];
            ++n;
        }
    std::fill(out + n, out + capacity, u'\0');
}

// The count is the cell's low byte read as signed: 20 becomes 14 for a list of 14, while 200 reads
// as -56 and becomes 0. The drawing loops use the result as their bound.
int8_t ClampCount(int32_t cell, int capacity) {
    return static_cast<int8_t>(std::clamp<int32_t>(static_cast<int8_t>(cell & 0xFF), 0, capacity));
}

// The column letters of the data file: 0 "A" ... 25 "Z", 26 "AA" ...
std::u16string Column(int index) {
    // Index 39 gives "AN": 39 / 26 - 1 is 0 for the first letter and 39 % 26 is 13 for the second.
    // Two letters reach up to index 701, "ZZ".
    std::u16string s;
    if (index >= 26) s += static_cast<char16_t>(u'A' + index / 26 - 1);
    s += static_cast<char16_t>(u'A' + index % 26);
    return s;
}

// Both ends are inclusive. A span left as 0, 0 is an unused slot, which InSpans skips.
struct ThemeSpan {
    int first, last;
};

// The themes of each region class; theme 18 is placed by its stage below.
struct RegionClass {
    int regionId;
    ThemeSpan spans[4];
};
// The position in this array is the class number that the records store, so rows must not be
// reordered. ThemeInClass also names classes 2 and 3 by position.
constexpr RegionClass kClasses[16] = {
    {1, {{1, 6}}},
    {7, {{7, 11}, {16, 16}}},
    {12, {{12, 15}, {17, 17}, {19, 19}}},
    {22, {{22, 23}}},
    {20, {{20, 21}}},
    {24, {{24, 26}, {31, 36}}},
    {27, {{27, 28}}},
    {37, {{37, 41}}},
    {42, {{42, 44}}},
    {45, {{45, 48}}},
    {51, {{49, 51}}},
    {-1, {{1101, 1110}}},
    {52, {{52, 55}, {61, 61}}},
    {57, {{56, 58}, {60, 60}, {62, 63}}},
    {-1, {{1121, 1131}}},
    {65, {{65, 65}, {67, 68}}},
};
// The hover lookup tries the classes in this order.
constexpr int kClassOrder[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 15, 14};

// These stages of theme 18 count with region 22, the others with region 12, and they also narrow
// the hover distance.
bool DenseStage18(int stage) { return stage >= 10 && stage <= 13; }

struct MaskColour {
    uint16_t colour;
    int region;
};
// Pixels are compared for an exact match, so a blended or converted colour finds no region.
constexpr MaskColour kMaskColours[] = {
    {0x8F16, 37}, {0x9135, 20}, {0x9CEF, 7},  {0xA9E7, 22}, {0xB41F, 57}, {0xB9E7, 1},  {0xFD03, 42},
    {0xBCF3, 27}, {0xC3E0, 51}, {0xC4C6, 12}, {0xCCF0, 24}, {0xEC6B, 65}, {0xFC1B, 52}, {0xFE80, 45},
};

// These spans are kept apart from kClasses, and a change to one table does not reach the other.
// Theme 1101, for example, has a class but no marker here.
struct MarkerSpan {
    ThemeSpan spans[4];
    int x, y;
};
// Theme 18 goes to the row of its stage before this table is read.
constexpr MarkerSpan kMarkers[] = {
    {{{1, 6}}, 452, 252},
    {{{7, 11}, {16, 16}}, 404, 210},
    {{{12, 15}, {17, 17}, {19, 19}}, 336, 170},
    {{{22, 23}}, 282, 154},
    {{{20, 21}}, 342, 294},
    {{{24, 26}, {31, 36}}, 280, 100},
    {{{27, 28}}, 530, 262},
    {{{37, 41}}, 214, 136},
    {{{42, 44}}, 432, 390},
    {{{45, 48}}, 328, 408},
    {{{49, 51}}, 258, 368},
    {{{52, 55}}, 110, 388},
    {{{56, 58}, {60, 60}, {62, 63}}, 82, 278},
    {{{65, 65}, {67, 68}}, 140, 230},
};

bool InSpans(const ThemeSpan* spans, int count, int theme) {
    // The test on last keeps the zero-filled slots from matching theme 0.
    for (int i = 0; i < count; ++i)
        if (spans[i].last > 0 && theme >= spans[i].first && theme <= spans[i].last) return true;
    return false;
}

}  // namespace

// The constructor runs this, so a record placed by emplace_back starts zeroed. The fields have no
// initialisers of their own, so a new field has to be added here as well.
void _WORLDMAP_INFO::Clear() {
    m_nId = 0;
    m_byViewClass = m_byRegionClass = 0;
    m_nMarkX = m_nMarkY = 0;
    m_bSubArea = false;
    m_nParentId = 0;
    std::memset(m_szName, 0, sizeof m_szName);
    m_nTheme = m_nStage = 0;
    m_nValueK = m_nValueL = 0;
    m_byGrade = 0;
    m_byListCount[0] = m_byListCount[1] = m_byListCount[2] = 0;
    std::memset(m_szList1, 0, sizeof m_szList1);
    std::memset(m_szList2, 0, sizeof m_szList2);
    std::memset(m_szList3, 0, sizeof m_szList3);
}

const char16_t* _WORLDMAP_INFO::ListEntry(int k, int i) const {
    // ListCapacity is 0 for a k outside 0-2, so this check also rejects a bad list number, and the
    // last branch below stands for list 2 alone.
    if (i < 0 || i >= ListCapacity(k)) return nullptr;
    return k == 0 ? m_szList1[i] : k == 1 ? m_szList2[i] : m_szList3[i];
}

int CWorldMap::RegionIdOfClass(int regionClass) {
    return regionClass >= 0 && regionClass < 16 ? kClasses[regionClass].regionId : -1;
}

bool CWorldMap::ThemeInClass(int regionClass, int theme, int stage) {
    if (regionClass < 0 || regionClass >= 16) return false;
    // Decided before the table is read, because the stage splits this theme: stage 12 belongs to
    // class 3 and stage 9 to class 2.
    if (theme == 18) return regionClass == (DenseStage18(stage) ? 3 : 2);
    return InSpans(kClasses[regionClass].spans, 4, theme);
}

bool CWorldMap::Load(const std::u16string& path) {
    CEtbTable table;
    // A failed load returns before Fill, so the records of an earlier load stay as they were.
    if (!table.Load(path)) {
        plat::dialog::MessageBox(u"WorldMapLoad Error", u"");
        return false;
    }
    return Fill(table);
}

bool CWorldMap::LoadFromMemory(const uint8_t* data, size_t size) {
    CEtbTable table;
    if (!data || !table.LoadFromMemory(data, size)) {
        plat::dialog::MessageBox(u"WorldMapLoad Error", u"");
        return false;
    }
    return Fill(table);
}

bool CWorldMap::Fill(CEtbTable& table) {
    // A second load replaces the records: nothing may point into the old ones.
    m_pHover = m_pSelected = nullptr;
    m_vRecords.clear();
    m_vHoverKeys.clear();
    m_nCount = std::max(0, table.GetRowCount());
    // The room is reserved for all rows at once; growing inside the loop would copy every large
    // record already filled.
    m_vRecords.reserve(static_cast<size_t>(m_nCount));
    m_vHoverKeys.reserve(static_cast<size_t>(m_nCount));
    // Each column's name is found once for the table, not once per row.
    int col[40];
    // Sixteen single columns and 5 + 5 + 14 list entries make 40, the columns "A" to "AN".
    for (int c = 0; c < 40; ++c) col[c] = table.ColumnOf(Column(c).c_str());
    for (int i = 0; i < m_nCount; ++i) {
        // Filled where it is kept: a record is some 6 KB of text fields.
        _WORLDMAP_INFO& r = m_vRecords.emplace_back();
        auto Int = [&](int c) { return table.GetIntAt(i, 0, col[c]); };
        r.m_nId = Int(0);
        r.m_byViewClass = static_cast<uint8_t>(Int(1));
        r.m_byRegionClass = static_cast<uint8_t>(Int(2));
        r.m_nMarkX = Int(3);
        r.m_nMarkY = Int(4);
        r.m_bSubArea = Int(5) != 0;
        r.m_nParentId = Int(6);
        CopyCell(r.m_szName, _WORLDMAP_INFO::kNameChars, table.GetStringAt(i, 0, col[7]));
        r.m_nTheme = Int(8);
        r.m_nStage = Int(9);
        r.m_nValueK = Int(10);
        r.m_nValueL = Int(11);
        r.m_byGrade = static_cast<uint8_t>(Int(12));
        for (int k = 0; k < 3; ++k) {
            const int32_t cell = Int(13 + k);
            r.m_byListCount[k] = ClampCount(cell, _WORLDMAP_INFO::ListCapacity(k));
            // Only a clamped low byte is logged. A cell of 259 reads as 3 and passes without a
            // line.
            if (r.m_byListCount[k] != static_cast<int8_t>(cell & 0xFF))
                g_Log.Write("world map row %d: list %d count %d outside 0..%d, clamped", i, k + 1,
                            static_cast<int8_t>(cell & 0xFF), _WORLDMAP_INFO::ListCapacity(k));
        }
        // c runs on through the three lists: columns 16-20, 21-25 and 26-39. Each entry is read
        // whatever the row's count says, so the columns stay aligned.
        int c = 16;
        for (int k = 0; k < 3; ++k)
            for (int e = 0; e < _WORLDMAP_INFO::ListCapacity(k); ++e, ++c)
                CopyCell(const_cast<char16_t*>(r.ListEntry(k, e)), _WORLDMAP_INFO::kListChars,
                         table.GetStringAt(i, 0, col[c]));
        if (i < kNamedRows &&
            std::find(g_WorldMapRegionNames.begin(), g_WorldMapRegionNames.end(), r.m_szName) ==
                g_WorldMapRegionNames.end())
            g_WorldMapRegionNames.emplace_back(r.m_szName);
        // A row that matches no class keeps -1 and is passed over by the hover lookup, but its key
        // is still stored so that the indexes agree with the records.
        HoverKey key{r.m_nMarkX, r.m_nMarkY, -1};
        // The first class that fits wins, by region class or by view class. A row with region
        // class 2 and view class 5 gets 2; if its theme is 99 the region class does not count and
        // it gets 5.
        for (int k : kClassOrder)
            if ((r.m_byRegionClass == k && r.m_nTheme != 99 && r.m_nStage != 99) || r.m_byViewClass == k) {
                key.regionClass = static_cast<int8_t>(k);
                break;
            }
        m_vHoverKeys.push_back(key);
    }
    table.Clear();
    // Too few names for the insertion point: the marker text goes at the end.
    const size_t at = std::min<size_t>(kNonDataIndex, g_WorldMapRegionNames.size());
    g_WorldMapRegionNames.insert(g_WorldMapRegionNames.begin() + static_cast<std::ptrdiff_t>(at), u"NonData");
    return true;
}

const _WORLDMAP_INFO* CWorldMap::FindMap(int theme, int stage, int x, int y) {
    const int n = std::min<int>(m_nCount, static_cast<int>(m_vRecords.size()));
    if (x == -1 && y == -1) {
        for (int i = 0; i < n; ++i)
            if (m_vRecords[i].m_nTheme == theme && m_vRecords[i].m_nStage == stage) return &m_vRecords[i];
        return nullptr;
    }
    // The classes the theme belongs to: a record is a candidate when its class is one of them.
    bool inClass[16];
    for (int k = 0; k < 16; ++k) inClass[k] = ThemeInClass(k, theme, stage);
    // This looks at the current map and the shown region, not at the theme and stage passed in.
    const bool dense =
        m_nRegionView == 22 || g_nTheme == 22 || g_nTheme == 23 || (g_nTheme == 18 && DenseStage18(g_nStage));
    // A marker at x 100 answers from 85 to 115, or from 95 to 105 when dense. The 64-bit type
    // keeps the sum from overflowing for extreme marks in the table.
    const int64_t tol = dense ? 5 : 15;
    const int keys = std::min<int>(n, static_cast<int>(m_vHoverKeys.size()));
    for (int i = 0; i < keys; ++i) {
        const HoverKey& k = m_vHoverKeys[static_cast<size_t>(i)];
        if (k.regionClass < 0 || !inClass[k.regionClass] || k.markX < 0 || k.markY < 0) continue;
        // Where two squares overlap, the earlier row wins.
        if (k.markX - tol <= x && x <= k.markX + tol && k.markY - tol <= y && y <= k.markY + tol) {
            m_pHover = &m_vRecords[static_cast<size_t>(i)];
            return m_pHover;
        }
    }
    // Without this, Select and DrawTooltip would go on using the marker the mouse has left.
    m_pHover = nullptr;
    return nullptr;
}

// The same square test for one record by index. It leaves m_pHover alone and does not look at the
// record's class.
bool CWorldMap::IsNearPoint(int i, int x, int y) const {
    if (i < 0 || i >= static_cast<int>(m_vRecords.size())) return false;
    const bool dense =
        m_nRegionView == 22 || g_nTheme == 22 || g_nTheme == 23 || (g_nTheme == 18 && DenseStage18(g_nStage));
    const int64_t tol = dense ? 5 : 15;
    const _WORLDMAP_INFO& r = m_vRecords[i];
    return r.m_nMarkX - tol <= x && x <= r.m_nMarkX + tol && r.m_nMarkY - tol <= y && y <= r.m_nMarkY + tol;
}

const char16_t* CWorldMap::FindName(int theme, int stage) const {
    const int n = std::min<int>(m_nCount, static_cast<int>(m_vRecords.size()));
    for (int i = 0; i < n; ++i)
        if (m_vRecords[i].m_nTheme == theme && m_vRecords[i].m_nStage == stage) return m_vRecords[i].m_szName;
    return nullptr;
}

// The result 0 means there was no pixel to read, while -1 means a pixel whose colour stands for no
// region.
int CWorldMap::PickRegion(int x, int y) const {
    jSprite* sprite = g_MyStage.m_pSprWorldMapTotal;
    if (!sprite || sprite->GetFrameCount() < 2 || x < 0 || y < 0) return 0;
    jSpriteFrame* frame = sprite->GetFrame(1);
    jDib16* image = frame ? frame->m_pImage.get() : nullptr;
    if (!image || !image->m_pTexture || x >= image->m_nWidth || y >= image->m_nHeight) return 0;
    plat::gfx::Texture& texture = *image->m_pTexture;
    // The image and its texture carry separate sizes, and the point has to lie inside both before
    // the pixel is read.
    if (x >= texture.W() || y >= texture.H()) return 0;
    const plat::gfx::Locked level = texture.Lock();
    uint16_t pixel = 0;
    // A pixel takes two bytes, so x = 10 needs a row of at least 22. If the row cannot be read the
    // pixel stays 0, which is not in the colour table, and the answer is -1.
    if (level.bits && level.pitch >= 2 * (x + 1)) {
        const uint8_t* row = level.bits + static_cast<size_t>(y) * static_cast<size_t>(level.pitch);
        std::memcpy(&pixel, row + 2 * static_cast<size_t>(x), sizeof pixel);
    }
    texture.Unlock();
    return RegionOfColor(pixel);
}

int CWorldMap::RegionOfColor(uint16_t colour) {
    for (const MaskColour& m : kMaskColours)
        if (m.colour == colour) return m.region;
    return -1;
}

// Both outputs stay -1 when the current theme has no row. Theme 18 at stage 11 is looked up as 22
// and gives 282, 154; at stage 5 it is looked up as 12 and gives 336, 170.
void CWorldMap::GetMarkerPosition(int& x, int& y) const {
    x = y = -1;
    int theme = g_nTheme;
    // Theme 18 is drawn with the region its stage belongs to.
    if (theme == 18) theme = DenseStage18(g_nStage) ? 22 : 12;
    for (const MarkerSpan& m : kMarkers)
        if (InSpans(m.spans, 4, theme)) {
            x = m.x, y = m.y;
            return;
        }
}

// m_pHover and m_pSelected are left as they are; Clear resets those itself.
void CWorldMap::ResetSelection() {
    m_nRegionView = -1;
    m_nTargetRegion = -1;
    m_bShowTarget = false;
    std::memset(m_szName, 0, sizeof m_szName);
}

void CWorldMap::SetName(const char16_t* text) { CopyCell(m_szName, _WORLDMAP_INFO::kNameChars, text); }

void CWorldMap::Clear() {
    ResetSelection();
    m_nCount = 0;
    for (_WORLDMAP_INFO& r : m_vRecords) r.Clear();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<_WORLDMAP_INFO>().swap(m_vRecords);
    std::vector<HoverKey>().swap(m_vHoverKeys);
    m_pHover = m_pSelected = nullptr;
}
