#pragma once
// Values of the field-server handlers, the local player state and the event windows that the
// world drawing reads every frame (the stage's event phases are in world/MapDrawInputs.h). They
// live this low because the world drawing reads them while their writers sit beside it.
#include <cstdint>

// The progress count of a field-server message; read as 16 bits and compared with 1000.
extern uint16_t g_wProgressCount;

// The local player's form value; 3 and 12 hide the front objects.
extern int g_nMyFormValue;

// The trade-guild event board's flag, which shows object kind 3109010.
extern bool g_bTraGrEventFlag;
