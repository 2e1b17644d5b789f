/*
 * Defines the scene lock flag, which starts out as zero, meaning clear.
 */
#include "protocol/SceneLockPending.h"

uint8_t g_bSceneLock = 0;
