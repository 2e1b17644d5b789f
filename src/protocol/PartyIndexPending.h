#pragma once
// TODO(protocol): the party's six member object indices that the world's per-kind drawing
// reads (0 = none; the first set means a party); the party messages fill them.
#include <cstdint>

extern int32_t g_anPartyIndex[6];
