#pragma once
// The items an NPC takes from the player: its script's "getsell" list in the sell window
// (dialog 27000) beside the inventory.
#include <cstdint>

// Set while a sell list is open; the shop windows' close clears it.
extern uint8_t g_bSellListOpen;

// Runs the NPC's script (npc_<id - 4000000>.luc of the script folder) and opens the sell window
// with its list; a missing script, a failed run or an empty list shows nothing.
void OpenNpcSellList(int32_t npcId);
