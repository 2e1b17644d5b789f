#pragma once
// The warp state the message box answers and the NPC warp offers share.
#include <cstdint>

// The number an NPC script gave its warp button: the last field of the next warp request,
// reset to 0 once copied. The script functions store it (g_nNpcWarpValue): one value.
extern int32_t& g_nScriptWarpArg;
// The account flag of the character data: 2 waives every warp fee.
extern uint8_t g_byAccountFlag;

// A fee warp of the NPC offers: the target and its fee.
struct FeeWarp {
    int16_t theme, stage, x, y;
    int32_t fee;
};
// Hides the NPC dialog, asks whether a warp may start (box 1010144 when not), waives the fee
// where the account or the map says so, refuses a purse below the fee (box 1100031) and sends
// the warp request with the fee and the script argument. True when the request was sent.
bool SendFeeWarp(const FeeWarp& warp);
// The warp request to a target with a fee and the last field.
void SendWarpTo(int theme, int stage, int x, int y, int32_t fee, int32_t argument);

class MyStage;
class jObject_MyPlayer;
// The trip to the rest map (theme 77, stage 2 at 780, 370) once its question is answered: the
// toggled skills stop; unless a warp is already on its way, the place left (theme, stage, the
// player's cell, screen size and window mode) is kept for the way back, the warp goes out and
// a windowed game goes back to full screen; a mounted player gets off.
void WarpToRestMap(MyStage& stage, const jObject_MyPlayer& player);
