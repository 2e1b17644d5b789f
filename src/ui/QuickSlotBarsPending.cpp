// TODO(ui): replaced by the pet's quick-slot bars of the slot controls.
#include "ui/QuickSlotBarsPending.h"

QuickSlotEntry g_PetQuickSlotBars[3][6];

void ResetQuickSlotBarsPending() {
    for (auto& bar : g_QuickSlots)
        for (QuickSlotEntry& e : bar) e.Reset();
    for (auto& bar : g_PetQuickSlotBars)
        for (QuickSlotEntry& e : bar) e.Reset();
}
