// TODO(objects): replaced by the local player object's own fields.
#include "objects/MyPlayerFlagsPending.h"

MyPlayerFlagsPending g_MyPlayerFlagsPending;
