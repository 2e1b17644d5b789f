#pragma once
// What the portals read of the world sync and the group item mode.
#include <cstdint>

// A mount request waits for its answer (message 609 for the local player); the portals wait with it.
extern uint8_t g_bMountRequestPending;
// TODO(ui): the group item mode, which keeps the player off the portals during the castle war.
extern uint8_t g_bGroupItemMode;
