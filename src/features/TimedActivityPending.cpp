/*
 * Defines the single activity state shared by its readers, initially 0.
 */
#include "features/TimedActivityPending.h"

int32_t g_nTimedActivityState = 0;
