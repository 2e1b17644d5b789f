#pragma once
// TODO(protocol): the two event switches of the step dust that field messages set; the
// field-server handlers replace these.
#include <cstdint>

extern uint8_t g_cDustEventA;  // 2: plain dust becomes effect 2235
extern uint8_t g_cDustEventB;  // 1: plain dust becomes effect 2243
