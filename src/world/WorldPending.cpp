// TODO(world): replaced by the map environment file.
#include "world/WorldPending.h"

void LoadProjectEnv(const char16_t*) {}
