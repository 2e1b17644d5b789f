#pragma once
// TODO(game): the local player state's own values replace these; the field connection reads them.
#include <cstdint>

// The local player's hit points (the status report repeats the death report at 0 or less).
extern int g_nMyHpPending;
// The state's marker byte, sent with the status report.
extern uint8_t g_byMyMarkerPending;
