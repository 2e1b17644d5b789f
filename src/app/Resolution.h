#pragma once
// A change of resolution: the device resized to the configured screen, the screen rectangles
// and every dialog of the game put back where it belongs for the new size.

// The new resolution is already in g_nResolution.
void ApplyResolution();
// Each dialog the GUI manager holds goes by its rule: centred, at a fixed point, anchored to an
// edge by its size, or centred by its sprite with an offset. Dialogs that do not exist are
// skipped; nothing is clamped to the screen.
void RelayoutDialogs();
