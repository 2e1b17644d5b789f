#pragma once
// TODO(data): the item data's 16-bit mark value (CItemManager::GetItemMark) replaces this; until
// the item records name the field, a mark is 0 unless a test or a loader sets one.
#include <cstdint>
#include <map>

// The mark value of an item id: 0 for negative ids and ids without a mark.
int GetItemMark(int32_t itemId);
extern std::map<int32_t, uint16_t> g_ItemMarkPending;
