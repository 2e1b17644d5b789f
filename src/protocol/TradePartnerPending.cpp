// TODO(protocol): replaced by the trade messages' partner index.
#include "protocol/TradePartnerPending.h"

int32_t g_nTradePartnerPending = -1;
