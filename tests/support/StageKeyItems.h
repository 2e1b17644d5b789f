#pragma once
// Item records and inventory slots for the quick-slot tests: records of the 8,800,000 range
// with the kind and sub-kind (the 32-bit fields after the sex byte), class, usable and sex
// bytes a row needs, loaded into the item manager, and the requests the field connection kept
// since a mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "support/ItemFileWriter.h"

namespace keyfix {

struct ItemRow {
    int32_t id;
    uint8_t kind = 0;
    int32_t subKind = 0;
    int32_t classValue = 0;
    uint8_t usable = 1;
    uint8_t sex = 0;  // the sex requirement, the record's first byte: never the kind
};

inline void LoadItemRows(const std::vector<ItemRow>& rows) {
    fixture::ItemFileWriter w;
    for (const ItemRow& row : rows) {
        auto r = fixture::MakeItem<ItemRec8800000>(row.id);
        r.sexLimit = row.sex;
        r.d1 = static_cast<uint32_t>(row.kind);
        r.baseValue = row.subKind;
        r.classValue = row.classValue;
        r.b4 = row.usable;
        w.items.cat11.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}

inline void UnloadItemRows() {
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

inline void PutItem(int page, int slot, int32_t id, int16_t count = 1) {
    _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][slot];
    it.Clear();
    it.nItemID = id;
    it.sCount = count;
}

inline void ClearInventory() {
    for (auto& page : g_MyInfoState.m_aInven)
        for (auto& slot : page) slot.Clear();
}

// The id of a kept request (bytes 2-3).
inline int RequestId(const std::vector<uint8_t>& r) { return r.size() >= 4 ? r[2] | (r[3] << 8) : -1; }

// The requests the field connection was handed after the first `from` ones.
inline std::vector<std::vector<uint8_t>> SentSince(size_t from) {
    const auto& all = g_FieldServer.m_Sent;
    return from < all.size() ? std::vector<std::vector<uint8_t>>(all.begin() + static_cast<long>(from), all.end())
                             : std::vector<std::vector<uint8_t>>{};
}

}  // namespace keyfix
