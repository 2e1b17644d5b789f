// TODO(ui): replaced by the inventory controls' own state.
#include "ui/InvenPendingSelPending.h"

InvenPendingSel g_InvenPendingSel;
