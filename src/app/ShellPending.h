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
