#pragma once
// TODO(features): the pet-state and state messages, the team match, the server
// war's lobby replace these for the skill rules; until then
// they hold the values of a world where none of them is in force.
// TODO(stage): the local player's skill-33403 stance flag, set by its field-server message.
#include <cstdint>

// The pet-state value (-1 while none is set) and the feature state the stealth skills read.
extern int g_nPetState;
extern int g_nStateValueA;
extern bool g_bSkill33403OnPending;

// The current map is a team-match map: theme 10 or 15, stage 21-28.
bool IsTeamMatchMapHere();
// Value row 2 of skill 33403 at its learned level, truncated, while its stance is on; else 0.
int GetSkill33403Bonus();
