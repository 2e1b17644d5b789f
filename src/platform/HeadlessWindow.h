#pragma once
// The headless window backend: no window and no display. Tests inject input through the
// Inject* calls of Window.h and read the window's title, geometry and the published frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace plat::win {

std::unique_ptr<Backend> MakeHeadlessBackend();
std::vector<DisplayMode> HeadlessDisplayModes();

namespace headless {
struct WindowState {
    bool open = false;
    bool visible = false;
    std::string titleUtf8;
    int x = 0, y = 0, clientW = 0, clientH = 0;
    uint64_t framesShown = 0;
};
WindowState Window();
void SetDesktopSize(int w, int h);
// Posts WM_CLOSE to the main window once this many frames have been published (0 = never).
// The client reads it from VD_HEADLESS_CLOSE_AFTER_FRAMES when it runs headless.
void SetCloseAfterFrames(uint64_t frames);
}  // namespace headless

}  // namespace plat::win
