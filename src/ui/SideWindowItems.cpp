/*
 * Sorts item ids into ranges and looks up the records and table rows behind the side windows.
 * FamilyOf turns an id into a family, and that value then selects the tab, the catalyst and the
 * record type in the calls that follow. The refining and growth lookups load their table on demand
 * and scan its index, with a failed load counting as no match. A growth row is copied into a plain
 * GrowthRow first, so ShowGrowthRow needs no table access. The similar list is global state that a
 * rebuild empties before filling.
 */
#include "ui/SideWindowItems.h"

#include <cstdio>
#include <cstring>

#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "tables/TblClasses.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseCommon.h"

CGrowArray<int32_t> g_SimilarItemList;
uint8_t g_bRefineClassA = 0, g_bRefineClassB = 0;

namespace sidewin {

namespace {

// A 32-bit field of a packed table row; the rows keep values at unaligned bytes, so every
// read is a copy.
template <class Row>
int32_t RowValue(const Row* row, size_t offset) {
    static_assert(sizeof(int32_t) <= sizeof(Row));
    int32_t v = 0;
    // An offset whose four bytes would run past the row gives 0 instead of a read beyond it.
    if (offset + sizeof v <= sizeof(Row)) std::memcpy(&v, reinterpret_cast<const uint8_t*>(row) + offset, sizeof v);
    return v;
}

template <class Table>
Table* Loaded(Table* t) {
    // Loading is tried on request; null covers both a missing table and a failed load, so callers
    // need a single test.
    if (t && !t->IsLoaded()) t->Load();
    return t && t->IsLoaded() ? t : nullptr;
}

constexpr int32_t kBarredIds[] = {9511071, 9511072, 9511101, 9511102, 9512471, 9512472, 9519301, 9519302,
                                  8610391, 8610392, 8610781, 8610792, 8610821, 8610851, 8612171, 8612172,
                                  8619001, 8619031, 8619041, 8619042, 8619301, 8619302, 8689001, 8689002};
struct IdSpan {
    int32_t lo, hi;
};
constexpr IdSpan kBarredSpans[] = {{9518000, 9518999}, {8610725, 8610730}, {8619011, 8619014},
                                   {8619021, 8619023}, {8619051, 8619056}, {8650001, 8650999}};

}  // namespace

Family FamilyOf(int32_t id) {
    if (itemuse::In(id, 9510001, 9609998)) return kF1;
    if (itemuse::In(id, 8610001, 8689998)) return kF2;
    if (itemuse::In(id, 8410001, 8509998)) return kF3;
    return kNoFamily;
}

int FamilyTab(Family f) { return f == kF1 ? 1 : f == kNoFamily ? -1 : 2; }

int32_t FamilyCatalyst(Family f) {
    switch (f) {
    case kF1: return 8844016;
    case kF2: return 8844110;
    case kF3: return 8844117;
    default: return 0;
    }
}

// The three lookups return different record types, so the generic lambda is instantiated once for
// each. `out` is written only when a record is found.
bool FindFamilyData(Family f, int32_t id, FamilyData& out) {
    // The combine mode is the record's 16-bit class code and the element the byte after its
    // name, in each family's own record layout.
    auto fill = [&out](const auto* r) {
        if (!r) return false;
        out.mode = r->classCode;
        out.element = r->sexLimit;
        return true;
    };
    switch (f) {
    case kF1: return fill(g_ItemManager.FindItem9510000(id));
    case kF2: return fill(g_ItemManager.FindItem8610000(id));
    case kF3: return fill(g_ItemManager.FindItem8410000(id));
    default: return false;
    }
}

bool IsBarredCombination(int32_t id) {
    for (int32_t b : kBarredIds)
        if (b == id) return true;
    for (const IdSpan& s : kBarredSpans)
        if (itemuse::In(id, s.lo, s.hi)) return true;
    return false;
}

// A 0 can also come from a record whose level is 0, so it does not prove that the id is unknown.
int EquipLevel(int32_t id, bool weapon) {
    if (weapon) {
        const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
        return r ? r->level : 0;
    }
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    return r ? r->level : 0;
}

bool IsRefineMaterial(int32_t id, bool second) {
    EquipRefineTbl* t = Loaded(g_pEquipRefineTbl);
    if (!t) return false;
    // The materials sit at bytes 2 and 6 of the row, neither a multiple of four, which is why
    // RowValue copies them out.
    for (const auto& e : t->Index())
        if (e.second && RowValue(e.second, second ? 6 : 2) == id) return true;
    return false;
}

bool FindGrowthRow(int32_t id, bool needCount, GrowthRow& out) {
    EquipGrowupTbl* t = Loaded(g_pEquipGrowupTbl);
    if (!t) return false;
    for (const auto& e : t->Index()) {
        const TB_UPGRADEITEM* row = e.second;
        if (!row || RowValue(row, 4) != id) continue;
        // A row without a first count is passed over, not taken as failure: a later row for the
        // same equipment can still match.
        if (needCount && RowValue(row, 28) <= 0) continue;
        out.nEquipID = id;
        out.nGrowValue = RowValue(row, 12);
        // Pairs are eight bytes apart, material before count: pair 0 is at 24 and 28, pair 3 at 48
        // and 52.
        for (int i = 0; i < 4; ++i) {
            out.anMaterialID[i] = RowValue(row, 24 + 8 * static_cast<size_t>(i));
            out.anMaterialCount[i] = RowValue(row, 28 + 8 * static_cast<size_t>(i));
        }
        return true;
    }
    return false;
}

void ShowGrowthRow(CGUIDialog& window, const GrowthRow& row) {
    if (CGUIStatic* s = window.GetStatic(75049)) {
        char narrow[16];
        std::snprintf(narrow, sizeof narrow, "%d", row.nGrowValue);
        char16_t text[16] = {};
        // The digits are widened one by one; stopping at 15 keeps the last element of the zeroed
        // buffer as terminator.
        for (int i = 0; narrow[i] && i < 15; ++i) text[i] = static_cast<char16_t>(narrow[i]);
        s->SetText(text);
    }
    for (int i = 0; i < 4; ++i) {
        CGUISlot* m = window.GetSlot(75045 + i);
        if (!m) continue;
        m->m_nShownId = row.anMaterialID[i];
        m->m_nCount = row.anMaterialCount[i];
        m->m_nSourcePage = CountItemInInventory(row.anMaterialID[i]) < row.anMaterialCount[i] ? 90 : 255;
    }
}

bool IsSimilarArmour(int32_t id) {
    return itemuse::In(id, 8010000, 8099999) || itemuse::In(id, 9300000, 9399999) || itemuse::In(id, 7930000, 7949999) ||
           itemuse::In(id, 8000001, 8009999) || itemuse::In(id, 8100000, 8109999) || itemuse::In(id, 18010000, 18089999) ||
           itemuse::In(id, 17930000, 17949999) || itemuse::In(id, 7910000, 7929999) || itemuse::In(id, 17950000, 17959999);
}

bool IsSimilarWeapon(int32_t id) { return itemuse::In(id, 8110000, 8209999) || itemuse::In(id, 18110000, 18209999); }

// `id` only chooses which record array is scanned, while `group` and `baseId` decide what is
// taken. An id that is neither armour-like nor weapon-like leaves the list empty.
void RebuildSimilarList(CGUIDialog* window, int32_t id, int32_t baseId, int32_t group) {
    g_SimilarItemList.Clear();
    // Candidates are the group's other items, in array order, up to its first top-level one.
    auto scan = [&](const auto& records) {
        for (const auto& r : records) {
            if (r.baseValue != group || r.id == baseId) continue;
            // This ends the whole scan, so group members after it are left out even at lower
            // levels. The base item is skipped one line earlier and cannot trigger it.
            if (r.level >= 186) break;
            g_SimilarItemList.Append(r.id);
        }
    };
    if (IsSimilarArmour(id)) scan(g_ItemManager.Items().cat1);
    else if (IsSimilarWeapon(id)) scan(g_ItemManager.Items().cat3);
    const int n = g_SimilarItemList.GetCount();
    if (n < 1) return;
    if (CGUIInvenListBox* list = window ? window->GetInvenListBox(70931) : nullptr) {
        // The range is in rows of four items, rounded up: 5 candidates give (5 + 3) / 4 = 2 rows.
        list->GetScrollBar()->SetTrackRange(0, (n + 3) / 4);
        list->GetScrollBar()->SetTrackPos(0);
    }
}

}  // namespace sidewin

void ClearSimilarItemList() { g_SimilarItemList.Clear(); }
