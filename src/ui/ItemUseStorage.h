#pragma once
// Items in and out of the storage window 24000 (grid 24005, four tabs of 40 slots): right
// clicks deposit or withdraw at once, held items are dropped into the other grid, and counted
// items ask their count in dialog 33000 first.
#include <cstdint>

class CGUIInvenListBox;

// The storage tab 0-3 of the first active radio button 24001-24004; 255 for none.
int ActiveStorageTab();
// A press (left or right) on the storage grid 24005.
bool StorageGridPress(CGUIInvenListBox& grid, bool right);
// A storage item held (pages 6-9) dropped onto the inventory grid's cell.
bool WithdrawByDrag(CGUIInvenListBox& grid, int cell);

// The count dialog 33000: the prompt, the OK button's action (6 deposit, 7 withdrawal, 3 trade
// offer) and the count as text (a negative count leaves the box empty); the cell it is for.
void OpenCountDialog(int promptId, int action, int count, int cell);
