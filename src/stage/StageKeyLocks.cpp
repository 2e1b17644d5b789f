/*
 * Starts the shared locks and switches at zero, so nothing is locked or hidden.
 */
#include "stage/StageKeyLocks.h"

uint8_t g_abPendingState[4] = {};
int g_nUiLockMode = 0;
uint8_t g_bChatSave = 0, g_bGmHideInterface = 0;
