#pragma once
// What the portals read of the world sync and the group item mode.
#include <cstdint>

// A mount request waits for its answer (message 609 for the local player); the portals wait with it.
extern uint8_t g_bMountRequestPending;
// The group item mode, which keeps the player off the portals during the castle war; no message
// or window is described that switches it on (features/GroupItems.h), so it stays off.
extern uint8_t g_bGroupItemMode;
