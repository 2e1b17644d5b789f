// TODO(data): replaced by the item records and the local player state's rate table.
#include "ui/ItemUseDataPending.h"

ItemUseDataPending g_ItemUseDataPending;

ChargeInfo GetChargeInfo(int32_t itemId) {
    const auto it = g_ItemUseDataPending.charge.find(itemId);
    return it == g_ItemUseDataPending.charge.end() ? ChargeInfo() : it->second;
}

int32_t GetClassRequirementPending(int32_t itemId) {
    const auto it = g_ItemUseDataPending.classRequirement.find(itemId);
    return it == g_ItemUseDataPending.classRequirement.end() ? 0 : it->second;
}
