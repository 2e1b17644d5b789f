#pragma once
// TODO(game): the party's six member slots (player ids, -1 for none); the minimap panel reads
// them.
#include <cstdint>

extern int32_t g_PartyList[6];
