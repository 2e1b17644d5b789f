#pragma once
// The item id the slot control marks while timer 89 of the player state runs; the state's clock
// clears it with the timer. No message or click is given as what sets it, so it keeps 0.
#include <cstdint>

extern int32_t g_nSlotMarkedItemId;
