// TODO(ui): replaced by the event handlers and the inventory.
#include "ui/ControlsUiPending.h"

bool g_bItemProcessBusy = false;
PickedItemRecord g_PickedItem;
