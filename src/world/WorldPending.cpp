// TODO(world): replaced by the map projects.
#include "world/WorldPending.h"

jProject* g_pProject = nullptr;
void LoadProjectEnv(const char16_t*) {}
