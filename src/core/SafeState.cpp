/*
 * Holds the shared war mode, which starts at its normal value.
 */
#include "core/SafeState.h"

int g_nSafeState = 0;
