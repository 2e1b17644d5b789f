#pragma once
// TODO(world): the map environment file replaces this.

void LoadProjectEnv(const char16_t* path);
