// TODO(game): replaced by the local player state.
#include "game/WarpBlockPending.h"

bool g_bWarpBlocked = false;
