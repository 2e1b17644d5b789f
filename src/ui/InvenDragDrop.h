#pragma once
// A left press on the inventory grid 11007: picks an item up, or drops the held one onto the
// pressed cell as a move request; the server answers with the new pages.
class CGUIInvenListBox;

bool InvenGridLeftPress(CGUIInvenListBox& grid);
