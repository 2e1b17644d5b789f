#pragma once
// TODO(world): map projects replace this.
#include "world/ProjectPending.h"

void LoadProjectEnv(const char16_t* path);
