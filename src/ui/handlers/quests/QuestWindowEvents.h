#pragma once
// The dispatcher's handler of the quest windows' tabs and buttons built here, and the refill of
// both windows after the field server's quest list and level-up messages.

class CGUIControl;

void OnQuestWindowEvent(int event, int controlId, CGUIControl*& control);

// After a quest list: every category of the journal rebuilt and filled, the quest window's
// in-progress and finished quests added, its available quests and level quest refilled.
void RefillQuestWindowsAfterList();
// After the local player's level changed: the level quest tab's buttons and detail.
void RefillLevelQuestAfterLevelUp();
