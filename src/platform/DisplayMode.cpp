/*
 * Keeps the desktop mode and the mode in force as process-wide records and moves the SDL main
 * window between them. The records sit behind one mutex that each public call takes. The desktop
 * is queried on first use if nothing saved it earlier, so the calls work in any order. Without a
 * window, or headless, a switch changes just the records.
 */
#include "platform/DisplayMode.h"

#include <SDL.h>

#include <mutex>

#include "platform/SdlWindow.h"

namespace plat::win {
namespace {

std::mutex g_mutex;
bool g_saved = false;
DisplayMode g_desktop;
DisplayMode g_current;
bool g_fullscreen = false;

DisplayMode QueryDesktop() {
    DisplayMode m;
    const Point p = DesktopSize();
    m.width = p.x;
    m.height = p.y;
    // The DesktopSize figures and the struct's own defaults stay when headless or when SDL's query
    // fails.
    if (!IsHeadless()) {
        SDL_DisplayMode d;
        if (SDL_GetDesktopDisplayMode(0, &d) == 0) {
            m.width = d.w;
            m.height = d.h;
            m.bitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(d.format));
            m.frequency = d.refresh_rate;
        }
    }
    return m;
}

// Expects g_mutex to be held by the caller; the mutex is not recursive, so locking here would
// deadlock.
void EnsureSaved() {
    if (g_saved) return;
    g_desktop = QueryDesktop();
    g_current = g_desktop;
    g_saved = true;
}

}  // namespace

void SaveDesktopMode() {
    std::lock_guard lk(g_mutex);
    g_desktop = QueryDesktop();
    // In full screen the mode in force is not the desktop's, so it is left alone.
    if (!g_fullscreen) g_current = g_desktop;
    g_saved = true;
}

DisplayMode SavedDesktopMode() {
    std::lock_guard lk(g_mutex);
    EnsureSaved();
    return g_desktop;
}

bool EnterFullscreenMode(int width, int height, int bitsPerPixel) {
    std::lock_guard lk(g_mutex);
    EnsureSaved();
    if (width <= 0 || height <= 0) return false;
    if (auto* window = static_cast<SDL_Window*>(IsHeadless() ? nullptr : SdlMainWindow())) {
        SDL_DisplayMode want{};
        want.w = width;
        want.h = height;
        SDL_DisplayMode got;
        // The nearest mode the display has; some systems only offer the desktop size.
        if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window, &got);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) return false;
    }
    // Records the size asked for, even if SDL chose a nearer one.
    g_current = {width, height, bitsPerPixel, g_desktop.frequency};
    g_fullscreen = true;
    return true;
}

bool RestoreDesktopMode() {
    std::lock_guard lk(g_mutex);
    EnsureSaved();
    if (auto* window = static_cast<SDL_Window*>(IsHeadless() ? nullptr : SdlMainWindow()))
        if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
    g_current = g_desktop;
    g_fullscreen = false;
    return true;
}

DisplayMode CurrentDisplayMode() {
    std::lock_guard lk(g_mutex);
    EnsureSaved();
    return g_current;
}

}  // namespace plat::win
