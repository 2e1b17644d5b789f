#pragma once
// Values of the world that the skill rules read beside the player state.
#include <cstdint>

// The pet-state value (-1 while none is set). The field server is said to set it, but no
// message of the field connection names it, so it keeps the value of a world without one.
extern int g_nPetState;
// The feature state the stealth skills refuse at 2. The feature that sets it is not named
// anywhere; the stealth skills only read it, so it keeps its start value.
extern int g_nStateValueA;

// Value row 2 of skill 33403 at its learned level, truncated, while the local player's stance
// of that skill is on (field message 1851); else 0.
int GetSkill33403Bonus();
