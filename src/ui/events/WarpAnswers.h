#pragma once
// The warp state the message box answers and the NPC warp offers share.
#include <cstdint>

// The number an NPC script gave its warp button (g_NpcWarpSource): the last field of the next
// warp request, reset to 0 once copied.
#include "ui/handlers/travel/NpcTrips.h"
// The account flag of the character data: 2 waives every warp fee.
extern uint8_t g_byAccountFlag;

// The warp request to a target with a fee and the last field.
void SendWarpTo(int theme, int stage, int x, int y, int32_t fee, int32_t argument);

class MyStage;
class jObject_MyPlayer;
// The trip to the rest map (theme 77, stage 2 at 780, 370) once its question is answered: the
// toggled skills stop; unless a warp is already on its way, the place left (theme, stage, the
// player's cell, screen size and window mode) is kept for the way back, the warp goes out and
// a windowed game goes back to full screen; a mounted player gets off.
void WarpToRestMap(MyStage& stage, const jObject_MyPlayer& player);
