// TODO(data): stand-in of the item data's mark value.
#include "data/ItemMarkPending.h"

std::map<int32_t, uint16_t> g_ItemMarkPending;

int GetItemMark(int32_t itemId) {
    if (itemId < 0) return 0;
    const auto it = g_ItemMarkPending.find(itemId);
    return it == g_ItemMarkPending.end() ? 0 : it->second;
}
