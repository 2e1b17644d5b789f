/*
 * Answers item-extension, set-item and job questions by linear search over two constant lists.
 * Both lists are empty, so every search ends in null and the accessors fall back to 0, null or
 * unchanged arguments. The accessors still check kinds and positions before they use a record.
 */
#include "app/ShellLookups.h"

#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/ShellRoutines.h"
#include "data/RegionNameList.h"
#include "tables/StringTbl.h"

namespace {
#pragma pack(push, 1)
// Packing fixes the record sizes: 4 + 272 + 8 = 284 bytes here and 16 + 28 = 44 for the set item.
// The assertion below stops the build if a field changes that.
struct ItemExtRecord {
    int32_t nItemId;
    uint8_t abBody[272];
    int32_t nValue1, nValue2;
};
struct SetItemRecord {
    int32_t nSetId, nKind, nCode, nValue;
    uint8_t abByPosition[28];
};
#pragma pack(pop)
static_assert(sizeof(ItemExtRecord) == 284 && sizeof(SetItemRecord) == 44);

// Declared by the client, never filled.
const std::vector<ItemExtRecord> kItemExt;
const std::vector<SetItemRecord> kSetItems;

const ItemExtRecord* FindItemExt(int32_t itemId) {
    // Ids outside 8800000 to 8909999, both ends included, are turned away before any search.
    if (itemId < 8800000 || itemId > 8909999) return nullptr;
    for (const ItemExtRecord& r : kItemExt)
        if (r.nItemId == itemId) return &r;
    return nullptr;
}
const SetItemRecord* FindSetItem(int32_t setId) {
    for (const SetItemRecord& r : kSetItems)
        if (r.nSetId == setId) return &r;
    return nullptr;
}

}  // namespace

SetMemberDisplay g_SetMemberDisplay;

int GetItemExtValue1(int32_t itemId) {
    const ItemExtRecord* r = FindItemExt(itemId);
    return r ? r->nValue1 : 0;
}
int GetItemExtValue2(int32_t itemId) {
    const ItemExtRecord* r = FindItemExt(itemId);
    return r ? r->nValue2 : 0;
}

const char16_t* GetSetItemKindText(int32_t setId) {
    // Kinds count from 1, so kind 4 reads index 3 and gives text 1074490; kinds 1 and 2 share one
    // text. The range check below keeps the index within the six entries.
    constexpr int kKindText[] = {1074493, 1074493, 1074491, 1074490, 1074494, 1074492};
    const SetItemRecord* r = FindSetItem(setId);
    if (!r || r->nKind < 1 || r->nKind > 6) return nullptr;
    return GetStringText(kKindText[r->nKind - 1]);
}

int GetSetItemOptionValue(int32_t setId) {
    const SetItemRecord* r = FindSetItem(setId);
    return r ? r->nValue : 0;
}

uint8_t GetSetItemByte(int32_t setId, int position) {
    const SetItemRecord* r = FindSetItem(setId);
    // Valid positions run from 0 to 27, the size of abByPosition.
    if (!r || position < 0 || position >= static_cast<int>(sizeof r->abByPosition)) return 0;
    return r->abByPosition[position];
}

int AddSetItemOption(int32_t, int amount) { return amount; }  // no kind-3 record exists

// Adds to the two totals instead of assigning them, so the caller must initialise both. Without a
// matching record they stay as they were.
void AddSetItemResist(int32_t setId, int amount, int& outA, int& outB) {
    const SetItemRecord* r = FindSetItem(setId);
    if (!r || (r->nKind != 1 && r->nKind != 2)) return;
    if (r->nCode == 9) outA += amount;
    if (r->nCode == 10) outB += amount;
}

// The set id is ignored: the whole display list is zeroed, which also sets its count to 0.
void FillSetMemberList(int32_t) { std::memset(&g_SetMemberDisplay, 0, sizeof g_SetMemberDisplay); }

// Every path returns false, whatever the item and job; the id ranges do not alter the answer.
bool IsEquipableByJob(int32_t itemId, int jobId) {
    if (itemId < 0 || jobId < 0) return false;
    if ((itemId >= 8090011 && itemId <= 8090020) || itemId == 8090151 || itemId == 8090161 ||
        (itemId >= 8090171 && itemId <= 8090173) || (itemId >= 8090181 && itemId <= 8090183))
        return false;
    if ((itemId >= 8090111 && itemId <= 8090141) || itemId == 8090191 || itemId == 8090192) return false;
    // Any other item is looked up by its class in the job-permission list, which is empty.
    return false;
}

