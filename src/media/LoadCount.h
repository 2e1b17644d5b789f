#pragma once
// The loading scene's progress: while counting is on, every sprite and motion file read adds
// one. It lives with the loaders, which are below the scenes; the scene switches it.
#include <atomic>

extern std::atomic<int> g_bCountingLoads;
extern std::atomic<int> g_nLoadCount;

inline void CountFileLoad() {
    if (g_bCountingLoads.load(std::memory_order_relaxed)) g_nLoadCount.fetch_add(1, std::memory_order_relaxed);
}
