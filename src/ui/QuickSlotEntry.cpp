#include "ui/QuickSlotEntry.h"

QuickSlotEntry g_QuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_QuickSlotsSecond[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_QuickSlotsBackup[kQuickSlotRows][kQuickSlotsPerRow];
QuickSlotEntry g_HeldQuickSlot;
QuickSlotEntry g_QuickSlotFrom;
