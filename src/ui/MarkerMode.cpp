/*
 * Defines the shared marker mode, starting at 0.
 */
#include "ui/MarkerMode.h"

int g_nMarkerMode = 0;
