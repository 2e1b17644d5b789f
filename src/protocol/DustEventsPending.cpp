// TODO(protocol): replaced by the field-server handlers.
#include "protocol/DustEventsPending.h"

uint8_t g_cDustEventA = 0;
uint8_t g_cDustEventB = 0;
