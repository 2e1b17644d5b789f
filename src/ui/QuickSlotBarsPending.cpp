// TODO(ui): replaced by the quick-slot bars of the slot controls.
#include "ui/QuickSlotBarsPending.h"

QuickSlotEntry g_QuickSlotBars[4][6];
QuickSlotEntry g_PetQuickSlotBars[3][6];

void ResetQuickSlotBarsPending() {
    for (auto& bar : g_QuickSlotBars)
        for (QuickSlotEntry& e : bar) e = QuickSlotEntry();
    for (auto& bar : g_PetQuickSlotBars)
        for (QuickSlotEntry& e : bar) e = QuickSlotEntry();
}
