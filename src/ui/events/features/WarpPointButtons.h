#pragma once
// The warp point dialog (50301): its rows choose a saved place, its buttons ask before saving,
// deleting or warping; the answers carry the action out.
#include <cstdint>

class CGUIControl;

// The chosen row, 0-2 (-1 none; the answers read it unsigned, so none is refused as a row
// past the list).
extern int16_t g_nWarpPointRow;

// The dispatcher's row of buttons 50302-50304 and rows 50305-50307.
void OnWarpPointButtonEvent(int event, int controlId, CGUIControl*& control);
