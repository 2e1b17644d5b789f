/*
 * Defines the shared stage values; both object pointers start null, so readers must test them.
 */
#include "stage/StageHudValues.h"

int g_nStageAmbience = 0;
jObject* g_pStageHudObject = nullptr;
jObject* g_pStagePointerObject = nullptr;
