#pragma once
// The three slot indices the inventory's confirmation dialogs keep (-1 none); the local player
// state's session reset clears them. No confirmation dialog is described as setting them.
#include <cstdint>

extern int32_t g_anInvenConfirmSlot[3];
