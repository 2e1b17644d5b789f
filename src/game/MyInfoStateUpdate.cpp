// The per-frame update of the local player state: one call per fixed update step.
#include "game/MyInfoStateUpdate.h"

#include "game/MyInfoState.h"

float g_afSpotAlpha[8] = {};
jSprite* g_pMaskSprite = nullptr;
