#pragma once
// TODO(protocol): what the map change reads of the field-server handlers and the world sync
// until they keep it: the server's UDP repeat switch.
#include <cstdint>

// Set by two field-server messages: the arrival notice then goes out five times.
extern uint8_t g_byUdpRepeatSwitch;
