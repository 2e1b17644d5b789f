#pragma once
// TODO(game): the local player state's warp-blocked flag; the warp buttons ask PrepareWarp,
// which refuses while it is set.
extern bool g_bWarpBlocked;
