/*
 * Answers questions about an item id by scanning constant range tables from top to bottom and
 * stopping at the first row that fits. Tab, equipment place, exchange and count each have their
 * own table, and the bounds of the same class can differ by one between them, so a range changed
 * in one table does not carry over to the others. The functions keep no state, so they can be
 * called in any order.
 */
#include "ui/InvenItemClasses.h"

#include <initializer_list>

namespace {

struct RangeInvenItemClasses {
    int32_t lo, hi;  // inclusive
    bool Has(int32_t id) const { return id >= lo && id <= hi; }
};

// An empty list of ranges gives false. A single id is written as a range with equal bounds.
bool InAnyInvenItemClasses(int32_t id, std::initializer_list<RangeInvenItemClasses> ranges) {
    for (const RangeInvenItemClasses& r : ranges)
        if (r.Has(id)) return true;
    return false;
}

// Only one kind of drop knows these classes' tab.
enum class Only { Any, Equipment, Storage };
// A row whose source does not fit the drop is passed over, not treated as a refusal, so a later
// row could still answer.
struct TabRow {
    RangeInvenItemClasses range;
    int tab;
    Only only;
};
// Both bounds belong to the class: 8099998 is on tab 1, while 8099999 matches no row and gets 0.
constexpr TabRow kTabRows[] = {
    {{8010000, 8099998}, 1, Only::Any},          {{8110000, 8209998}, 1, Only::Any},
    {{18110000, 18209999}, 1, Only::Any},        {{9510000, 9609998}, 1, Only::Any},
    {{9300000, 9399998}, 1, Only::Any},          {{7930000, 7939998}, 1, Only::Any},
    {{7940000, 7949998}, 1, Only::Any},          {{7991011, 7992255}, 1, Only::Any},
    {{8000001, 8004998}, 1, Only::Any},          {{8005000, 8009999}, 1, Only::Any},
    {{7410000, 7419999}, 1, Only::Equipment},    {{8100000, 8109999}, 1, Only::Any},
    {{18010000, 18089999}, 1, Only::Any},        {{17930000, 17949999}, 1, Only::Any},
    {{7910000, 7929999}, 1, Only::Any},          {{17950000, 17959999}, 1, Only::Any},
    {{7510000, 7519998}, 2, Only::Any},          {{8210000, 8309998}, 2, Only::Any},
    {{8310000, 8409998}, 2, Only::Any},          {{8410000, 8509998}, 2, Only::Any},
    {{8510000, 8609998}, 2, Only::Any},          {{8610000, 8689998}, 2, Only::Any},
    {{8710000, 8799998}, 2, Only::Any},          {{9410000, 9509998}, 2, Only::Any},
    {{8699001, 8699999}, 2, Only::Any},          {{7520000, 7529999}, 2, Only::Any},
    {{7300001, 7399999}, 2, Only::Any},          {{7200000, 7299999}, 2, Only::Any},
    {{7530001, 7530999}, 2, Only::Any},          {{6800000, 6999998}, 2, Only::Storage},
    {{8800000, 8909998}, 3, Only::Any},          {{1100000, 1199998}, 3, Only::Any},
    {{1200000, 1299998}, 3, Only::Any},          {{8910000, 9009999}, 4, Only::Any},
    {{9210000, 9299999}, 5, Only::Any},          {{7810000, 7909999}, 5, Only::Storage},
};

struct SlotRow {
    RangeInvenItemClasses range;
    int page, slot;
};
// First match wins.
constexpr SlotRow kSlotRows[] = {
    {{7510000, 7519998}, 0, 13}, {{8100000, 8109999}, 0, 16}, {{9010000, 9109998}, 0, 6},
    {{8610000, 8689998}, 0, 6},  {{8310000, 8409998}, 0, 3},  {{8710000, 8799998}, 0, 9},
    {{9410000, 9509998}, 0, 12}, {{8210000, 8309998}, 0, 2},  {{8510000, 8609998}, 0, 5},
    {{8410000, 8509998}, 0, 4},  {{8110000, 8209998}, 0, 1},  {{18110000, 18209999}, 0, 1},
    {{9510000, 9609998}, 0, 11}, {{8010000, 8099998}, 0, 0},  {{9300000, 9399998}, 0, 0},
    {{7930000, 7939998}, 0, 0},  {{7940000, 7949999}, 0, 0},  {{7991011, 7992255}, 0, 0},
    {{18010000, 18089999}, 0, 0}, {{17930000, 17949999}, 0, 0}, {{7910000, 7919999}, 0, 0},
    {{17950000, 17959999}, 0, 0}, {{7920000, 7929999}, 0, 21}, {{8000001, 8004999}, 0, 17},
    {{8005000, 8009999}, 0, 24}, {{8699001, 8699999}, 0, 18}, {{7520000, 7529999}, 0, 19},
    {{7200000, 7299999}, 0, 22}, {{7300001, 7399999}, 0, 14}, {{7410000, 7419999}, 0, 20},
    {{7530001, 7530998}, 15, 0}, {{9220011, 9229999}, 88, 0}, {{9231011, 9239998}, 0, 15},
    {{9210000, 9299998}, 0, 10},
};

struct PairRow {
    int tab;
    RangeInvenItemClasses cell;
    int heldSlot;
};
constexpr PairRow kPairRows[] = {
    {1, {8010000, 8099999}, 0},   {1, {18010000, 18089999}, 0}, {1, {7910000, 7929999}, 0},
    {1, {17930000, 17949999}, 0}, {1, {17950000, 17959999}, 0}, {1, {9300000, 9399999}, 0},
    {1, {7930000, 7939999}, 0},   {1, {7940000, 7949999}, 0},   {1, {7991011, 7992255}, 0},
    {1, {7410000, 7419999}, 0},   {1, {8000001, 8004999}, 0},   {1, {8005000, 8009999}, 0},
    {1, {8110000, 8209999}, 1},   {1, {18110000, 18209999}, 1}, {1, {9510000, 9609999}, 11},
    {2, {7510000, 7519999}, 13},  {2, {8210000, 8309999}, 2},   {2, {8310000, 8409999}, 3},
    {2, {8410000, 8509999}, 4},   {2, {8510000, 8609999}, 5},   {2, {8610000, 8689999}, 6},
    {2, {8710000, 8799999}, 9},   {2, {9410000, 9509999}, 12},  {2, {8699001, 8699999}, 18},
    {2, {7300001, 7399999}, 14},  {2, {7520000, 7529999}, 19},  {2, {7200000, 7299999}, 21},
};

// Counted classes lie strictly between their bounds.
constexpr RangeInvenItemClasses kCountedBounds[] = {
    {8800000, 8909999}, {8910000, 8999999}, {7810000, 7909999}, {1100000, 1199999}, {1200000, 1299999},
    {8710000, 8799999}, {8610000, 8689999}, {8410000, 8509999}, {9510000, 9609999}, {9410000, 9509999},
    {9210000, 9299999}, {9110000, 9209999}, {9010000, 9109999}, {9610001, 9699999}, {7410000, 7419999},
};

}  // namespace

