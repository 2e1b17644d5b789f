#pragma once
// The entry locks the stage's keyboard reads: the item windows' pending states (byte 0 the
// item-window mode's, bytes 1-3 swallow Escape while set) and the interface lock mode (1 stops
// the keys). The keyboard only reads them; no message or window of the client sets them, so
// they keep the values the client starts with.
#include <cstdint>

extern uint8_t g_abPendingState[4];
extern int g_nUiLockMode;

// The game masters' switches of the developer keys: Pause saves the chat log while set, Ctrl+F10
// hides the interface the drawing code leaves out (the debug view of Ctrl+F12 is the toolkit's).
extern uint8_t g_bChatSave, g_bGmHideInterface;
// Whether the L key's cursor modes left the system cursor shown.
extern uint8_t g_bCursorVisible;
