#pragma once
// What the stage's keyboard reads of features and windows that do not keep it yet; each group
// is marked with the folder that will. Every value starts as the client starts.
#include <cstdint>

// TODO(ui): the pending states of the item windows (byte 0 the item-window mode's, bytes 1-3
// swallow Escape while set) and the interface lock mode (1 stops the keys).
extern uint8_t g_abPendingState[4];
extern int g_nUiLockMode;
