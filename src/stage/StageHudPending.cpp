// TODO(stage): replaced by the stage's own ambience value, HUD object and pointer object.
#include "stage/StageHudPending.h"

int g_nStageAmbience = 0;
jObject* g_pStageHudObject = nullptr;
jObject* g_pPointerObjectPending = nullptr;
