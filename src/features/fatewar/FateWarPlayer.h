#pragma once
// What the war reads of the local player and the screen, in one place for its files.
#include "platform/WinRect.h"

class jObject_MyPlayer;

namespace fatewar {

// The local player, null before one exists.
jObject_MyPlayer* Me();
// The local player's faction as the signed byte the war compares (-1 none), war team and level.
int MyFaction();
int MyTeam();
int MyLevel();
// The faction cell the scripts read (-1 no faction).
int FactionCell();
// The stage view the HUD's objects are placed in (the screen when no map is loaded).
RECT View();
// Theme 23 stage 16 or 17, where the war's openings never happen.
bool OnRaidMap();

}  // namespace fatewar
