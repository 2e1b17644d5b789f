#pragma once
// Values the map drawing reads that other subsystems set: a dialog's selection, a setting of the
// local player, the stage's event phases and the minimap's scale. The drawing sits below their
// writers, so the values live here; each starts at what the game shows before it is set.
#include <cstdint>

// World pixels to minimap pixels: 0.09375 in play; the minimap export raises it for its run.
extern float g_fMinimapScale;
// The option a dialog handler selected (2 and 3 shift the layers of a few stages).
extern int g_nSelectKind;
// 2 when the local player's setting draws one more tile row below the screen, else 0.
extern int g_nExtraRow;

// The stage's event phase bytes: the lower level band's (levels below 120) phase and flag, the
// upper band's phase and flag. A flag of 1 in either band shows every event object.
struct EventPhases {
    uint8_t byLowerPhase = 0;
    int8_t cLowerFlag = 0;
    uint8_t byUpperPhase = 0;
    int8_t cUpperFlag = 0;
    bool AnyFlagIs(int v) const { return cLowerFlag == v || cUpperFlag == v; }
    bool AnyFlagAbove0() const { return cLowerFlag > 0 || cUpperFlag > 0; }
    bool AnyPhaseIs(int v) const { return byLowerPhase == v || byUpperPhase == v; }
};
extern EventPhases g_EventPhases;
