#pragma once
// TODO(game): the local player state's two special-item id cells (a click on a war icon is
// refused while either is above 0); the state keeps them once the item that fills them exists.
#include <cstdint>

extern int32_t g_anWarSpecialItemCells[2];