// The source matters only for the rows marked Equipment or Storage. Id 6800500 gives tab 2 for a
// storage drop, but for an equipment drop its row is skipped, no other row fits and the result is
// 0.
int GetItemClassTab(int32_t itemId, InvenDropSource source) {
    for (const TabRow& r : kTabRows) {
        if (!r.range.Has(itemId)) continue;
        if (r.only == Only::Equipment && source != InvenDropSource::Equipment) continue;
        if (r.only == Only::Storage && source != InvenDropSource::Storage) continue;
        return r.tab;
    }
    return 0;
}

// Row order matters because ranges overlap. Id 9225000 meets the row of page 88 before the wide
// row 9210000-9299998, so it gets page 88, slot 0; 9215000 falls through to the wide row and gets
// page 0, slot 10. With the wide row first, the narrow ones would not be reached.
ItemClassEquipPlace GetItemClassEquipPlace(int32_t itemId) {
    for (const SlotRow& r : kSlotRows)
        if (r.range.Has(itemId)) return {r.page, r.slot};
    // This is also the real place of classes such as 8010000, so the result alone does not show
    // that an id has no place; HasItemClassEquipPlace tells the two apart.
    return {0, 0};
}

bool HasItemClassEquipPlace(int32_t itemId) {
    for (const SlotRow& r : kSlotRows)
        if (r.range.Has(itemId)) return true;
    return false;
}

// The first row with the right tab and cell class decides. For tab 2 and cell item 8310500 the row
// asks for slot 3, so an item held from slot 3 is accepted and one from slot 4 is not. A cell item
// of a class without a row is refused.
bool IsExchangePair(int targetTab, int32_t cellItemId, int heldSlot) {
    if (cellItemId <= 0) return true;
    for (const PairRow& r : kPairRows)
        if (r.tab == targetTab && r.cell.Has(cellItemId)) return r.heldSlot == heldSlot;
    return false;
}

// The bounds themselves are left out: 8800000 is not counted, 8800001 is.
bool IsCountedClass(int32_t itemId) {
    for (const RangeInvenItemClasses& r : kCountedBounds)
        if (itemId > r.lo && itemId < r.hi) return true;
    // These bounds are inclusive, unlike those of the table, so 7300002 and 7399998 are both
    // counted.
    return itemId >= 7300002 && itemId <= 7399998;
}

// Zero has two meanings, not a counted class or counted and not refused, so a caller that needs
// the difference must ask IsCountedClass too. A new refusal id has to lie in a counted class, or
// the first test returns before it is compared.
int GetCountedClassRefusal(int32_t itemId) {
    if (!IsCountedClass(itemId)) return 0;
    if (InAnyInvenItemClasses(itemId, {{7830031, 7830031}, {7849011, 7849011}, {8890130, 8890130}})) return 1016011;
    if (InAnyInvenItemClasses(itemId, {{8890103, 8890104}})) return 1016043;
    if (InAnyInvenItemClasses(itemId, {{8990078, 8990079}, {8990081, 8990081}})) return 1074248;
    if (itemId == 8864002) return 1074434;
    return 0;
}
