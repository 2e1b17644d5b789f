#pragma once
// TODO(protocol): the field-server handlers own the facing lock; until then it lives here.
#include <cstdint>

// The facing lock.
extern int16_t g_sFacingLock;
