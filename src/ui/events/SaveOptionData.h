#pragma once
// The writer of the option file ./data/OptinData.tbl: 29 lines of one decimal number each.
#include <cstdint>

#include "protocol/OptionData.h"

// One value per line (index = line, 0 unused): -1 until a handler of the options dialog sets
// it; lines 13, 14, 16 take the sliders' positions and line 11 the resolution index.
extern int32_t g_OptionData[kOptionLines + 1];
// The byte flags of lines 27 and 28 and the background-mute flag of line 29.
extern uint8_t g_bOptionFlag27, g_bOptionFlag28, g_bBackgroundMute;

// The background-mute switch the focus handling reads: set from check box 17053 of the options
// dialog and from line 29 of the option file; on until the file is read, as the box is built.
extern bool g_bSoundOption;

// Puts every cache back to -1 and the flags to 0.
void ResetOptionData();
// Writes the file (created or truncated, text mode); nothing when it cannot be opened.
void SaveOptionData();
