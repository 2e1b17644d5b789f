#pragma once
// TODO(protocol): the warp reply stores these; the status report reads them on theme 77.
#include <cstdint>

extern uint8_t g_abTheme77FlagsPending[2];
