/*
 * Declines every mouse message by returning false, whatever the input.
 */
#include "gui/CGUIListBoxTree.h"

bool CGUIListBoxTree::HandleMouse(uint32_t, int, int, uintptr_t, intptr_t) { return false; }
