#pragma once
// TODO(game): the local player state's party and operator-event count that the world's per-kind
// drawing reads.
#include <cstdint>

// The six party-member object indices (0 = none; the first set means a party).
extern int32_t g_anPartyIndex[6];
// The operator-event count raised by the quest scripts.
extern int g_nOperatorEventCount;
// The marker mode set by the event windows.
extern int g_nMarkerMode;

void ResetWorldDrawGame();
