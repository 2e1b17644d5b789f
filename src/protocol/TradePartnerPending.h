#pragma once
// TODO(protocol): the trade partner's player index (-1 none) as the trade messages keep it;
// the chat messages read it.
#include <cstdint>

extern int32_t g_nTradePartnerPending;
