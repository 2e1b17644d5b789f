/*
 * Looks up an item's cooldown row and returns its length or group, or 0 without a row.
 */
#include "protocol/ItemCooldownList.h"

#include "data/CItemManager.h"
#include "data/StartupDataSets.h"

namespace {

const SpendCoolRow* ItemCooldownListRow(int32_t itemId) {
    // The range test runs first, sparing other ids the item lookup.
    if (itemId < 8800000 || itemId > 8909999 || !g_ItemManager.FindItem8800000(itemId)) return nullptr;
    return FindSpendCool(itemId);
}

}  // namespace

int GetItemCooldownTime(int32_t itemId) {
    const SpendCoolRow* row = ItemCooldownListRow(itemId);
    return row ? row->length : 0;
}

int GetItemCooldownGroup(int32_t itemId) {
    const SpendCoolRow* row = ItemCooldownListRow(itemId);
    return row ? row->group : 0;
}
