#pragma once
// The helper tips' state kept across checks: the tips setting (1 = on, on at start; the helper
// character's click switches it) and the id of the last tip shown (-1 none, and again when the
// tips are switched on).
#include <cstdint>

extern uint8_t g_bHelperOn;
extern int g_nHelperHint;
