#pragma once
// The quick-slot layout message (169): target 0 fills the active table; any other target the
// stored table of the other form, and the active one too while the changed form shows the soul
// panel. Skills stay as they come, items follow the inventory.
#include <cstdint>

#include "ui/QuickSlotEntry.h"

constexpr int kQuickSlotLayoutId = 169;
constexpr uint32_t kQuickSlotLayoutBytes = 208;
// The 24 entries at 12-203 and the target byte at 204.
constexpr uint16_t kQuickSlotLayoutRead = 205;

// The message as its row hands it over: a record of kQuickSlotLayoutBytes.
void OnQuickSlotLayout(const void* record);
// Every entry of a table checked against the inventory: a skill is kept, an item of the
// inventory's ranges takes the id now at its place (emptied when none is there).
void NormaliseQuickSlots(QuickSlotEntry (&table)[kQuickSlotRows][kQuickSlotsPerRow]);
