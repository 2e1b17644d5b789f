// TODO(app): the resource configuration of the start-up replaces this file.
#include "app/ResourceCfgPending.h"

CResourceCfg* g_pResourceCfg = nullptr;
