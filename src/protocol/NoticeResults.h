#pragma once
// The field messages whose handling is short: a result in the message box or as a system
// line, a value kept for the stage or the HUD, a dialog shown or hidden, a chat line relayed
// to the messenger server (362-604).
#include <cstdint>

#include "net/PacketRecords.h"

// The selection pair of message 448: the value (-1 none) and its state.
extern int32_t g_nSelectionValue, g_nSelectionState;
