#pragma once
// Item data holding only catalyst records (8510000-8609999) with their maximum points, loaded
// into g_ItemManager; an empty item file takes them away again.
#include <cstdint>
#include <utility>
#include <vector>

#include "data/CItemManager.h"
#include "support/ItemFileWriter.h"

namespace fixture {

inline bool LoadCatalystRecords(const std::vector<std::pair<int32_t, int32_t>>& catalysts) {
    ItemFileWriter w;
    for (const auto& [id, maxPoints] : catalysts) {
        auto r = MakeItem<ItemRec8510000>(id);
        r.d1[0] = static_cast<uint32_t>(maxPoints);
        w.items.cat15.Append(r);
    }
    const auto bytes = w.Plain();
    return g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

inline void UnloadItemData() {
    const auto empty = ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

}  // namespace fixture
