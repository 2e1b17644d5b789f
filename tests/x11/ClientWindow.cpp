/*
 * Brings up the client's main window with a display device on the test's X server, and compares
 * what the server shows with the back buffer. OpenWindow must finish before the other fixture
 * methods run, since they use the global device and the X window id it leaves behind. A test
 * draws, takes BackBufferShown as the wanted picture, and hands it to PresentAndGrab or GrabUntil.
 * FirstDifference both ends the polling there and words the test's failure message.
 */
#include "ClientWindow.h"

#include <chrono>
#include <cstring>
#include <sstream>
#include <thread>

#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "platform/SdlWindow.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace x11test {
namespace {

intptr_t TestProc(plat::win::Wnd w, uint32_t m, uintptr_t wp, intptr_t lp) { return plat::win::DefProc(w, m, wp, lp); }

}  // namespace

void ClientWindowTest::OpenWindow(plat::gfx::Fmt displayFormat) {
    XvfbTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so the failure has to be
    // looked up here before going on without a server.
    if (HasFatalFailure()) return;
    plat::win::ResetForTest();
    ASSERT_TRUE(plat::win::UseSdl()) << "SDL cannot open the X11 video driver on " << m_xvfb.Display();
    plat::win::SetMainThread();
    g_nResolution = 0;
    g_DisplayEnvironment = VdDisplayEnvironment{};
    g_DisplayEnvironment.displayFormat = displayFormat;

    // As the start-up does: class, window, windowed mode at the configured size, device.
    m_app.Init(nullptr, nullptr, "", plat::SW_SHOWNORMAL);
    m_app.RegisterWndClass(TestProc, 0, u"VdX11Window");
    // Centres the window: a 1280 wide desktop and a 1024 wide screen give x = 128.
    const int x = (plat::win::Metric(plat::SM_CXSCREEN) - GetScreenWidth()) / 2;
    const int y = (plat::win::Metric(plat::SM_CYSCREEN) - GetScreenHeight()) / 2;
    ASSERT_NE(m_app.CreateWnd(u"Vardelune window test", plat::WS_VISIBLE | plat::WS_CLIPCHILDREN | plat::WS_CAPTION, x,
                              y, GetBaseScreenWidth(), GetBaseScreenHeight(), 0),
              0u);
    plat::win::ShowWindow(m_app.m_hWnd, plat::SW_SHOW);
    m_app.SetWindowMode(true, GetScreenWidth(), GetScreenHeight());
    ASSERT_TRUE(CreateDisplayDevice(m_app.m_hWnd, true));
    ASSERT_NE(g_pD3DDevice, nullptr);
    const plat::gfx::Surface* back = g_pD3DDevice->GetDevice()->BackBuffer();
    ASSERT_EQ(back->W(), kW);
    ASSERT_EQ(back->H(), kH);
    ASSERT_EQ(back->Format(), displayFormat);

    m_xWindow = X11WindowOfSdl(plat::win::SdlMainWindow());
    ASSERT_NE(m_xWindow, 0u) << "the main window is not an X11 window";
}

void ClientWindowTest::TearDown() {
    // The device goes while its window still exists. If OpenWindow stopped before making one, the
    // pointer is null and the delete does nothing.
    delete g_pD3DDevice;
    g_pD3DDevice = nullptr;
    g_rcClip = {0, 0, 1024, 768};
    g_DisplayEnvironment = VdDisplayEnvironment{};
    plat::win::ResetForTest();  // closes the SDL window and video before the server goes
    XvfbTest::TearDown();
}

Screenshot ClientWindowTest::BackBufferShown() const {
    const plat::gfx::Surface& s = *g_pD3DDevice->GetDevice()->BackBuffer();
    Screenshot out;
    out.width = s.W();
    out.height = s.H();
    out.rgb.resize(static_cast<size_t>(s.W()) * s.H());
    for (int y = 0; y < s.H(); ++y) {
        const uint8_t* row = s.Row(y);
        for (int x = 0; x < s.W(); ++x) {
            uint32_t v = 0;
            switch (s.Format()) {
            case plat::gfx::Fmt::R5G6B5:
            case plat::gfx::Fmt::X1R5G5B5: {
                uint16_t p;
                // memcpy reads the two bytes without assuming that the row is aligned for
                // uint16_t.
                std::memcpy(&p, row + 2 * x, 2);
                v = s.Format() == plat::gfx::Fmt::R5G6B5 ? Rgb565ToRgb888(p) : Rgb555ToRgb888(p);
                break;
            }
            default: {
                uint32_t p;
                std::memcpy(&p, row + 4 * x, 4);
                v = p & 0xFFFFFF;  // a window has no alpha: the top byte is not shown
                break;
            }
            }
            out.rgb[static_cast<size_t>(y) * s.W() + x] = v;
        }
    }
    return out;
}

Screenshot ClientWindowTest::PresentAndGrab(const Screenshot& want) {
    g_pD3DDevice->Present();
    return GrabUntil(want);
}

Screenshot ClientWindowTest::GrabUntil(const Screenshot& want) {
    Screenshot got;
    std::string why;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // Messages are drained in each round, before the grab, because it is the message loop that
        // puts a presented frame in the window.
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
        if (GrabWindow(m_xvfb.Display(), m_xWindow, &got, &why) && FirstDifference(got, want).empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return got;
}

std::string FirstDifference(const Screenshot& got, const Screenshot& want) {
    std::ostringstream o;
    if (got.width != want.width || got.height != want.height) {
        o << "size " << got.width << "x" << got.height << ", expected " << want.width << "x" << want.height;
        return o.str();
    }
    // The post-increment makes the test true at the first mismatch alone, so first keeps that
    // index while differ goes on counting.
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < got.rgb.size(); ++i)
        if (got.rgb[i] != want.rgb[i] && differ++ == 0) first = i;
    if (differ == 0) return {};
    // The index turns back into a position by the row width: 102500 at width 1024 is (100, 100).
    // Hex is switched on only after the decimal count and coordinates.
    o << differ << " pixels differ, first at (" << first % got.width << ", "
      << first / got.width << "): 0x" << std::hex << got.rgb[first] << " shown, 0x" << want.rgb[first] << " expected";
    return o.str();
}

}  // namespace x11test
