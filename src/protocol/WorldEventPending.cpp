// TODO(protocol): set by the field server's event message once its handler lands.
#include "protocol/WorldEventPending.h"

uint16_t g_wWorldEventAlpha = 0;
