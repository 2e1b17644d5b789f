#pragma once
// What the grids of dialogs 70563 and 100001 read from window objects that their features
// create, and the record's rare byte, until those have owners.
#include <cstdint>
#include <set>

#include "data/ItemInfo.h"

// TODO(features): the window object of dialog 70563: ten entries (item id, count, flag byte,
// socket value, the entry value its tooltip names) and the entry it last showed a tooltip for.
struct GiftGridWindowPending {
    static constexpr int kEntries = 10;
    int32_t anItemID[kEntries] = {};
    int16_t asCount[kEntries] = {};
    uint8_t abyFlag[kEntries] = {};
    int32_t anSocket[kEntries] = {};
    int32_t anEntryValue[kEntries] = {};
    int32_t nTipValue = -1;
    int nTipIndex = -1;
    int nTipShows = 0;
    void ShowTooltip(int32_t value, int index) {
        nTipValue = value;
        nTipIndex = index;
        ++nTipShows;
    }
};
// Null while the window object is not created.
extern GiftGridWindowPending* g_pGiftGridWindowPending;

// TODO(features): the window object of dialog 100001: five pages of 72 records and the item
// it holds itself (id, page 1-5, slot).
struct PagedGridWindowPending {
    static constexpr int kPages = 5, kCells = 72;
    _ITEM_INFO aPages[kPages][kCells];
    int32_t nHeldID = 0;
    uint8_t byHeldPage = 0, byHeldSlot = 0;
};
extern PagedGridWindowPending* g_pPagedGridWindowPending;

// TODO(data): the record's rare byte has no named place yet; a record counts as rare while
// its item id is in this set.
extern std::set<int32_t> g_RareItemIdsPending;
inline bool ItemRarePending(const _ITEM_INFO& r) { return g_RareItemIdsPending.count(r.nItemID) != 0; }
