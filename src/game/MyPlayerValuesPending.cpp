// TODO(game): replaced by the local player state.
#include "game/MyPlayerValuesPending.h"

MyPlayerStatePending g_MyPlayerState;
SpecialBuffPending g_SpecialBuff;
