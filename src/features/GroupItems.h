#pragma once
// The group item table: six entries, each with its owner character, the item's page and index,
// and a count. The quick-slot keys and the item use read it while g_bGroupItemMode is on; no
// message of the servers fills it, so in play it stays empty and the mode off.
#include <cstdint>

struct GroupItemEntry {
    int32_t nOwner = 0;  // 0: no owner
    int16_t nPage = -1, nIndex = -1;
    int32_t nCount = 0;
    void Clear() { *this = GroupItemEntry(); }
};
constexpr int kGroupItems = 6;
extern GroupItemEntry g_aGroupItem[kGroupItems];
