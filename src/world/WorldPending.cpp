// TODO(world): replaced by the map projects.
#include "world/WorldPending.h"

void LoadProjectEnv(const char16_t*) {}
