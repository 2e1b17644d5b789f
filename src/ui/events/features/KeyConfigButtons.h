#pragma once
// The key configuration window's five buttons (60001-60005): each first drops a dragged action
// back into its free list, then saves, reverts, clears the tab, loads the defaults or closes.

class CGUIControl;

void OnKeyConfigButtonEvent(int event, int controlId, CGUIControl*& control);
