// TODO(objects): replaced by the world objects.
#include "objects/PooledObjectsPending.h"

jObject_MyPlayer* g_pMyPlayer = nullptr;
