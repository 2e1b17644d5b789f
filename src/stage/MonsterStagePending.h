#pragma once
// TODO(stage): what monsters ask of the stage until it is built: effects made for a monster, the
// hit message applied to it, damage numbers shown, and the activity mode.
#include <cstdint>
#include <vector>

#include "stage/MyStage.h"

// Set while an activity (or its dialog) runs; monsters then touch nobody.
extern int g_nActivityMode;
extern uint8_t g_bActivityDialogFlag;

// The damage numbers shown, kept until the stage draws them.
struct DamageNumberPending {
    int style, value, x, y, layer;
    float driftX, driftY;
    int flag;
};
extern std::vector<DamageNumberPending> g_DamageNumbersPending;
// Every hit record applied, in order.
extern int g_nMonsterHitsApplied;
