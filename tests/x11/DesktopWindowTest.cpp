// On desktops larger than the window the client's window shows exactly the back buffer: when it
// is made, once it has moved, and after another window covered part of it and went away. (On a
// desktop of the window's own size its frame puts the inside partly off the screen, where the
// X server keeps no pixels to read back.)
#include <string>

#include "ClientWindow.h"
#include "media/device/jD3DDevice.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace x11test {
namespace {

struct DesktopCase {
    int w, h;
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class DesktopWindow : public ClientWindowTest, public ::testing::WithParamInterface<DesktopCase> {
protected:
    void SetUp() override {
        UseScreen(GetParam().w, GetParam().h);
        OpenWindow(plat::gfx::Fmt::R5G6B5);
    }
};

// Bands and blocks over the whole frame, so that a shift, a cut or a stale part shows.
void DrawPattern() {
    plat::gfx::Surface& back = *g_pD3DDevice->GetDevice()->BackBuffer();
    for (int y = 0; y < back.H(); ++y) {
        auto* row = reinterpret_cast<uint16_t*>(back.RowAsIs(y));
        for (int x = 0; x < back.W(); ++x)
            row[x] = static_cast<uint16_t>(((x / 64) & 1 ? 0xF800 : 0x001F) | ((y / 48) & 1 ? 0x07E0 : 0) |
                                           (x == 0 || y == 0 || x == back.W() - 1 || y == back.H() - 1 ? 0xFFFF : 0));
    }
}

TEST_P(DesktopWindow, ShowsTheBackBufferMadeMovedCoveredAndUncovered) {
    DrawPattern();
    const Screenshot want = BackBufferShown();
    EXPECT_EQ(FirstDifference(PresentAndGrab(want), want), "") << "as made";

    // The window is centred on the desktop, its inside the configured size.
    int x = 0, y = 0;
    ASSERT_TRUE(WindowPlace(m_xvfb.Display(), m_xWindow, &x, &y));
    const plat::win::Rect outer = plat::win::WindowRect(m_app.m_hWnd);
    EXPECT_EQ(outer.left, (GetParam().w - kW) / 2);

    // Moved to the desktop's corner: shown whole there, with no new frame.
    plat::win::SetWindowPos(m_app.m_hWnd, 0, 0, outer.Width(), outer.Height());
    EXPECT_EQ(FirstDifference(GrabUntil(want), want), "") << "moved";
    ASSERT_TRUE(WindowPlace(m_xvfb.Display(), m_xWindow, &x, &y));
    EXPECT_LT(x, 16);
    EXPECT_LT(y, 48);

    // Covered in part by another client's window, then uncovered: the part exposed is shown
    // again from the frame, the rest stays as it was.
    {
        Cover cover(m_xvfb.Display(), x + 200, y + 150, 400, 300);
        ASSERT_TRUE(cover.Shown());
    }
    EXPECT_EQ(FirstDifference(GrabUntil(want), want), "") << "uncovered";

    // Moved again, half off the desktop's right and bottom edges and back.
    plat::win::SetWindowPos(m_app.m_hWnd, GetParam().w - 300, GetParam().h - 200, outer.Width(), outer.Height());
    plat::win::SetWindowPos(m_app.m_hWnd, outer.left, outer.top, outer.Width(), outer.Height());
    EXPECT_EQ(FirstDifference(GrabUntil(want), want), "") << "moved off the edges and back";
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindow, ::testing::Values(DesktopCase{1280, 1024}, DesktopCase{1920, 1080}),
                         [](const ::testing::TestParamInfo<DesktopCase>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace x11test
