// TODO(game): see the header.
#include "game/WarItemCellsPending.h"

int32_t g_anWarSpecialItemCells[2] = {};
