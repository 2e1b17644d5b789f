#pragma once
// The NPC dialog's script buttons: the common add-a-button step that the button script
// functions share, and the pending warp value their warp forms leave for the warp handlers.
#include <cstdint>

struct lua_State;

// The warp value the last warp button function stored (its NPC id); the warp handlers copy
// it into the warp request and set it back to 0.
extern int32_t g_nNpcWarpValue;

// Reads the script's number argument (the NPC id, the last one), adds a temporary caption
// button with this id below the NPC dialog's last control (x 140), gives it the NPC id as
// answer code and lays the dialog out again. Returns the count of script results (0).
int AddNpcDialogButton(lua_State* L, int controlId, const char16_t* caption);
