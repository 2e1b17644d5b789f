#pragma once
// Lookups the interface and the message handlers share about the local player: the
// inventory, price rates and the equipment rules.
#include <cstdint>

#include "data/DataLookups.h"

// Inventory of the local player (pages 1-5 of 72 slots; page 0 holds the equipment).
int GetInvenSlotCount(int page);
int FindEmptyInvenSlot(int page);
bool IsItemInInvenPage(int page, int32_t itemId);
int CountItemInInventory(int32_t itemId);
bool IsInventoryKind(int kind);
bool HasOtherSpecialItem();
int GetPriceRate();

// Equipment rules.
int GetEquipClass(int32_t itemId);
bool IsEquipUpgradable(int32_t itemId);
int GetEquipLevel(int32_t itemId);
bool IsHighLevelEquip(int32_t itemId);
int64_t GetEquipUpgradeCost(int32_t itemId, int kind, int slot);
bool CanUseHeldItem(int32_t itemId);
