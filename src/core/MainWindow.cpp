/*
 * Defines the window handle, 0 until set, and screen rectangle.
 */
#include "core/MainWindow.h"

plat::win::Wnd g_hMainWnd = 0;
plat::win::Rect g_rcScreen;
