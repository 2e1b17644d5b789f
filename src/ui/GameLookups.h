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
// The 80-entry item list (ids with a flag byte each) that HasOtherSpecialItem also counts. No
// message, window or data file is named as its writer, so it stays empty in the client.
struct FlaggedItem {
    int32_t nItemId = 0;
    uint8_t bFlag = 0;
};
constexpr int kFlaggedItemCount = 80;
extern FlaggedItem g_FlaggedItems[kFlaggedItemCount];
int GetPriceRate();

// Equipment rules: the class and level of an equipment id, whether the stones of the
// interaction window work on it and at what grade, and the stone fee of the item at a slot
// of page 1 (0 unless page is an inventory page and that slot holds the id).
int GetEquipClass(int32_t itemId);
bool IsStoneTarget(int32_t itemId);
int GetEquipLevel(int32_t itemId);
bool IsStoneTargetGrade(int32_t itemId);
int64_t GetStoneFee(int32_t itemId, int page, int slot);
bool CanUseHeldItem(int32_t itemId);
