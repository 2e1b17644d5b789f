#pragma once
// TODO(objects): the flag the monsters' action code sets while the map-wide attack of effect
// 6422 runs; the effect bodies clear it when that attack ends. Kept here until the monster code
// sets it.
#include <cstdint>

extern uint8_t g_bEffect6422Active;
