/*
 * Answers questions about the local player's items: free slots, counts, the price rate, and what
 * an equipment id allows. The inventory scans read cells through SlotGameLookups and stop at
 * GetInvenSlotCount, which asks the inventory grid for its extra rows, so cells beyond the usable
 * rows are not seen. The equipment lookups first sort the id into a range with RangeOf, then read
 * a level or apply the weapon or armour rule. Those two rules also look at g_HeldItem, so the
 * answer for one id can change with the held item.
 */
#include "ui/GameLookups.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <vector>


#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "data/DataLookups.h"
#include "data/ItemServiceRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/InvenGridState.h"
#include "media/misc/CSystemMsg.h"
#include "tables/StringTbl.h"

namespace {
struct IdRangeGameLookups {
    int32_t lo, hi;
};
bool InRange(int32_t id, IdRangeGameLookups r) { return id >= r.lo && id <= r.hi; }
template <size_t N>
bool InRangesGameLookups(int32_t id, const IdRangeGameLookups (&rows)[N]) {
    for (const IdRangeGameLookups& r : rows)
        if (InRange(id, r)) return true;
    return false;
}

// ---- inventory ----------------------------------------------------------------------------

constexpr int kFirstItemPage = 1, kLastItemPage = 5;
constexpr int kEquipSpecialSlot = 18;

// Page 0 is the equipment page; pages 1-5 the inventory.
const _ITEM_INFO& SlotGameLookups(int page, int slot) {
    // Neither index is checked here; callers must pass a valid page and slot.
    return page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
}

struct RateMarker {
    int32_t id;
    int rate;
};
// Group A and group B markers. Both groups take their best tier and the result the smaller of
// the two, which is the lowest rate of all markers present (100 with none).
constexpr RateMarker kRateMarkers[] = {
    {8999009, 90}, {8999010, 80}, {8980156, 80}, {8999011, 70}, {8980157, 70},
    {8980120, 75}, {8980137, 75}, {8980141, 75}, {8980154, 75},
    {8980121, 85}, {8980138, 85}, {8980142, 85}, {8980155, 85},
    {8980122, 95}, {8980139, 95}, {8980143, 95}, {8980156, 95},
};

// ---- equipment ----------------------------------------------------------------------------

enum class EquipRange { Never, E0, E1, E9, E2, Other };
// Covers zero and negative ids, and cuts holes into the wider ranges below: 8090015 also lies in
// kE1.
constexpr IdRangeGameLookups kNever[] = {{INT32_MIN, 0}, {7410000, 7419999}, {8090011, 8090020}, {8090111, 8090141}};
constexpr IdRangeGameLookups kE0[] = {{8000001, 8009999}};
constexpr IdRangeGameLookups kE1[] = {{8010000, 8099999}, {18010000, 18089999}, {7910000, 7929999},
                           {17950000, 17959999}, {7930000, 7939999}, {7940000, 7949999}};
constexpr IdRangeGameLookups kE9[] = {{17940000, 17949999}};
constexpr IdRangeGameLookups kE2[] = {{8110000, 8209999}, {18110000, 18209999}};

// The first match wins, so kNever has to be tested before the ranges it overlaps.
EquipRange RangeOf(int32_t id) {
    if (InRangesGameLookups(id, kNever)) return EquipRange::Never;
    if (InRangesGameLookups(id, kE0)) return EquipRange::E0;
    if (InRangesGameLookups(id, kE1)) return EquipRange::E1;
    if (InRangesGameLookups(id, kE9)) return EquipRange::E9;
    if (InRangesGameLookups(id, kE2)) return EquipRange::E2;
    return EquipRange::Other;
}

// A held id of 0 gives 0 and a negative one gives 0 or less, which both rules accept.
int HeldDigit() { return g_HeldItem.nItemID % 10; }

bool WeaponBase(int32_t base) {
    if (base == 7930000 || base == 7940000) return true;
    return base >= 8010000 && base <= 8080000 && base % 10000 == 0;
}

// Refuses an id that lies a listed offset above a weapon base: 8030605 - 605 is 8030000, a base,
// so it fails whatever is held. Ids that pass this can still fail on the held item's last digit.
bool WeaponRule(int32_t id) {
    constexpr int32_t kOffsets[] = {605, 661, 805, 811, 821, 1005};
    for (int32_t off : kOffsets)
        if (WeaponBase(id - off)) return false;
    // Listed whole because WeaponBase does not accept their bases, 17950000 and 18070000.
    constexpr int32_t kOthers[] = {17950605, 17950805, 17951005, 18070605, 18070805, 18071005};
    if (std::find(std::begin(kOthers), std::end(kOthers), id) != std::end(kOthers)) return false;
    const int digit = HeldDigit();
    if (digit == 6 || digit == 8) return false;
    if (WeaponBase(id - 1006)) return false;
    return true;
}

// Held digits 6 to 9 all refuse here, while the weapon rule refuses only 6 and 8.
bool ArmourRule(int32_t id) {
    constexpr int32_t kNo[] = {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007, 8161006, 8161007};
    if (std::find(std::begin(kNo), std::end(kNo), id) != std::end(kNo)) return false;
    const int digit = HeldDigit();
    return digit < 6 || digit > 9;
}

int WeaponLevel(int32_t id) {
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    return r ? r->level : 0;
}
int ArmourLevel(int32_t id) {
    const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
    return r ? r->level : 0;
}

void SystemNotice(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 100, 100, 1000); }
}  // namespace

