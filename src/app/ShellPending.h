#pragma once
// TODO(app): stand-ins for the application shell's services that the display code calls
// (account grade, client folder, window mode, dialog re-layout, screen rectangle).
#include <cstdint>
#include <string>

#include "platform/WinRect.h"

extern int g_nAccountGrade;
extern std::u16string g_szClientDir;
extern RECT g_rcScreen;

void SetWindowModePending(bool windowed, int width, int height);
int PendingWindowModeCalls();
void RelayoutDialogsPending();

// Desktop size (the system metrics SM_CXSCREEN, SM_CYSCREEN); tests may set it.
void GetDesktopSizePending(int& width, int& height);
void SetDesktopSizePending(int width, int height);
// Milliseconds of a monotonic clock, like timeGetTime; tests may drive it.
uint32_t TimeGetTimePending();
void SetFakeTimePending(bool fake, uint32_t now = 0);
// Client size of a window (the main window's, until the shell provides it).
void GetClientSizePending(void* hWnd, int& width, int& height);
// Folder of a resource sub-folder (0 "Image/Ui/Main", 5 "Ui/Main") under the locale folder.
std::u16string GetResourceFolderPending(int subFolder);

// Main-loop state of the shell (start-up, message loop, scene driver, loading screen).
class jSprite;
extern bool g_bAppRunning;
extern bool g_bMultiProcessor;
extern bool g_bScreenshotRequest;
extern int g_nFrameCount;
extern int g_nScene;
extern int g_nScenePhase;
extern int g_nClientVersion;
extern int g_nServerVersion;
extern int g_nLoadFade;
extern int g_nLoadFadeTick;
extern bool g_bAutoRelogin;
extern bool g_bMouseButtonDown;
extern int g_nMouseX, g_nMouseY;
extern jSprite* g_pWhiteSprite;
void WaitPresentDonePending();
void SignalFrameReadyPending();
void SleepPending(int ms);
bool IsKeyDownPending(int virtualKey);  // GetAsyncKeyState
void SetKeyDownPending(int virtualKey, bool down);
bool HasFocusPending();                 // GetFocus returns a window
void SetFocusPending(bool focused);
bool MouseOutsideWindowPending();
void ShowSystemCursorPending(bool show);
int PendingShowCursorCalls();
