#pragma once
// TODO(data): item-data values the item-use rules read that the item records do not name yet:
// exchange rates, catalyst maximum points, pet records, grade limits and a few class values.
// Plain maps that start empty (an id without an entry has no record) until the records say.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The exchange rate of an id: the smallest stack exchanged and the price per 10 items.
struct ChargeInfo {
    int32_t nMinimum = 0, nUnit = 0, nCost = 0;
};

// A pet-page item record: its state byte (2 refused) and its two enabling values.
struct PetRecordPending {
    int32_t nState = 0, nFirstEnabling = 0, nSecondEnabling = 0;
};

struct ItemUseDataPending {
    std::map<int32_t, ChargeInfo> charge;
    std::map<int32_t, int32_t> catalystMaxPoints;  // catalyst records (8510000 family)
    std::map<int32_t, PetRecordPending> pet;        // 9210000 family
    std::map<int32_t, int32_t> gradeLimit;         // nMaxGrade of the grade-limit records
    std::map<int32_t, int32_t> value7300001;       // the 32-bit value of a 7300001 record
    std::map<int32_t, int32_t> storageMark;        // 6800000 class: 1 or 2 not storable
    // The option ids that CItemManager::GetProductList gives for an inscription item, in order.
    std::map<int32_t, std::vector<int32_t>> productList;
    // CItemManager::GetClassRequirement of an option item (0 without an entry).
    std::map<int32_t, int32_t> classRequirement;
    // TODO(stage): the basic items MyStage::CanEnhanceItem refuses; none until the stage names
    // its list.
    std::set<int32_t> notEnhanceable;
    void Clear() { *this = ItemUseDataPending(); }
};
extern ItemUseDataPending g_ItemUseDataPending;

// The maximum points of a catalyst record; null without a record.
const int32_t* FindCatalystMaxPoints(int32_t itemId);
// The rate of an id; all three 0 without one.
ChargeInfo GetChargeInfo(int32_t itemId);
const std::vector<int32_t>& GetProductListPending(int32_t itemId);
bool CanEnhanceItemPending(int32_t itemId);
int32_t GetClassRequirementPending(int32_t itemId);
