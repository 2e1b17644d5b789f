#pragma once
// The display device at the start of a frame and the full-desktop check of a windowed device.

// True when the window covers the whole desktop: a windowed device at a resolution equal to
// the desktop (at most 1920 high). The result is kept in g_bFullDesktop.
bool CheckFullDesktopMode();
// Clears the back buffer and begins the scene; nothing without a device.
void BeginFrame();
