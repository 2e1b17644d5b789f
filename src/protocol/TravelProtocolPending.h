#pragma once
// TODO(protocol): the busy states the field-server handlers keep, read by the character option,
// couple and trade buttons; nothing sets them yet.
#include <cstdint>

extern uint8_t g_abPlayerBusy[2];
extern uint8_t g_abEventBusy[2];
extern uint8_t g_bFeatureBusy;
extern int32_t g_nSecondTradeState;
