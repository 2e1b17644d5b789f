// TODO(game): replaced by the local player state's quiet list, gathering mode and counter.
#include "protocol/GroundItemPickupPending.h"

bool IsQuietItemPending(int32_t) { return false; }
GatheringPending g_GatheringPending;
TrackedItemPending g_TrackedItemPending;
