#pragma once
// Makes one of the ten interface font slots current on the font manager.
void SelectFontSlot(int slot);
// The toolkit's and the interface controls' drawings count their font slots from 1: slot n is
// entry n - 1 of the table, so their slot 10 is the last entry and slot 1 the standard font.
void SelectGuiFontSlot(int slot);
