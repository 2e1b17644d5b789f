// TODO(stage): replaced by the stage's event HUD values.
#include "stage/ItemEventStagePending.h"

ItemEventStagePending g_ItemEventStagePending;
