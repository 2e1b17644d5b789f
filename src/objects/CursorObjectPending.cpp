// TODO(objects): replaced by the jObject cursor of the start-up.
#include "objects/CursorObjectPending.h"

CursorObjectPending* g_pCursorObject = nullptr;
