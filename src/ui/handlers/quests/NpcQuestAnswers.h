#pragma once
// The NPC dialog's answer buttons: job change (49013) and learnable skills (49014) hand the
// talk back to the NPC's script; the accept button (49012) takes the quest it keeps.

class CGUIControl;

void AskJobChange(CGUIControl* button);
void AskLearnableSkills(CGUIControl* button);
// Refused while another timed quest runs (box 1032006) and for quests 60 and 64 without
// messenger login and faction (the dialog closed, box 1052003); else request 122, the quest's
// head picture, and for a timed quest its countdown and the timer window.
void AcceptQuest(CGUIControl* button);
