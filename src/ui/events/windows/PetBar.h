#pragma once
// The pet status bar (18400), the pet window (18500) and the toy bar (19200): the windows
// they open and the pet's call to follow.

class CGUIControl;
class jObject_PET;

// The local player's pet: the first pet of the map when it is active and the player owns it.
jObject_PET* OwnPet();

// Static 18401 and static 19201: the pet window and the toy window shown under the HUD's
// status bars at the left edge, or hidden.
void TogglePetWindow();
void ToggleToyWindow();
// Button 18411 of the bar and 18514 of the window: the own pet follows (mode 1).
void CallPetFromBar();
void CallPetFromWindow();

// The dispatcher's handler of these bars' controls.
void OnPetBarEvent(int event, int controlId, CGUIControl*& control);
