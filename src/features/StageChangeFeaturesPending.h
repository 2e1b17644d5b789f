#pragma once
// TODO(features): what the map change and the leave for character select read and call of the
// feature windows and events until they are built: dialog 50400's use, the trade and
// mini-game states that refuse a leave.
#include <cstdint>

// Dialog 50400 in use (its handlers fill it).
extern bool g_bDialog50400InUse;
// The trade: an exchange in progress (count) and one waiting to be answered (byte).
extern int g_nExchangeCount;
extern int8_t g_chPendingExchange;
// The two players of a running mini-game (-1: none).
extern int32_t g_anMiniGamePlayers[2];
// The event mode and its sub-state.
extern int g_nEventMode, g_nEventSubState;
