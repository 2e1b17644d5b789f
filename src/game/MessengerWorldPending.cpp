// TODO(game): replaced by the local player state and the folders named in the header.
#include "game/MessengerWorldPending.h"

MessengerWorldPending g_MessengerWorld;
