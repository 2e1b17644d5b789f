// TODO(protocol): see StageChangeProtocolPending.h.
#include "protocol/StageChangeProtocolPending.h"

uint8_t g_byUdpRepeatSwitch = 0;
