#pragma once
// Shell services the frame code calls, in one place: most forward to the window layer.
#include <cstdint>

#include "core/AccountGrade.h"
#include "core/ClientFolder.h"
#include "core/Edition.h"
#include "core/ResourceConfig.h"
#include "media/device/BaseSpriteSet.h"

// Desktop size (SM_CXSCREEN, SM_CYSCREEN); tests set the headless desktop.
void GetDesktopSizePending(int& width, int& height);
void SetDesktopSizePending(int width, int height);
// timeGetTime; tests may switch to the virtual clock.
uint32_t TimeGetTimePending();
void SetFakeTimePending(bool fake, uint32_t now = 0);
// Client size of a window.
void GetClientSizePending(void* hWnd, int& width, int& height);

// Main-loop state of the shell.
bool AppRunningPending();
void WaitPresentDonePending();
void SignalFrameReadyPending();
void SleepPending(int ms);
bool IsKeyDownPending(int virtualKey);  // GetAsyncKeyState
void SetKeyDownPending(int virtualKey, bool down);  // tests
bool MouseOutsideWindowPending();
