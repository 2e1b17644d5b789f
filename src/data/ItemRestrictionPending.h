#pragma once
// TODO(data): CItemManager::GetItemRestriction (a restriction value of the item's definition)
// replaces this; no item is restricted until then.
#include <cstdint>

inline int GetItemRestrictionPending(int32_t) { return 0; }
