#pragma once
// The client's main window on a private X server, made by the calls the shell makes
// (window class, window, windowed mode, display device), and a way to see what it shows.
#include "XvfbDisplay.h"
#include "core/jWinApp.h"
#include "platform/GfxFormat.h"

namespace x11test {

class ClientWindowTest : public XvfbTest {
protected:
    static constexpr int kW = 1024, kH = 768;  // the configured resolution 0

    void SetUp() override { OpenWindow(plat::gfx::Fmt::R5G6B5); }
    void TearDown() override;
    void OpenWindow(plat::gfx::Fmt displayFormat);

    // The device's back buffer as the window should show it.
    Screenshot BackBufferShown() const;
    // Presents, then runs the message loop (which shows the frame) until the window shows
    // want or a few seconds pass; the last grab is returned either way.
    Screenshot PresentAndGrab(const Screenshot& want);
    // The same with no new frame presented.
    Screenshot GrabUntil(const Screenshot& want);

    jWinApp m_app;
    uint64_t m_xWindow = 0;
};

// The first pixel where two pictures differ, as text; empty when they are equal.
std::string FirstDifference(const Screenshot& got, const Screenshot& want);

}  // namespace x11test
