#pragma once
// The item grids other than the inventory: the storage (24005), the two sides of a trade
// (25005, 25006) and the box content list (50527). The grid's frame calls these by id.
class CGUIInvenListBox;

// True when the grid's id is one of these (it was drawn).
bool RenderInvenGridList(CGUIInvenListBox& grid);
