#include "protocol/EntryProtocolPending.h"

int g_anMessengerGroupValue[2] = {};
int32_t g_nPendingTradeIndex = -1;
