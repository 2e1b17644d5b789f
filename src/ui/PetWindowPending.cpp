// TODO(ui): replaced by the pet windows.
#include "ui/PetWindowPending.h"

int g_nPetModeButtonControl = 0, g_nPetModeButtonPicture = -1;
bool g_bPetOptionChecked = false;

void ShowPetModeButton(int control, int mode) {
    g_nPetModeButtonControl = control;
    g_nPetModeButtonPicture = mode;
}
