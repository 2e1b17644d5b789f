#pragma once
// Consumable records (8800000-8909999) as the item-use rules read them: the use kind is the
// 32-bit value after the record's first byte (the sex requirement), the sub-type the 32-bit
// value after the kind. The rows are those of the stage key tests; loaded into g_ItemManager in
// place of its item data.
#include <gtest/gtest.h>

#include <vector>

#include "support/StageKeyItems.h"

namespace fixture {

inline void LoadUseKindRows(const std::vector<keyfix::ItemRow>& rows) {
    ItemFileWriter w;
    for (const keyfix::ItemRow& row : rows) {
        auto r = MakeItem<ItemRec8800000>(row.id);
        r.d1 = row.kind;
        r.baseValue = row.subKind;
        r.classValue = row.classValue;
        r.b4 = row.usable;
        w.items.cat11.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}

}  // namespace fixture
