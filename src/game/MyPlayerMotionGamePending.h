#pragma once
// TODO(game): the flags of skill execution that the local player's motion reads and clears;
// skill execution replaces these.
#include <cstdint>

// A skill sync waits for the channelled pose to send it.
extern uint8_t g_bSkillSyncPending;
// The next attack roll leaves the use count alone.
extern uint8_t g_bSkipNextUseCount;
