#pragma once
// The mouse position in the client area, as the window procedure last saw it.
extern int g_nMouseX, g_nMouseY;
