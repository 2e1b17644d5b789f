// TODO(game): replaced by MyInfoState.
#include "game/WorldDrawGamePending.h"

int32_t g_anPartyIndex[6] = {};
int g_nOperatorEventCount = 0;
int g_nMarkerMode = 0;

// Zeroes all three values; index 0 means no member, so no party remains.
void ResetWorldDrawGame() {
    for (int32_t& i : g_anPartyIndex) i = 0;
    g_nOperatorEventCount = g_nMarkerMode = 0;
}
