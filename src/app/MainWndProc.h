#pragma once
// The window procedure of the game's window class.
#include <cstdint>

#include "core/MousePosition.h"
#include "platform/Window.h"

extern int g_bMouseButtonDown;
extern bool g_bAltDown;
extern int g_nDisconnectCode;

intptr_t MainWndProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
// Keyboard, IME and mouse input reaches the scene only in the running phase or while the
// game message box is up.
bool IsInputGated();