// ---- inventory ----------------------------------------------------------------------------

int GetInvenSlotCount(int page) {
    if (page < 1 || page > 9) return 18;
    const CGUIInvenListBox* grid = FindInvenGrid();
    // Extra rows are used clamped to 0-8, so a tab never reaches past its 72 slots.
    const int ext = grid ? grid->GetUsableExtraRows(page - 1) : 0;
    // Three extra rows give 24 + 18 = 42 slots; without a grid a page has 24.
    return 24 + 6 * ext;
}

int FindEmptyInvenSlot(int page) {
    // Page 99 answers 1 without looking at a cell, so this result does not show that a slot is
    // free.
    if (page == 99) return 1;
    if (page < kFirstItemPage || page > kLastItemPage) return -1;
    // The summoned pet's cell on page 5 is passed over even when its item id is 0.
    const int reserved = page == 5 ? g_MyInfoState.m_nSummonedPetCell : -1;
    const int n = GetInvenSlotCount(page);
    for (int s = 0; s < n; ++s)
        if (s != reserved && SlotGameLookups(page, s).nItemID == 0) return s;
    return -1;
}

// An itemId of 0 matches the first empty cell, since empty cells hold id 0.
bool IsItemInInvenPage(int page, int32_t itemId) {
    if (page < kFirstItemPage || page > kLastItemPage) return false;
    const int n = GetInvenSlotCount(page);
    for (int s = 0; s < n; ++s)
        if (SlotGameLookups(page, s).nItemID == itemId) return true;
    return false;
}

// Adds up stack sizes, not cells: stacks of 20 and 5 give 25.
int CountItemInInventory(int32_t itemId) {
    int total = 0;
    for (int page = kFirstItemPage; page <= kLastItemPage; ++page) {
        const int n = GetInvenSlotCount(page);
        for (int s = 0; s < n; ++s)
            if (SlotGameLookups(page, s).nItemID == itemId) total += SlotGameLookups(page, s).sCount;
    }
    return total;
}

bool IsInventoryKind(int kind) { return (kind >= 1 && kind <= 5) || kind == 12 || kind == 13; }

FlaggedItem g_FlaggedItems[kFlaggedItemCount];

bool HasOtherSpecialItem() {
    constexpr IdRangeGameLookups kSpecial{8699001, 8699999};
    int count = 0;
    const CGUIInvenListBox* grid = FindInvenGrid();
    // The selected slot is left out of the count, so the item being handled does not count as
    // another one; -1 excludes no slot.
    const int handling = grid ? grid->m_nSelected : -1;
    const int n = GetInvenSlotCount(2);
    for (int s = 0; s < n; ++s) {
        const _ITEM_INFO& it = SlotGameLookups(2, s);
        if (s != handling && InRange(it.nItemID, kSpecial) && it.byFlag == 0) ++count;
    }
    // The equipped item counts whatever its flag, unlike the items on page 2 and in the flagged
    // list.
    if (InRange(SlotGameLookups(0, kEquipSpecialSlot).nItemID, kSpecial)) ++count;
    for (const FlaggedItem& f : g_FlaggedItems)
        if (InRange(f.nItemId, kSpecial) && f.bFlag == 0) ++count;
    return count > 0;
}

