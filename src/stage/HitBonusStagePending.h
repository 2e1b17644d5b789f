#pragma once
// TODO(stage): the globals of the monster hit bonus and of the stage hit counter, until the
// stage's value cells are built.
#include <cstdint>

// The bonus that the next monster hit report carries, and whether it is spent after it.
extern int g_nHitBonusA;
extern int g_nHitBonusB;
extern bool g_bHitBonusPending;
// Reported monster hits on the map that counts them.
extern int g_nStageHitCount;
