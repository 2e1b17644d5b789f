// TODO(protocol): replaced by the field-server handlers.
#include "protocol/MyPlayerProtocolPending.h"

int16_t g_sFacingLock = 0;
