#pragma once
// TODO(features): the group item table, least until the group items are built: six entries,
// each with its owner character, the item's page and index, and a count.
#include <cstdint>

struct GroupItemEntry {
    int32_t nOwner = 0;  // 0: no owner
    int16_t nPage = -1, nIndex = -1;
    int32_t nCount = 0;
    void Clear() { *this = GroupItemEntry(); }
};
constexpr int kGroupItems = 6;
extern GroupItemEntry g_aGroupItem[kGroupItems];
