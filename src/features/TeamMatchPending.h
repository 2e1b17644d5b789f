#pragma once
// TODO(features): the team match replaces this; the mode value of team matches (2 or 0) that
// the local player state sets and the item tooltips read.
#include <cstdint>

extern int32_t g_nTeamMatchMode;
