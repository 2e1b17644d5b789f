#pragma once
// Values of the stage, the field-server handlers, the local player state and the event windows
// that the world drawing reads every frame. They live this low because the world is below the
// subsystems that own them; until those land nothing but tests changes them.
#include <cstdint>

// TODO(stage): the stage's event phase bytes. Phases are compared with 0-4; flags with 1 and,
// as signed values, with 0.
struct EventPhaseBytes {
    int8_t cLowerPhase = 0;  // levels below 120
    int8_t cLowerFlag = 0;
    int8_t cUpperPhase = 0;  // levels 120 and up
    int8_t cUpperFlag = 0;
    bool AnyFlagIs(int v) const { return cLowerFlag == v || cUpperFlag == v; }
};
extern EventPhaseBytes g_EventPhase;

// TODO(protocol): set from a field-server message; read as 16 bits and compared with 1000.
extern uint16_t g_wProgressCount;

// TODO(game): the local player's form value; 3 and 12 hide the front objects.
extern int g_nMyFormValue;

// TODO(features): the trade-guild event board's flag, which shows object kind 3109010.
extern bool g_bTraGrEventFlag;
