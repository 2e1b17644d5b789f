// TODO(features): replaced by the trade-guild event.
#include "features/TradeGuildEventPending.h"

CTradeGuildEvent* g_pTradeGuildEvent = nullptr;
