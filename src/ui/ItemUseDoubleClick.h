#pragma once
// A left double click on an item grid: the inventory equips the item under the mouse (tabs 1,
// 2 and 5) or checks and confirms a consumable (tab 3); grid 70564 chooses an entry.
#include <cstdint>

class CGUIInvenListBox;

bool InvenGridDoubleClick(CGUIInvenListBox& grid, int x, int y);
