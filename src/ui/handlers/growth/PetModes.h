#pragma once
// The pet's behaviour modes (0 collect items, 1 follow, 2 guard, 3 both) from the pet HUD
// (18400) and the pet window (18500), the HUD's mode button that shows the mode in force, and
// the pet window's option check box.
#include <cstdint>

class CGUIControl;

// Buttons 18410, 18412, 18413 of the HUD: refused on the castle-war, FateWar and hall maps.
void OnPetHudMode0();
void OnPetHudMode2();
void OnPetHudMode3();
// Buttons 18513, 18515, 18516 of the window: refused while the pet's modes are locked.
void OnPetWindowMode0();
void OnPetWindowMode2();
void OnPetWindowMode3();
// Check box 18512: refused for a pet whose option state forbids it; the stored mode applied again.
void OnPetOptionCheck();

// The HUD's mode button (18402) takes the picture of the mode's own button (18410-18413).
void ShowPetModeButton(int control, int mode);
// The mode the button shows, -1 before any.
int ShownPetMode();
// Forgets the shown mode (a fresh start of the player's records).
void ClearShownPetMode();
// Check box 18512 of the pet window.
bool IsPetOptionChecked();
void SetPetOptionChecked(bool checked);

// The dispatcher's handler of these controls.
void OnPetModeEvent(int event, int controlId, CGUIControl*& control);
