// TODO(ui): replaced by the slot control's own marked item.
#include "ui/SlotMarkUiPending.h"

int32_t g_nSlotMarkedItemId = 0;
