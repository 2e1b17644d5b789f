/*
 * Defines the shared pending selection, starting at index -1 and position 255, 255.
 */
#include "data/InvenSelection.h"

InvenPendingSel g_InvenPendingSel;
