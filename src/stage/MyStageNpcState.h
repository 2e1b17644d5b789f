#pragma once
// What the NPC dialogue's keys share with the dialogs and the player state beyond the stage.
#include <cstdint>

// 1 when the last confirm key was taken, 0 when it came too soon; the arrows highlight the
// first answer again only after a confirm that was taken.
extern uint8_t g_bConfirmReady;
// The NPC dialogue's choice grid (dialog 40000 with its button 16014 shown): the pick (-1 none,
// else 0-3, moved by the arrows) over four entries of three ints, an entry whose second int is
// below 0 being empty. No message or script is described that fills an entry, so all four stay
// empty and the arrows never move the pick. And when the message box was last clicked from the
// keyboard (ms).
extern int g_nGridPick;
extern int32_t g_aGridEntry[4][3];
extern uint32_t g_nBoxClickTime;
// The special map mode (2 refuses conversations and the PvP entry). The player state's
// services name it but no message or window writes it, so it keeps 0.
extern int g_nSpecialMode;
