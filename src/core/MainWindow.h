#pragma once
// The game's main window and the screen rectangle the device was last reset to.
#include "platform/Window.h"

extern plat::win::Wnd g_hMainWnd;
extern plat::win::Rect g_rcScreen;
