#pragma once
// The local player's side of a carried-out skill use: the execution leaves an attack step or a
// cast step on the player; at the player's next update its action starts, and when the action
// is over the steps and the fixed speed are cleared, so that the next use passes the free check.
#include <cstdint>

class jObject_MyPlayer;

// A skill sync waits for the channelled pose to send it.
extern uint8_t g_bSkillSyncPending;
// The next attack damage set on the local player leaves the use count alone.
extern uint8_t g_bSkipNextUseCount;

// Called by the local player's action process before the routine of its action.
void PlayMySkillUse(jObject_MyPlayer& me);
