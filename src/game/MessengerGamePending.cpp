// TODO(game): replaced by the local player state.
#include "game/MessengerGamePending.h"

MessengerGamePending g_MessengerGame;
