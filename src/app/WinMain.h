#pragma once
// The program's start-up sequence, message loop and the globals it owns.
#include <cstdint>
#include <memory>
#include <string>

#include "core/CaptureLib.h"
#include "core/EventWatch.h"
#include "core/MainWindow.h"
#include "platform/Window.h"

class CWinsockHolder;
class jDib16;

constexpr int kMaxDisplayModes = 200;
extern std::string g_szFieldServerIp;
extern std::string g_szFieldServerPort;
extern plat::win::DisplayMode g_aDisplayModes[kMaxDisplayModes];
extern int g_nDisplayModeCount;
extern plat::win::Rect g_rcView;
extern jDib16* g_pScratchImage;  // 256x256 A1R5G5B5, drawn into by the player objects

int WinMain(void* instance, void* prevInstance, const char* cmdLine, int cmdShow);
void InitConfig();
// Read from ./Config/Launch.cfg at start-up: the portal's QTR_GG launch line rewritten into
// the QTR form (its account and key kept), and the start-up key pair of [CIPHER].
std::string RewritePortalLine(const std::string& line);
void ReadStartupKeyPair();
int InitEngine();

// The message loop: returns the quit message's wParam, or 0 when the quit flag ended it.
// quitMessage tells whether it ended by WM_QUIT (then the caller returns at once, without the
// shutdown).
int RunMessageLoop(std::unique_ptr<CWinsockHolder>& winsock, bool& quitMessage);
// Print Screen released: a screenshot request, or a notice when it comes within 1,000 ms.
void OnPrintScreenReleased();
void ResetPrintScreenForTest();

// Reads the first line of a file as the launcher hand-shake does (binary, at most 255 bytes,
// the line end kept). An absent file gives an empty line.
std::string ReadHandshakeLine(const std::string& path);
