/*
 * Starts the shared hit bonus cells and the hit count at zero, with nothing pending.
 */
#include "stage/StageHitBonus.h"

int g_nHitBonusA = 0;
int g_nHitBonusB = 0;
bool g_bHitBonusPending = false;
int g_nStageHitCount = 0;
