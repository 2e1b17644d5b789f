#pragma once
// TODO(protocol): what the death message reads of connections and messages not built yet: the
// messenger's two group values (the first at 2 sends the group report) and the pending trade's
// partner index (-1 none), which the trade messages keep.
#include <cstdint>

extern int g_anMessengerGroupValue[2];
extern int32_t g_nPendingTradeIndex;
