#pragma once
// The item grids other than the inventory: the storage (24005), the two sides of a trade
// (25005, 25006), the box content list (50527), the gift window's entries (70564), the preview
// list (70931), the shop list (71612) and the paged grid (100002). The grid's frame calls
// these by id.
class CGUIInvenListBox;

// True when the grid's id is one of these (it was drawn).
bool RenderInvenGridList(CGUIInvenListBox& grid);
