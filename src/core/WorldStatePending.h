#pragma once
// Values of the field-server handlers, the local player state and the event windows that the
// world drawing reads every frame (the stage's event phases are in world/MapDrawInputs.h). They
// live this low because the world is below the subsystems that own them; until those land
// nothing but tests changes them.
#include <cstdint>

// TODO(protocol): set from a field-server message; read as 16 bits and compared with 1000.
extern uint16_t g_wProgressCount;

// TODO(game): the local player's form value; 3 and 12 hide the front objects.
extern int g_nMyFormValue;

// TODO(features): the trade-guild event board's flag, which shows object kind 3109010.
extern bool g_bTraGrEventFlag;
