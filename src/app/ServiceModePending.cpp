/*
 * Holds the process-wide service mode, which starts at 0.
 */
#include "app/ServiceModePending.h"

int g_nServiceMode = 0;
