#pragma once
// TODO(stage): the in-game stage's buff icon bars, its game-master view mode and its stage
// kinds; the stage replaces these.
#include <set>

// The icons shown in the two buff icon bars (MyStage::HasBuffIcon reads them).
extern std::set<int> g_ShownBuffIcons;
// The game-master view mode 0-2; particle auras need it below 2.
extern int g_nGmViewMode;
