#pragma once
// Message 134, the answer to the local player's warp request (133): +12 result (1 accepted),
// +16 target theme, +18 stage, +20 x, +22 y (16-bit each).
struct PKT_SC_134;

void OnWarpReply(const PKT_SC_134& record);
