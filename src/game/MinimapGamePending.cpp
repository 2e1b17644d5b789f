// TODO(game): least forms of the panel's player-state inputs.
#include "game/MinimapGamePending.h"

int32_t g_PartyList[6] = {-1, -1, -1, -1, -1, -1};
