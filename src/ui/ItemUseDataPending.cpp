// TODO(data): replaced by the item records and the local player state's rate table.
#include "ui/ItemUseDataPending.h"

ItemUseDataPending g_ItemUseDataPending;

ChargeInfo GetChargeInfo(int32_t itemId) {
    const auto it = g_ItemUseDataPending.charge.find(itemId);
    return it == g_ItemUseDataPending.charge.end() ? ChargeInfo() : it->second;
}

const int32_t* FindCatalystMaxPoints(int32_t itemId) {
    const auto it = g_ItemUseDataPending.catalystMaxPoints.find(itemId);
    return it == g_ItemUseDataPending.catalystMaxPoints.end() ? nullptr : &it->second;
}

const std::vector<int32_t>& GetProductListPending(int32_t itemId) {
    static const std::vector<int32_t> kNone;
    const auto it = g_ItemUseDataPending.productList.find(itemId);
    return it == g_ItemUseDataPending.productList.end() ? kNone : it->second;
}

bool CanEnhanceItemPending(int32_t itemId) { return g_ItemUseDataPending.notEnhanceable.count(itemId) == 0; }

int32_t GetClassRequirementPending(int32_t itemId) {
    const auto it = g_ItemUseDataPending.classRequirement.find(itemId);
    return it == g_ItemUseDataPending.classRequirement.end() ? 0 : it->second;
}
