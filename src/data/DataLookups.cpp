#include "data/DataLookups.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <vector>


#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "tables/TblClasses.h"

namespace {
struct IdRange {
    int32_t lo, hi;
};

// ---- item names -------------------------------------------------------------------------

template <class R>
const char16_t* NameOf(const R& r) {
    if constexpr (std::is_same_v<R, PetItemRec>) return r.name;
    else return r.name.s;
}

// Which category's lookup a row asks (the categories of CItemManager's finders).
struct NameRow {
    IdRange ranges[11];
    int category;
};
// Tried in order; the first row whose ranges hold the id decides.
const NameRow kNameRows[] = {
    {{{7510000, 7519999}}, 19},  // FindItem7510000
    {{{8010000, 8099999}, {9300000, 9399999}, {7930001, 7939998}, {7940001, 7949998}, {7991011, 7992255},
      {8000001, 8009999}, {8100000, 8109999}, {18010000, 18089999}, {17930000, 17959999}, {17991011, 17992255},
      {7910000, 7929999}},
     1},                                        // FindItem
    {{{7410000, 7419999}}, 24},                 // FindItem7410000
    {{{6800000, 6999999}}, 2},                  // FindItem6800000
    {{{8110000, 8209999}, {18110000, 18209999}}, 3},  // FindItem8110000
    {{{9510000, 9609999}}, 4},                  // FindItem9510000
    {{{8210000, 8309999}}, 5},                  // FindItem8210000
    {{{8310000, 8409999}}, 6},                  // FindItem8310000
    {{{8410000, 8509999}}, 7},                  // FindItem8410000
    {{{8510000, 8609999}}, 15},                 // FindItem8510000
    {{{8800000, 8909999}}, 11},                 // FindItem8800000
    {{{1200000, 1299999}}, 12},                 // FindItem1200000
    {{{1100000, 1199999}}, 13},                 // FindItem1100000
    {{{8610000, 8689999}, {8699001, 8699999}}, 8},  // FindItem8610000
    {{{8910000, 8999999}}, 14},                 // FindItem8910000
    {{{8710000, 8799999}}, 9},                  // FindItem8710000
    {{{9410000, 9509999}}, 10},                 // FindItem9410000
    {{{9110000, 9209999}}, 16},                 // FindItem9110000
    {{{9010000, 9109999}}, 17},                 // FindItem9010000
    {{{9210000, 9220010}, {9230000, 9299999}}, kPetCategory},  // FindItem9210000
    {{{9220011, 9229999}}, 20},                 // FindItem9220011
    {{{7810000, 7909999}}, 18},                 // FindItem7810000
    {{{7300001, 7399999}}, 22},                 // FindItem7300001
    {{{7520000, 7529999}}, 23},                 // FindItem7520000
    {{{7200000, 7299999}}, 25},                 // FindItem7200000
    {{{7530001, 7530999}}, 27},                 // FindItem7530001
};

// The rows' ranges flattened and sorted for a binary search; no two ranges overlap, so the
// order of the rows is kept. Unfilled range slots are {0, 0} and left out.
struct FlatRange {
    int32_t lo, hi;
    int category;
};
std::vector<FlatRange> BuildFlatRanges() {
    std::vector<FlatRange> out;
    for (const NameRow& row : kNameRows)
        for (const IdRange& r : row.ranges)
            if (r.hi != 0) out.push_back({r.lo, r.hi, row.category});
    std::sort(out.begin(), out.end(), [](const FlatRange& a, const FlatRange& b) { return a.lo < b.lo; });
    return out;
}
const std::vector<FlatRange>& FlatRanges() {
    static const std::vector<FlatRange> ranges = BuildFlatRanges();
    return ranges;
}

int NameCategoryOf(int32_t id) {
    const auto& ranges = FlatRanges();
    auto it = std::upper_bound(ranges.begin(), ranges.end(), id, [](int32_t v, const FlatRange& r) { return v < r.lo; });
    if (it == ranges.begin()) return 0;
    --it;
    return id <= it->hi ? it->category : 0;
}

// Per category: the record index of each id (the first record of an id wins, as in the
// finders), rebuilt whenever the category's records were replaced or grew. A hit is checked
// against the record itself and a miss falls back to the finders' walk, so a stale index can
// cost time but never give another item's name. Main thread only, as its callers.
struct NameIndex {
    const void* data = nullptr;
    int32_t count = -1;
    std::unordered_map<int32_t, int32_t> rows;
};
NameIndex g_aNameIndex[kItemCategoryCount + 1];

const char16_t* IndexedName(int cat, int32_t id) {
    if (id <= 0 || !CItemManager::Accepts(cat, id)) return nullptr;
    const char16_t* found = nullptr;
    g_ItemManager.Visit(cat, [&](const auto& arr) {
        NameIndex& ix = g_aNameIndex[cat];
        const int32_t count = arr.GetCount();
        if (ix.data != static_cast<const void*>(arr.begin()) || ix.count != count) {
            ix.rows.clear();
            for (int32_t i = 0; i < count; ++i) ix.rows.emplace(arr.begin()[i].id, i);
            ix.data = arr.begin();
            ix.count = count;
        }
        auto it = ix.rows.find(id);
        if (it != ix.rows.end() && it->second < count && arr.begin()[it->second].id == id) {
            found = NameOf(arr.begin()[it->second]);
            return;
        }
        for (int32_t i = 0; i < count; ++i)
            if (arr.begin()[i].id == id) {
                found = NameOf(arr.begin()[i]);
                ix.count = -1;  // the index was stale: rebuild it next time
                return;
            }
    });
    return found;
}

struct EventIdSwap {
    int32_t from, to;
};
constexpr EventIdSwap kEventIdSwaps[] = {
    {4391011, 8991011}, {4391031, 8991011}, {4391041, 8991011}, {4391021, 8520021}, {4300003, 8991013},
    {4391051, 8520051}, {4391061, 8520061}, {4391114, 8991014}, {4391911, 8991012},
};
}  // namespace

