#pragma once
// Whether the first display holds a resolution of the options dialog.

// True when the desktop of the first display (its position plus its size) is at least the
// width and height of resolution index 0-4; also true when no display is listed (a size of
// zero). An index outside 0-4 never fits.
bool FitsDesktop(int resolutionIndex);
