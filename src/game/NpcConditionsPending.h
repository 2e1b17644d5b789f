#pragma once
// Stand-ins for the game states the conditional NPC buttons read before their owners exist.
#include <cstdint>

// TODO(stage): the stage's two level-bracket event states (below level 120, level 120 and
// above), written together by the stage's handler of one field-server message.
extern uint8_t g_byEventStateBelow120Pending;
extern uint8_t g_byEventStateFrom120Pending;

// TODO(protocol): raised by a field-server event message, cleared when the stage starts.
extern uint8_t g_bBigSnowman;

// TODO(objects): the local player object's alliance membership value (-1: none), set by a
// server message.
extern int32_t g_nMyAllianceValuePending;
