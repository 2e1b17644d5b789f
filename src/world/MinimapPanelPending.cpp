// TODO(stage), TODO(protocol), TODO(game), TODO(objects): least forms of the panel's inputs.
#include "world/MinimapPanelPending.h"

MinimapStageState g_MinimapStageState;
jSprite* g_pMiniIconSprite = nullptr;
bool g_bFieldFlag = false;
bool g_bGuildWar = false;
int32_t g_nWarGuildIds[2] = {0, 0};
int32_t g_PartyList[6] = {-1, -1, -1, -1, -1, -1};
jSprite* g_pMaskSprite = nullptr;

PlayerMarkState GetPlayerMarkState(const jObject*) { return {}; }
