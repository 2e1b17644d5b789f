#pragma once
// Message 134, the answer to the local player's warp request (133): +12 result (1 accepted),
// +16 target theme, +18 stage, +20 x, +22 y (16-bit each).
#include <cstdint>

struct PKT_SC_134;

// 1 forces the local player to face right. The warp handler owns it, but no message names the
// value it sets, so it keeps 0.
extern int16_t g_sFacingLock;

void OnWarpReply(const PKT_SC_134& record);
