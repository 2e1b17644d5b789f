#pragma once
// The field connection's request counter: 1 at start and after every disconnect (no field
// request leaves while it is 1). Records that carry it copy it when they are initialised, some
// of them during static construction, so it is constant-initialised.
#include <cstdint>

extern uint32_t g_PacketSeq;
