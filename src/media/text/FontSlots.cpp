/*
 * Turns a slot number into a font path and selects it, ignoring out-of-range slots.
 */
#include "media/text/FontSlots.h"

#include "core/Edition.h"
#include "media/text/jFontManager.h"

void SelectFontSlot(int slot) {
    if (g_pFontManager && slot >= 0 && slot < kFontSlots) g_pFontManager->SelectFont(g_aBitmapFontPath[slot]);
}

void SelectGuiFontSlot(int slot) { SelectFontSlot(slot - 1); }
