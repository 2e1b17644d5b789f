// TODO(protocol): replaced by the local player object once the world is entered.
#include "protocol/LocalCharacterProtocolPending.h"

LocalCharacterPending* g_pLocalCharacterPending = nullptr;
