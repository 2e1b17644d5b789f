// TODO(world): replaced by the map environment file.
#include "world/WorldPending.h"

#include "world/jProject.h"

void LoadProjectEnv(const char16_t*) {}

void jProject::Render(int, uint8_t, uint8_t, uint8_t, uint8_t, int, int) {}
