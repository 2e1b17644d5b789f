#pragma once
// TODO(ui): the item data's restriction value of an item's definition (CItemManager::GetItemRestriction)
// replaces this; no item is restricted until then.
#include <cstdint>

inline int GetItemRestrictionPending(int32_t) { return 0; }
