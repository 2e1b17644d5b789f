#pragma once
// TODO(ui): the item id the slot controls mark while timer 89 of the player state runs; the
// slot drawing reads it, and the state's clock clears it with the timer.
#include <cstdint>

extern int32_t g_nSlotMarkedItemId;
