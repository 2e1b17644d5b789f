#pragma once
// Makes one of the ten interface font slots current on the font manager.
void SelectFontSlot(int slot);
