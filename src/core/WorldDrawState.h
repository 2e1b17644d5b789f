#pragma once
// Values of the field-server handlers and the event windows that the
// world drawing reads every frame (the stage's event phases are in world/MapDrawInputs.h). They
// live this low because the world drawing reads them while their writers sit beside it.
#include <cstdint>

// The progress count of a field-server message; read as 16 bits and compared with 1000.
extern uint16_t g_wProgressCount;

// The TraGr event board's flag (its timer runs), which shows object kind 3109010.
extern bool g_bTraGrEventFlag;
