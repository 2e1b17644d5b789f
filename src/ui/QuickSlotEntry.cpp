#include "ui/QuickSlotEntry.h"

QuickSlotEntry g_QuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
