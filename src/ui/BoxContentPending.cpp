/*
 * Holds the box content ids, all zero at program start.
 */
#include "ui/BoxContentPending.h"

int32_t g_anBoxContentPending[kBoxContentEntries] = {};
