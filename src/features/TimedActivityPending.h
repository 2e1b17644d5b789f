#pragma once
// TODO(features): the timed activity's state, 1 or 2 while it runs; its own messages set it
// once the activity is built. Nothing sets it yet, so it stays 0.
#include <cstdint>

extern int32_t g_nTimedActivityState;
