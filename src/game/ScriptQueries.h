#pragma once
// The player and inventory queries of the scripts (registered by RegisterScriptQueries).
#include <cstdint>

// The equipped Seance's level counted from 0; nothing in this client changes it yet.
extern int32_t g_nEquipSeanceLevel;
