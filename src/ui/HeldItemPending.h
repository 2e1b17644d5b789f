#pragma once
// TODO(ui): no owner is named yet for the 80-entry list of items with a flag byte that the
// special-item count also walks.
#include <cstdint>

struct FlaggedItemPending {
    int32_t nItemId = 0;
    uint8_t bFlag = 0;
};
constexpr int kFlaggedItemCount = 80;
extern FlaggedItemPending g_FlaggedItems[kFlaggedItemCount];
