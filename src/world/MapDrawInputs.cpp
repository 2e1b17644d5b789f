/*
 * Defines the map drawing's shared inputs with their starting values.
 */
#include "world/MapDrawInputs.h"

float g_fMinimapScale = 0.09375f;
int g_nSelectKind = 0;
int g_nExtraRow = 0;
EventPhases g_EventPhases;
