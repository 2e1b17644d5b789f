#pragma once
// The upgrade and enchant tables' record tests of the window modes: whether an item may go
// into the upgrade (500010) or accessory-enchant (500011) window at all.
#include <cstdint>

// Some UpgradeEquipTbl record has the id as its equipment, or has it as its material while the
// record's equipment is the item in the equipment slot.
bool HasUpgradeEquipRecord(int32_t id, int32_t equipmentInSlot);
// Some EnchantAccTbl record has the accessory key 5 (a fixed key, not the accessory's own) and
// the stone as its material.
bool HasEnchantAccRecord(int32_t stoneId);
