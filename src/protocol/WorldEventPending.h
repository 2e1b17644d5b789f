#pragma once
// TODO(protocol): the world event alpha that the event message sets beside the world event
// value (g_nEventGauge); one NPC kind takes its alpha from it.
#include <cstdint>

extern uint16_t g_wWorldEventAlpha;
