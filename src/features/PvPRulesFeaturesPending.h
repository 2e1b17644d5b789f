#pragma once
// TODO(features): the PvP league's match and the gt event's state that the stage's combat rule
// reads, until the league and the event windows keep them: no match, the event off.
#include <cstdint>

extern int g_nLeagueMatchIndex;  // -1: no match
extern int g_nLeagueMatchState;  // 4: the match is fought
extern uint8_t g_bGtEventActive;
extern int g_nGtEventState;      // 4: the event is fought
extern uint8_t g_bGtEventStarted;
extern int g_nGtEventSlot;       // -1: no slot
