// TODO(objects): replaced by the local character object.
#include "objects/LocalCharacterPending.h"

LocalCharacterPending* g_pLocalCharacterPending = nullptr;