const char16_t* GetItemName(int32_t itemId) {
    const int cat = NameCategoryOf(itemId);
    return cat ? IndexedName(cat, itemId) : nullptr;
}

int GetItemLevelGap(const _ITEM_INFO* item) {
    if (!item) return 0;
    const ItemRec7410000* def = g_ItemManager.FindItem7410000(item->nItemID);
    if (!def) return 0;
    return int(item->ItemLevel()) - int(def->w2[5]);  // the definition's 16-bit value at byte 82
}

int GetItemBonusValue(int32_t itemId, int index) {
    const ItemRec9510000* def = g_ItemManager.FindItem9510000(itemId);
    if (!def || index < 0 || index >= 10) return 0;
    const int rowByte2 = (g_ItemManager.SlotValue(index, 0) >> 16) & 0xFF;
    return int(def->level) + rowByte2 - int(def->d4[0] & 0xFF);
}

bool GetItemKind45Values(int32_t itemId, int32_t& outA, int32_t& outB) {
    const ItemRec8800000* def = g_ItemManager.FindItem8800000(itemId);
    if (!def || def->sexLimit != 45 || static_cast<int32_t>(def->d1) <= 0) return false;
    float f;
    std::memcpy(&f, &def->baseValue, sizeof f);
    outA = static_cast<int32_t>(def->d1);
    outB = static_cast<int32_t>(f);
    return true;
}

void ConvertEventItemId(int32_t id, int32_t& out) {
    for (const EventIdSwap& s : kEventIdSwaps)
        if (s.from == id) {
            out = s.to;
            return;
        }
}

void GetMapInfoName(int number, std::u16string& out) {
    // The map-information table has no loader: no row ever matches.
    struct MapInfoRow {
        int number;
        std::u16string name;
    };
    static const std::vector<MapInfoRow> rows;
    for (const MapInfoRow& r : rows)
        if (r.number + 1 == number) {
            out = r.name;
            return;
        }
}

namespace {
// Seven place tables, none of them filled by a loader.
std::vector<PlacePoint> g_aPlaceTables[7];
int PlaceTableOf(int kind, int id) {
    if (kind == 18 && id > 9) return 4;
    if (kind >= 1 && kind <= 6) return 0;
    if ((kind >= 7 && kind <= 11) || (kind == 16 && id == 1)) return 1;
    if ((kind >= 12 && kind <= 15) || (kind >= 17 && kind <= 19)) return 2;
    if (kind >= 20 && kind <= 21) return 3;
    if (kind >= 22 && kind <= 23) return 4;
    if ((kind >= 24 && kind <= 26) || (kind >= 31 && kind <= 34)) return 5;
    if (kind >= 27 && kind <= 28) return 6;
    return -1;
}
}  // namespace

PlacePoint FindPlacePoint(int kind, int id) {
    const int t = PlaceTableOf(kind, id);
    if (t >= 0)
        for (const PlacePoint& p : g_aPlaceTables[t])
            if (p.nKind == kind && p.nId == id) return p;
    return PlacePoint{};
}

PlacePoint FindPlacePointNear(int kind, int x, int y) {
    const int t = PlaceTableOf(kind, 0);
    if (t >= 0)
        for (const PlacePoint& p : g_aPlaceTables[t])
            if (p.nKind == kind && std::abs(p.nX - x) <= 10 && std::abs(p.nY - y) <= 10) return p;
    return PlacePoint{};
}

// ---- job names ----------------------------------------------------------------------------

bool IsUpperJobLine(int job1, int job2, int job3, int job4) {
    const int later[] = {job4, job3, job2};
    for (int v : later)
        if (v > 0) return v >= 11 && v <= 15;
    return job1 >= 6 && job1 <= 10;
}

JobNameKey GetJobNameKey(int job1, int job2, int job3, int job4) {
    struct Step {
        int value, first;
    };
    const Step steps[] = {{job4, 6}, {job3, 5}, {job2, 3}};
    for (const Step& s : steps) {
        if (s.value <= 0) continue;
        const int v = s.value;
        const int side = (v + 1) % 2 + 1;
        if (v >= 1 && v <= 10) return {s.first, side, (v + 1) / 2};
        if (v == 17 || v == 18) return {s.first, side, job1};
        return {s.first, IsUpperJobLine(job1, job2, job3, job4) ? 3 : side, v - 5};
    }
    if (job1 > 0) return {1, 0, job1};
    return {0, 0, 0};
}

void GetJobName(std::u16string& out, int job1, int job2, int job3, int job4) {
    const JobNameKey k = GetJobNameKey(job1, job2, job3, job4);
    const char16_t* text = g_pJobGrowthTbl ? g_pJobGrowthTbl->GetName(k.first, k.second, k.third) : nullptr;
    out = text ? text : u"";
}

