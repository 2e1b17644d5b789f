#pragma once
// TODO(protocol): the two battling team numbers the messenger's team battle message gives (16
// bits each); until it keeps them both are 0.
#include <cstdint>

extern int16_t g_asBattlingTeams[2];
