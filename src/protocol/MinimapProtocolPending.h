#pragma once
// TODO(protocol): the field flag (field numbers 1100-2000) and the guild war with its two guilds,
// as the field server sets them; the minimap panel reads them.
#include <cstdint>

extern bool g_bFieldFlag;
extern bool g_bGuildWar;
extern int32_t g_nWarGuildIds[2];
