#pragma once
// TODO(objects): the local player object's status values replace these.
#include <cstdint>

// Status value A (an int) and B (a byte) of the local player, read by the status report.
extern int g_nMyStatusAPending;
extern uint8_t g_byMyStatusBPending;
