#pragma once
// Set while the map-wide attack of effect 6422 runs; the monsters' action code sets it and the
// effect bodies clear it when that attack ends.
#include <cstdint>

extern uint8_t g_bEffect6422Active;
