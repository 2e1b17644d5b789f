// TODO(stage): least forms of the panel's stage inputs.
#include "stage/MinimapStagePending.h"

MinimapStageState g_MinimapStageState;
jSprite* g_pMiniIconSprite = nullptr;

PlayerMarkState GetPlayerMarkState(const jObject*) { return {}; }
