#pragma once
// TODO(ui): the pet's three quick-slot bars of six entries, as the slot controls keep them; the
// item pages rebind an entry whose stack ran out.
#include "ui/QuickSlotEntry.h"

extern QuickSlotEntry g_PetQuickSlotBars[3][6];
void ResetQuickSlotBarsPending();
