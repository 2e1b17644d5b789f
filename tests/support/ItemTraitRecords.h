#pragma once
// Item records that carry the values the shop, store and drop rules read from the item data:
// the trade value, the restriction code, the class kind and the maximum durability.
#include <cstdint>
#include <initializer_list>

#include "support/ItemFileWriter.h"

namespace fixture {

struct ItemTraits {
    int32_t id = 0;
    bool tradable = true;        // the value after the restriction code is 1
    uint16_t restriction = 0;    // 3-5 no transfer, 6 not renamable, 7 not storable
    int kind = 0;                // 1 or 2: the restriction code 1 or 2 with a class value
    uint32_t maxDurability = 0;  // of the records of 8510000-8609999
};

// Appends to the writer a record of the id's category holding the traits; false for an id of
// no category (and for the pet ids, whose records come from the pet file).
bool AddItemTraits(ItemFileWriter& w, const ItemTraits& t);
// Writes an item file of these records and loads it as the item data.
void LoadItemTraits(std::initializer_list<ItemTraits> items);
// Loads an item file without records: the item data as nothing was read.
void ClearItemData();

}  // namespace fixture
