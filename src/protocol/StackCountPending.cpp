// TODO(protocol): replaced by the field-server handler that owns the counter.
#include "protocol/StackCountPending.h"

int g_nStackCount = 0;
