// TODO(objects): replaced by the local player object's escape mark.
#include "objects/ChatCommandObjectsPending.h"

bool g_bMyPlayerEscapeMarkPending = false;
