#pragma once
// TODO(game): what a pick-up asks of the local player state until it keeps them: the quiet
// items, whose names a quiet pick-up does not show; the gathering mode with its count; the
// tracked-item counter. None is set yet.
#include <cstdint>

bool IsQuietItemPending(int32_t itemId);

struct GatheringPending {
    bool bOn = false;
    int nCount = 0;
};
extern GatheringPending g_GatheringPending;

struct TrackedItemPending {
    bool bActive = false;
    int32_t nItemId = 0;
    int nCount = 0, nMax = 0;
};
extern TrackedItemPending g_TrackedItemPending;
