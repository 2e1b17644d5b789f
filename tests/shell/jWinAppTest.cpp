/*
 * Checks the application window object against the headless window system: placement and style per
 * window mode, the cutting of long names, and the default message handler. The window made by the
 * fixture is reused, except where a test needs to register a class of its own.
 */
#include "core/jWinApp.h"
#include "platform/HeadlessWindow.h"
#include "shell/ShellFixture.h"

namespace {

using jWinAppTest = ShellTest;
using namespace plat;

TEST_F(jWinAppTest, WindowedModeCentresTheClientAreaOnTheDesktop) {
    struct Case {
        bool fullDesktop;
        int desktopW, desktopH, w, h, x, y;
    };
    // Centring halves the spare room: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156. With
    // g_bFullDesktop set, x is still centred but y becomes 0.
    const Case cases[] = {{false, 1920, 1080, 1024, 768, 448, 156}, {true, 1920, 1080, 1024, 768, 448, 0},
                          {false, 1024, 768, 1024, 768, 0, 0}};
    for (const Case& c : cases) {
        win::headless::SetDesktopSize(c.desktopW, c.desktopH);
        g_bFullDesktop = c.fullDesktop;
        g_pWinApp->SetWindowMode(true, c.w, c.h);
        win::Rect outer = win::WindowRect(m_wnd);
        EXPECT_EQ(outer.left, c.x);
        EXPECT_EQ(outer.top, c.y);
        EXPECT_EQ(win::ClientRect(m_wnd).Width(), c.w);
        EXPECT_EQ(win::ClientRect(m_wnd).Height(), c.h);
        EXPECT_EQ(g_pWinApp->m_nWindowX, c.x);  // kept from the position messages
        EXPECT_EQ(win::Style(m_wnd), WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION);
    }
    // SetUp does not reset this flag, so the test puts it back for those that follow.
    g_bFullDesktop = false;
    g_pWinApp->SetWindowMode(false, 800, 600);
    EXPECT_EQ(win::Style(m_wnd), WS_VISIBLE | WS_CLIPCHILDREN);
}

TEST_F(jWinAppTest, LongClassNameAndTitleAreCutToTheNarrowBuffers) {
    jWinApp app;
    std::u16string longName(300, u'N');
    app.RegisterWndClass(MainWndProc, 0, longName.c_str());
    // The 300 characters are cut to 79, and the 400 of the title below to 255, which leaves room
    // for a terminator in buffers of 80 and 256.
    EXPECT_EQ(app.m_szClassName.size(), 79u);
    EXPECT_EQ(app.m_WndClass.style, 0x020Bu);
    EXPECT_EQ(app.m_WndClass.iconResource, 125);
    std::u16string longTitle(400, u'T');
    win::Wnd w = app.CreateWnd(longTitle.c_str(), WS_POPUP, 0, 0, 10, 10, 0);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(win::Text(w).size(), 255u);
    EXPECT_EQ(app.m_nWidth, 10);
}

TEST_F(jWinAppTest, DefaultHandlerRefusesSystemMoveAndStoresTheMouse) {
    // The result 1 marks the move as handled, while WM_CREATE must give 0 for window creation to
    // go on.
    EXPECT_EQ(g_pWinApp->MsgProc(m_wnd, WM_SYSCOMMAND, SC_MOVE, 0), 1);
    EXPECT_EQ(g_pWinApp->MsgProc(m_wnd, WM_CREATE, 0, 0), 0);
    g_pWinApp->MsgProc(m_wnd, WM_MOUSEMOVE, 0, win::MakeLParam(12, 34));
    EXPECT_EQ(g_pWinApp->m_nMouseX, 12);
    EXPECT_EQ(g_pWinApp->m_nMouseY, 34);
}

}  // namespace
