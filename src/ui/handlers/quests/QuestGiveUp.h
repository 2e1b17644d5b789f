#pragma once
// Giving up the quest of a tree's selected row: refused for the protected quests, otherwise
// request 123 and the quest's traces (timer, quest 861, the NPC dialog) put away.

class CGUIDialog;
class CGUIListBoxTree;

// `questWindow` rebuilds the quest window's temporary controls with its give-up button.
void GiveUpQuest(CGUIDialog& window, CGUIListBoxTree* tree, bool questWindow);
// Button 16001 of the quest window.
void GiveUpQuestInWindow();
