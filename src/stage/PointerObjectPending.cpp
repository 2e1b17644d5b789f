// TODO(stage): replaced by the stage's pointer object.
#include "stage/PointerObjectPending.h"

jObject* g_pPointerObjectPending = nullptr;
