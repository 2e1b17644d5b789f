#pragma once
// TODO(stage): what monsters ask of the stage until it is built: the hit message applied to a
// monster, and the activity mode.
#include <cstdint>
#include <vector>

#include "stage/MyStage.h"

// Set while an activity (or its dialog) runs; monsters then touch nobody.
extern int g_nActivityMode;
extern uint8_t g_bActivityDialogFlag;

// Every hit record applied, in order.
extern int g_nMonsterHitsApplied;
