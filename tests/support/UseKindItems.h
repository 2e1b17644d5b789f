#pragma once
// Consumable records (8800000-8909999) as the item-use rules read them: the use kind is the
// 32-bit value after the record's first byte (the sex requirement), the sub-type the 32-bit
// value after the kind. The rows are those of the stage key tests; loaded into g_ItemManager in
// place of its item data.
#include <vector>

#include "support/StageKeyItems.h"

namespace fixture {

inline void LoadUseKindRows(const std::vector<keyfix::ItemRow>& rows) { keyfix::LoadItemRows(rows); }

}  // namespace fixture
