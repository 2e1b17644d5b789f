#pragma once
// The entry locks the stage's keyboard reads: the item windows' pending states (byte 0 the
// item-window mode's, bytes 1-3 swallow Escape while set) and the interface lock mode (1 stops
// the keys). The keyboard only reads them; no message or window of the client sets them, so
// they keep the values the client starts with.
#include <cstdint>

extern uint8_t g_abPendingState[4];
extern int g_nUiLockMode;