int GetPriceRate() {
    int rate = 100;
    const int n = GetInvenSlotCount(4);
    for (int s = 0; s < n; ++s) {
        const int32_t id = SlotGameLookups(4, s).nItemID;
        // The search does not stop at a match: 8980156 is listed with 80 and with 95, and the
        // lower rate counts.
        for (const RateMarker& m : kRateMarkers)
            if (m.id == id) rate = std::min(rate, m.rate);
    }
    return rate;
}

// ---- equipment ----------------------------------------------------------------------------

int GetEquipClass(int32_t itemId) {
    // E9 ids get -1 here although IsStoneTarget can accept them; E0 ids get 2 without any rule
    // being asked.
    switch (RangeOf(itemId)) {
        case EquipRange::E0: return 2;
        case EquipRange::E1: return WeaponRule(itemId) ? 1 : -1;
        case EquipRange::E2: return ArmourRule(itemId) ? 1 : -1;
        default: return -1;
    }
}

bool IsStoneTarget(int32_t itemId) {
    switch (RangeOf(itemId)) {
        case EquipRange::E0:
        case EquipRange::E1:
        case EquipRange::E9: return WeaponRule(itemId);
        case EquipRange::E2: return ArmourRule(itemId);
        default: return false;
    }
}

int GetEquipLevel(int32_t itemId) {
    switch (RangeOf(itemId)) {
        case EquipRange::E0:
        case EquipRange::E1: return WeaponLevel(itemId);
        case EquipRange::E2: return ArmourLevel(itemId);
        default: return 0;
    }
}

// Checks only the range and a level of at least 30, not the weapon or armour rule. A missing
// record reads as level 0 and fails.
bool IsStoneTargetGrade(int32_t itemId) {
    switch (RangeOf(itemId)) {
        case EquipRange::E0:
        case EquipRange::E1:
        case EquipRange::E9: return WeaponLevel(itemId) > 29;
        case EquipRange::E2: return ArmourLevel(itemId) > 29;
        default: return false;
    }
}

int64_t GetStoneFee(int32_t itemId, int page, int slot) {
    if (itemId <= 0 || !IsInventoryKind(page) || !IsStoneTarget(itemId)) return 0;
    // Must come before the cell is read, because SlotGameLookups does not check the slot.
    if (slot < 0 || slot >= MyInfoState::kSlots) return 0;
    const _ITEM_INFO& it = SlotGameLookups(1, slot);
    if (it.nItemID != itemId) return 0;
    const int cls = GetEquipClass(itemId);
    // Any class other than 1 or 2 makes the whole fee 0, which includes E9 ids.
    const double d = cls == 1 ? 10.0 : cls == 2 ? 20.0 : 0.0;
    // The fraction is dropped before the last factor, so fees are multiples of 10. Class 1, level
    // 35 and upgrade step 2 give 35 * 10 * 1.05 * 3 * 1.1 = 1212.75, cut to 1212, and a fee of
    // 12120.
    const double cost = double(GetEquipLevel(itemId)) * d * 1.05 * double(it.UpgradeStep() + 1) * 1.1;
    return static_cast<int64_t>(cost) * 10;
}

// The first failing check shows its notice and ends the call, so the order decides which message
// appears. Only the restriction check looks at itemId; the other two look at the held item.
bool CanUseHeldItem(int32_t itemId) {
    if (g_HeldItem.nItemID > 0 && g_HeldItem.nPage >= 6 && g_HeldItem.nPage <= 11) {
        SystemNotice(1016045);
        return false;
    }
    if (GetItemRestriction(itemId) != 0) {
        SystemNotice(1131020);
        return false;
    }
    constexpr int32_t kRefused[] = {8210011, 8990078, 8990079, 8990081};
    if (std::find(std::begin(kRefused), std::end(kRefused), g_HeldItem.nItemID) != std::end(kRefused)) {
        SystemNotice(1074145);
        return false;
    }
    return true;
}
