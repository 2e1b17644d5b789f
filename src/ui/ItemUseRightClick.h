#pragma once
// A right click on the inventory grid uses the item under the mouse: an open service window
// takes it, otherwise its tab and id decide between a use request, a confirmation, a window
// of its own or a refusal.
class CGUIInvenListBox;

bool InvenGridRightPress(CGUIInvenListBox& grid);
// The consumables page (tab 3) after the start steps; the cell of the click.
bool UseConsumableByRightClick(int cell);
// A storage deposit by right click while the storage window is up; true when the click ends
// there, with `goOn` set when the ordinary right click follows.
bool DepositByRightClick(CGUIInvenListBox& grid, bool& goOn);
