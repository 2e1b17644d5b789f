// Entry point: picks the window backend and hands the command line to the client's start-up.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/DataFolderCheck.h"
#include "app/StopSignals.h"
#include "app/WinMain.h"
#include "core/CLog.h"
#include "platform/RefreshClock.h"
#include "platform/SdlWindow.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

bool EnvIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

int main(int argc, char** argv) {
    // The log opens at the login; what the start-up wrote before it is kept for it.
    g_Log.HoldUntilOpen();
    InstallStopSignals();
    bool headless = false;
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
            continue;
        }
        if (!line.empty()) line.push_back(' ');
        line += argv[i];
    }
    std::string reason;
    if (headless) {
        reason = "--headless given";
    } else if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        headless = true;
        reason = "no DISPLAY or WAYLAND_DISPLAY";
    } else if (!plat::win::UseSdl()) {
        headless = true;
        reason = "SDL video could not start: " + plat::win::SdlLastError();
        // A display was there, so a run without a window would surprise whoever started it.
        std::fprintf(stderr, "vardelune: no window, running headless (%s)\n", reason.c_str());
    } else {
        const char* display = std::getenv("DISPLAY");
        reason = std::string("display ") + (display && *display ? display : std::getenv("WAYLAND_DISPLAY"));
    }
    if (headless) plat::win::UseHeadless();
    // Test runs may want the log from the first line on (normally the login opens it).
    if (EnvIs("VD_LOG_FROM_START", "1") || (headless && EnvIs("VD_HEADLESS_LOG_FROM_START", "1"))) g_Log.OpenFromStart();
    g_Log.Write("Window backend: %s (%s)", headless ? "headless" : "SDL", reason.c_str());
    TellUnwritableFolders({".", "Data"});
    // Frames are drawn no faster than the display shows them (a virtual 60 Hz headless).
    plat::win::SetRefreshPacing(true);
    plat::win::SetMainThread();
    const int code = WinMain(nullptr, nullptr, line.c_str(), plat::SW_SHOWNORMAL);
    // A run that ended before any login still leaves its start-up in the log.
    g_Log.WriteHeldLines();
    return code;
}
