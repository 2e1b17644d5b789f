#pragma once
// The quest-complete button (16014) of the NPC dialog and the reward panel: the quest's goals
// and the chosen reward checked against the inventory, then requests 125 (when a meet-NPC
// record is armed) and 124, and the dialog closed.

void OnQuestComplete();
