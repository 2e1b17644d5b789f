/*
 * Holds the local player's index, which starts out as unknown.
 */
#include "core/PlayerIndex.h"

int g_nMyPlayerIndex = -1;
