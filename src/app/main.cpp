// Entry point: picks the window backend and hands the command line to the client's start-up.
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/WinMain.h"
#include "core/CLog.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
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
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!headless && ((display && *display) || (wayland && *wayland))) headless = !plat::win::UseSdl();
    else headless = true;
    if (headless) {
        plat::win::UseHeadless();
        // Headless test runs may want the log from the first line on (normally the login opens it).
        if (const char* v = std::getenv("VD_HEADLESS_LOG_FROM_START"); v && *v == '1') g_Log.Open();
    }
    plat::win::SetMainThread();
    return WinMain(nullptr, nullptr, line.c_str(), plat::SW_SHOWNORMAL);
}
