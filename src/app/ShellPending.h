#pragma once
// Shell services the display code calls, in one place: most forward to the shell and the
// window layer; the ones marked TODO(app) are still stand-ins.
#include <cstdint>
#include <string>

extern int g_nAccountGrade;
extern std::u16string g_szClientDir;  // relative media paths are taken from here when set

void SetWindowModePending(bool windowed, int width, int height);
int PendingWindowModeCalls();

// Desktop size (SM_CXSCREEN, SM_CYSCREEN); tests set the headless desktop.
void GetDesktopSizePending(int& width, int& height);
void SetDesktopSizePending(int width, int height);
// timeGetTime; tests may switch to the virtual clock.
uint32_t TimeGetTimePending();
void SetFakeTimePending(bool fake, uint32_t now = 0);
// Client size of a window.
void GetClientSizePending(void* hWnd, int& width, int& height);
// Folder of a resource sub-folder (0 "Image/Ui/Main", 5 "Ui/Main") under the locale folder.
std::u16string GetResourceFolderPending(int subFolder);

// Main-loop state of the shell.
class jSprite;
extern int g_nServerVersion;    // TODO(app): the version the server reported
extern jSprite* g_pWhiteSprite;  // "white.spr" once the engine start loaded it (app/BaseSprites.h)
bool AppRunningPending();
void WaitPresentDonePending();
void SignalFrameReadyPending();
void SleepPending(int ms);
bool IsKeyDownPending(int virtualKey);  // GetAsyncKeyState
void SetKeyDownPending(int virtualKey, bool down);  // tests
bool MouseOutsideWindowPending();
