#pragma once
// TODO(stage): the stage's own members replace these; the field connection reads and sets them.
#include <cstdint>

// Set while a map is being entered; the status report waits while it is set.
extern uint8_t g_bStageHoldPending;
// The stage's first and second mode bytes and its cost mode, as the status report sends them.
extern uint8_t g_byStageModeAPending, g_byStageModeBPending, g_byStageCostModePending;
// The word and the int of the stage that the connection start clears.
extern uint16_t g_wStageStartWordPending;
extern int g_nStageStartIntPending;
