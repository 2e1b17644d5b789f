/*
 * Holds the grade and flag globals and derives game-master status from the grade.
 */
#include "core/AccountGrade.h"

int g_nAccountGrade = 0;

uint8_t g_bDevNoHit = 0;

bool IsGameMaster() { return g_nAccountGrade == 1 || g_nAccountGrade == 2; }
