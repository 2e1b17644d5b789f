#pragma once
// The game's answer to a mouse message on a slot, by the slot's id: hover publishing on a move,
// the two-click pick and drop of the left button, the right button's clearing and taking. The
// slot itself always lets the message go on.
#include <cstdint>

class CGUISlot;

// What the small slot groups keep between messages.
struct SlotMouseState {
    int16_t nParcelHover = -1;     // the entry of 15313-15324 under the mouse
    // Set on a move over the slot or group, cleared by the owner dialog's drawing.
    uint8_t bParcelHover = 0, b37915 = 0, b37916 = 0, b70514 = 0, b71357 = 0, b71360 = 0;
    int32_t nMaterialHover = 0;    // the material slot 800002-800006 under the mouse in mode 500040
    void Reset() { *this = SlotMouseState(); }
};
extern SlotMouseState g_SlotMouse;

void SlotMouse(CGUISlot& slot, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp);
// The mouse-move half: what the tooltip and the drawings read of the slot under the mouse.
void SlotHover(CGUISlot& slot, uint32_t msg, uintptr_t wp, intptr_t lp);
