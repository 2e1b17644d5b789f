#pragma once
// TODO(ui): the inventory and slot controls keep the item held on the mouse; these are the
// fields the item rules read.
#include <cstdint>

struct HeldItemPending {
    int32_t nItemId = 0;      // 0 = nothing held
    int32_t nSourceKind = -1;  // inventory page, equipment or another window
    int32_t nSourceSlot = -1;
};
extern HeldItemPending g_HeldItem;

// The 80-entry list of items with a flag byte that the special-item count also walks.
struct FlaggedItemPending {
    int32_t nItemId = 0;
    uint8_t bFlag = 0;
};
constexpr int kFlaggedItemCount = 80;
extern FlaggedItemPending g_FlaggedItems[kFlaggedItemCount];
