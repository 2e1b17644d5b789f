/*
 * Defines the atomic switch and counter, both zero at start.
 */
#include "media/LoadCount.h"

std::atomic<int> g_bCountingLoads{0};
std::atomic<int> g_nLoadCount{0};
