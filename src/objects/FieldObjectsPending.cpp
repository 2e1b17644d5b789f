// TODO(objects): replaced by the local player object.
#include "objects/FieldObjectsPending.h"

int g_nMyStatusAPending = 0;
uint8_t g_byMyStatusBPending = 0;
