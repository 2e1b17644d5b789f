/*
 * Holds the shared quick-slot tables; the reset empties the active bars and the pet's, and leaves
 * the second layout, the backup and the two mouse entries as they are.
 */
#include "ui/QuickSlotEntry.h"

QuickSlotEntry g_QuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_QuickSlotsSecond[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_QuickSlotsBackup[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_PetQuickSlotBars[kPetQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_HeldQuickSlot;
QuickSlotEntry g_QuickSlotFrom;

void ResetQuickSlotBars() {
    for (auto& bar : g_QuickSlots)
        for (QuickSlotEntry& e : bar) e.Reset();
    for (auto& bar : g_PetQuickSlotBars)
        for (QuickSlotEntry& e : bar) e.Reset();
}
