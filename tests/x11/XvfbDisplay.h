#pragma once
// A private X server (Xvfb) for one test, and reads of what a window on it shows.
// Xlib stays inside XvfbDisplay.cpp: its macros clash with the client's names.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace x11test {

// A window's pixels as the X server holds them, 0x00RRGGBB row by row.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

class Xvfb {
public:
    Xvfb() = default;
    ~Xvfb() { Stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // Starts Xvfb on a display it picks itself and waits until it takes connections.
    // False with a reason when the server is missing or does not come up. The screen is
    // width x height at 24 bits.
    bool Start(std::string* why, int width = 1280, int height = 1024);
    void Stop();
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The whole inside of a window (by X window id), or false with a reason.
bool GrabWindow(const std::string& display, uint64_t window, Screenshot* out, std::string* why);
// The first viewable top-level window (a child of the root) whose _NET_WM_NAME or WM_NAME
// is title; 0 when none is there.
uint64_t FindTopLevelByTitle(const std::string& display, const std::string& title);
// Whether a new connection to the display is taken now.
bool CanConnect(const std::string& display);
// The X window of an SDL window (SDL_Window*), 0 when it is not an X11 window.
uint64_t X11WindowOfSdl(void* sdlWindow);

// A plain window of another client, mapped over part of the screen while it lives, so that
// what lies beneath is covered and, when it goes, exposed again.
class Cover {
public:
    Cover(const std::string& display, int x, int y, int w, int h);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    bool Shown() const { return m_window != 0; }

private:
    void* m_dpy = nullptr;
    uint64_t m_window = 0;
};

// Where a top-level window stands on the screen (its inside's top-left corner).
bool WindowPlace(const std::string& display, uint64_t window, int* x, int* y);

// One connection to the display, opened once and kept, for looks taken while another thread
// of the process shows a system box: SDL shows it in a child it forks, and opening a connection
// takes a lock of Xlib's that a child forked meanwhile keeps locked for good.
class XConnection {
public:
    explicit XConnection(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    bool IsOpen() const { return m_dpy != nullptr; }

    // As FindTopLevelByTitle.
    uint64_t FindTopLevelByTitle(const std::string& title);
    // The window a top-level window is transient for (WM_TRANSIENT_FOR), 0 when none.
    uint64_t TransientFor(uint64_t window);
    // The atoms of a window's _NET_WM_STATE and _NET_WM_WINDOW_TYPE, by name.
    std::vector<std::string> WindowHints(uint64_t window);
    // Raises a top-level window as a click on it would, and waits until the server has done it.
    void Raise(uint64_t window);
    // The viewable top-level windows from the bottom of the stack to the top.
    std::vector<uint64_t> Stacking();

private:
    void* m_dpy;
};

// Runs each test on its own X server: DISPLAY points at it and SDL uses its X11 driver.
class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the server with a screen of this size instead (before SetUp).
    void UseScreen(int width, int height) { m_screenW = width, m_screenH = height; }

    int m_screenW = 1280, m_screenH = 1024;
    Xvfb m_xvfb;
};

// The 8-bit value a window shows for a 5- or 6-bit channel: the bits repeated into the
// low bits, so that full intensity stays full (31 -> 255, 63 -> 255).
inline uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t Expand6(uint32_t v) { return (v << 2) | (v >> 4); }
inline uint32_t Rgb565ToRgb888(uint16_t p) {
    return (Expand5(p >> 11) << 16) | (Expand6((p >> 5) & 0x3F) << 8) | Expand5(p & 0x1F);
}
inline uint32_t Rgb555ToRgb888(uint16_t p) {
    return (Expand5((p >> 10) & 0x1F) << 16) | (Expand5((p >> 5) & 0x1F) << 8) | Expand5(p & 0x1F);
}

}  // namespace x11test
