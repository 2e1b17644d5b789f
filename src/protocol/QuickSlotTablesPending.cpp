// TODO(protocol): replaced by the quick-slot layout message's tables.
#include "protocol/QuickSlotTablesPending.h"

QuickSlotEntry (*QuickSlotTablePending(int which))[kQuickSlotsPerRow] {
    return which == 0 ? g_QuickSlots : nullptr;
}
