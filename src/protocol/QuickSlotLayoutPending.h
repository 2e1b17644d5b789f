#pragma once
// TODO(protocol): the least of the quick-slot layout message (169) that the item messages'
// handlers complete: a layout for target 0 becomes the active quick-slot table, its item
// entries checked against the inventory. The second table of the other form (target not 0)
// and the refresh of the extra bars come with them.
#include <cstdint>

constexpr int kQuickSlotLayoutId = 169;
constexpr uint32_t kQuickSlotLayoutBytes = 208;
// The 24 entries at 12-203 and the target byte at 204.
constexpr uint16_t kQuickSlotLayoutRead = 205;

// The message as its row hands it over: a record of kQuickSlotLayoutBytes.
void OnQuickSlotLayout(const void* record);
