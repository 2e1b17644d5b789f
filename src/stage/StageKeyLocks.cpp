#include "stage/StageKeyLocks.h"

uint8_t g_abPendingState[4] = {};
int g_nUiLockMode = 0;
