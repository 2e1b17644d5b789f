#pragma once
// The bonus the next monster hit report carries, with whether it is spent after it, and the
// reported hits of the map that counts them. No message gives a bonus: the cells stay 0 unless
// set, and the hit rules only spend them.
#include <cstdint>

extern int g_nHitBonusA;
extern int g_nHitBonusB;
extern bool g_bHitBonusPending;
extern int g_nStageHitCount;
