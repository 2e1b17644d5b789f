// TODO(ui): replaced by the inventory's confirmation dialogs.
#include "ui/InvenConfirmSlotsPending.h"

int32_t g_anInvenConfirmSlot[3] = {-1, -1, -1};
