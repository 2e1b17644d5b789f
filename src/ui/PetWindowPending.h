#pragma once
// TODO(ui): the pet windows' mode button and option check box until the pet windows are built:
// the picture the mode button (control 18402) shows and the checked state of check box 18512.
#include <cstdint>

void ShowPetModeButton(int control, int mode);
extern int g_nPetModeButtonControl, g_nPetModeButtonPicture;
extern bool g_bPetOptionChecked;  // check box 18512
