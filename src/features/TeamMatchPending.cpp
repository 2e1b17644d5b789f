/*
 * Defines the shared mode value, 0 until something sets it.
 */
#include "features/TeamMatchPending.h"

int32_t g_nTeamMatchMode = 0;
