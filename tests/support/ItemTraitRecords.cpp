/*
 * Turns trait values into item records and loads them through the same byte format as a real item
 * file. The record type follows from the id's category, and compile-time checks pick the fields
 * that type has.
 */
#include "support/ItemTraitRecords.h"

#include <type_traits>
#include <vector>

namespace fixture {

bool AddItemTraits(ItemFileWriter& w, const ItemTraits& t) {
    const int cat = CItemManager::DispatchCategory(t.id);
    if (cat == 0 || cat == kPetCategory) return false;
    return w.items.Visit(cat, [&](auto& arr) {
        using R = std::remove_cvref_t<decltype(arr[0])>;
        R r = MakeItem<R>(t.id);
        const uint16_t trade = t.tradable ? 1 : 0;
        // The trade value goes into the first of these fields that the record type has; w8 and w7
        // count only beside a classCode. A type with none of them drops the value.
        if constexpr (requires { r.classFlag; }) r.classFlag = trade;
        else if constexpr (requires { r.w8; r.classCode; }) r.w8 = trade;
        else if constexpr (requires { r.w7; r.classCode; }) r.w7 = trade;
        if constexpr (requires { r.classCode; r.classValue; }) {
            if (t.kind != 0) r.classCode = static_cast<decltype(r.classCode)>(t.kind), r.classValue = 1;
            // This comes second, so the restriction wins: kind 1 with restriction 6 gives
            // classCode 6, and classValue stays 1.
            if (t.restriction != 0) r.classCode = static_cast<decltype(r.classCode)>(t.restriction);
        }
        if constexpr (std::is_same_v<R, ItemRec8510000>) r.d1[0] = t.maxDurability;
        arr.Append(r);
    });
}

void LoadItemTraits(std::initializer_list<ItemTraits> items) {
    ItemFileWriter w;
    // The result is ignored: an id without a category adds no record and the others still load.
    for (const ItemTraits& t : items) AddItemTraits(w, t);
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

void ClearItemData() {
    const std::vector<uint8_t> bytes = ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

}  // namespace fixture
