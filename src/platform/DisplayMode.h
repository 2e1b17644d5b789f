#pragma once
// The display mode for full-screen use and the desktop mode to go back to. With SDL the main
// window enters and leaves a full-screen mode; headless, the modes are only recorded.
#include "platform/Window.h"

namespace plat::win {

// Remembers the current desktop mode (start-up, before the window opens).
void SaveDesktopMode();
DisplayMode SavedDesktopMode();
// Switches to the mode for full-screen use; false when the system refused it.
bool EnterFullscreenMode(int width, int height, int bitsPerPixel);
// Hands the saved desktop mode back.
bool RestoreDesktopMode();
// The mode in force now (headless: as recorded).
DisplayMode CurrentDisplayMode();

}  // namespace plat::win
