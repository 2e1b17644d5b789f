#include "data/UpgradeTableRecords.h"

#include <cstring>

#include "tables/TblClasses.h"

namespace {

// Both tables keep the main item (equipment or accessory key) at byte 4 and the material at
// byte 12 of their records.
template <typename Row>
int32_t UpgradeTableRecordsValue(const Row& row, size_t offset) {
    int32_t v = 0;
    if (offset + sizeof v <= sizeof row) std::memcpy(&v, reinterpret_cast<const uint8_t*>(&row) + offset, sizeof v);
    return v;
}

}  // namespace

bool HasUpgradeEquipRecord(int32_t id, int32_t equipmentInSlot) {
    if (!g_pUpgradeEquipTbl) return false;
    return g_pUpgradeEquipTbl->Walk([&](const TB_UPGRADEEQUIP& row) -> bool {
        const int32_t equipment = UpgradeTableRecordsValue(row, 4);
        return equipment == id || (UpgradeTableRecordsValue(row, 12) == id && equipment == equipmentInSlot);
    }) != nullptr;
}

bool HasEnchantAccRecord(int32_t stoneId) {
    if (!g_pEnchantAccTbl) return false;
    return g_pEnchantAccTbl->Walk([&](const TB_ENCHANTACC& row) -> bool {
        return UpgradeTableRecordsValue(row, 4) == 5 && UpgradeTableRecordsValue(row, 12) == stoneId;
    }) != nullptr;
}
