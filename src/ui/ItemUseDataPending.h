#pragma once
// TODO(data): item-data values the item-use rules read that the item records do not name yet:
// the exchange rates and the class requirement of an option item.
#include <cstdint>
#include <map>

// The exchange rate of an id: the smallest stack exchanged and the price per 10 items.
struct ChargeInfo {
    int32_t nMinimum = 0, nUnit = 0, nCost = 0;
};

struct ItemUseDataPending {
    std::map<int32_t, ChargeInfo> charge;
    // CItemManager::GetClassRequirement of an option item (0 without an entry).
    std::map<int32_t, int32_t> classRequirement;
    void Clear() { *this = ItemUseDataPending(); }
};
extern ItemUseDataPending g_ItemUseDataPending;

// The rate of an id; all three 0 without one.
ChargeInfo GetChargeInfo(int32_t itemId);
int32_t GetClassRequirementPending(int32_t itemId);
