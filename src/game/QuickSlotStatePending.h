#pragma once
// TODO(game): what the quick slots read of the player state before it keeps it: skill 8's use
// counter (skill 8 is refused while it is 0 or less; 1 until the state counts it) and the item
// display switch (at 1 a quick slot shows nothing of an entry of inventory page 5).
#include <cstdint>

extern int32_t g_nSkill8UseCount;
extern uint8_t g_bItemDisplaySwitch;
void ResetQuickSlotStatePending();
