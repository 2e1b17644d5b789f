// TODO(stage): replaced by the stage's own HUD object.
#include "stage/HudObjectPending.h"

jObject* g_pStageHudObject = nullptr;
