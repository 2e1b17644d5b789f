#pragma once
// The item cooldown list: the reuse time and the cooldown group of a consumable item, looked up
// in the cooldown rows read at start-up ("spendcool.etb").
#include <cstdint>

// The time of the first row of the item id; 0 for an id outside 8800000-8909999, an id the item
// data has no record of, or an id without a row.
int GetItemCooldownTime(int32_t itemId);
// The group (1-10) of the same row; 0 in the same cases.
int GetItemCooldownGroup(int32_t itemId);
