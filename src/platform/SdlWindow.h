#pragma once
// The SDL2 window backend: one real window; SDL events become window messages and the
// latest published frame is shown from the main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/Window.h"

union SDL_Event;

namespace plat::win {

// Null when no video driver can start.
std::unique_ptr<Backend> MakeSdlBackend();
std::vector<DisplayMode> SdlDisplayModes();
// Refresh rate of the first display in Hz; 0 when SDL does not know it.
int SdlRefreshRate();
// SDL's text for its last failure (why MakeSdlBackend gave null, for instance).
std::string SdlLastError();
// The SDL_Window of the open main window, or null (tests read its native window from it).
void* SdlMainWindow();
// The name of the SDL renderer that shows the main window ("opengl", "software", ...), empty
// when there is none.
std::string SdlRendererName();

// Other layers (keyboard and game-controller state, audio focus) see every SDL event the
// backend takes, on the main thread, before it is translated.
using SdlEventHook = void (*)(const SDL_Event& event, void* user);
void AddSdlEventHook(SdlEventHook hook, void* user);
void RemoveSdlEventHook(SdlEventHook hook, void* user);

// Windows virtual-key code, set-1 scan code and extended flag of an SDL scancode (0 vk = none).
struct KeyCode {
    int vk = 0;
    int scan = 0;
    bool extended = false;
};
KeyCode KeyCodeOfSdlScancode(int sdlScancode);

}  // namespace plat::win
