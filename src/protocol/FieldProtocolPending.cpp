// TODO(protocol): replaced by the warp reply.
#include "protocol/FieldProtocolPending.h"

uint8_t g_abTheme77FlagsPending[2] = {0, 0};
