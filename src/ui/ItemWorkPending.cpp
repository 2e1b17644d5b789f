// TODO(ui): replaced by the window senders' pending values.
#include "ui/ItemWorkPending.h"

ItemWorkPending g_ItemWorkPending;
