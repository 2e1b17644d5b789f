#pragma once
// The player and inventory queries of the scripts (registered by RegisterScriptQueries).
#include <cstdint>

// The equipped Seance's level counted from 0; nothing in this client changes it yet.
extern int32_t g_nEquipSeanceLevel;
// The faction switch FACTION_ON_OFF answers. A field-server message is said to set it, but no
// message of the field connection names it, so it keeps the start value 0.
extern int g_nFactionOnOff;
