#pragma once
// TODO(ui): the buff timers until the tooltips read them: the remaining update steps of the
// effect group of an item (0 for an item of no group), as the sample data and the tests set them.
#include <cstdint>

#include "ui/CToolTip.h"

void SetBuffTimePending(int32_t itemId, int32_t steps);
void ResetBuffTimePending();

// The remaining update steps of the effect group of an item (the tooltip's mapping).
int32_t GetItemEffectRemaining(int32_t itemId);
