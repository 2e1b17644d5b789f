// The slot's mouse: the game reacts to a slot by its id. A slot never takes a message, so the
// dialog goes on offering it to the controls below.
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"

bool CGUISlot::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (g_GuiGameHooks.slotMouse) g_GuiGameHooks.slotMouse(*this, msg, x, y, wp, lp);
    return false;
}
