#pragma once
// The skill-learning list opened from an NPC: list 30035 of the list window (dialog 30032)
// emptied and filled with the skills the local player may learn now; the number of rows.
int OpenSkillLearn();
