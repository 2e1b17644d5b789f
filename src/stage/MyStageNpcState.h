#pragma once
// What the NPC dialogue's keys share with the dialogs and the player state beyond the stage.
#include <cstdint>

// 1 when the last confirm key was taken, 0 when it came too soon; the arrows highlight the
// first answer again only after a confirm that was taken.
extern uint8_t g_bConfirmReady;
// When the message box was last clicked from the keyboard (ms). The NPC dialogue's choice grid
// is its reward slots: the quest reward record and its chosen entry (game/QuestRewards.h).
extern uint32_t g_nBoxClickTime;
// The special map mode (2 refuses conversations and the PvP entry). The player state's
// services name it but no message or window writes it, so it keeps 0.
extern int g_nSpecialMode;
