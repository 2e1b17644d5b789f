// TODO(game): replaced by the local player state.
#include "game/FieldGamePending.h"

int g_nMyHpPending = 1;
uint8_t g_byMyMarkerPending = 0;
