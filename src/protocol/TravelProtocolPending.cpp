// TODO(protocol): replaced by the field-server handlers that keep these states.
#include "protocol/TravelProtocolPending.h"

uint8_t g_abPlayerBusy[2] = {};
uint8_t g_abEventBusy[2] = {};
uint8_t g_bFeatureBusy = 0;
int32_t g_nSecondTradeState = 0;
