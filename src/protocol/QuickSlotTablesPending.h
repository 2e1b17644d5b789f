#pragma once
// TODO(protocol): the quick-slot tables besides the active one, which the quick-slot layout
// message keeps: 1 the stored layout of the other form, 2 the backup table of the start map.
// Null until that message's handler keeps them; the active table is g_QuickSlots.
#include "ui/QuickSlotEntry.h"

QuickSlotEntry (*QuickSlotTablePending(int which))[kQuickSlotsPerRow];
