/*
 * Runs the window layer on SDL's dummy video driver, from creating a window to closing it, and
 * checks SDL scancodes against Windows key codes. Messages taken by PeekMessage go through
 * Dispatch to Proc, which counts closes in g_closes. The driver variable must be set before
 * UseSdl, and ResetForTest clears the shared window state around the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SdlWindow.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

using namespace plat;
using namespace plat::win;

int g_closes = 0;
intptr_t Proc(Wnd w, uint32_t m, uintptr_t wp, intptr_t lp) {
    if (m == WM_CLOSE) ++g_closes;
    // Passing the close on to DefProc is what destroys the window, as the IsWindow check expects.
    return DefProc(w, m, wp, lp);
}

TEST(SdlWindow, DummyDriverOpensTheWindowShowsFramesAndDeliversClose) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ResetForTest();
    g_closes = 0;  // a repeated run starts counting again
    if (!UseSdl()) GTEST_SKIP() << "no SDL video driver";
    EXPECT_FALSE(IsHeadless());
    ASSERT_TRUE(RegisterClass("SdlTest", Proc, 0));
    Wnd w = CreateWindow("SdlTest", "title", WS_VISIBLE | WS_CAPTION, 0, 0, 1030, 797, 0, 949);
    ASSERT_NE(w, 0u);
    std::vector<uint16_t> px(1024 * 768, 0xF800);
    // The pitch is in bytes: 1024 pixels of 2 bytes make 2048.
    PublishFrame(px.data(), 1024, 768, 2048, PixelFormat::R5G6B5);
    Msg m;
    PeekMessage(m, false);  // shows the frame on the way
    InjectClose();
    ASSERT_TRUE(PeekMessage(m, true));
    Dispatch(m);
    EXPECT_EQ(g_closes, 1);
    EXPECT_FALSE(IsWindow(w));
    ResetForTest();
}

TEST(SdlWindow, ScancodesMapToWindowsKeysWithSetOneScanCodes) {
    struct Case {
        int sdl, vk, scan;
        bool ext;
    };
    // Both Alt keys give VK_MENU and scan code 0x38; only the extended flag tells 226 from 230.
    const Case cases[] = {{4, 'A', 0x1E, false},        {40, VK_RETURN, 0x1C, false}, {80, VK_LEFT, 0x4B, true},
                          {226, VK_MENU, 0x38, false},  {230, VK_MENU, 0x38, true},   {70, VK_SNAPSHOT, 0x37, true},
                          {73, VK_INSERT, 0x52, true},  {41, VK_ESCAPE, 0x01, false}, {39, '0', 0x0B, false}};
    for (const Case& c : cases) {
        KeyCode k = KeyCodeOfSdlScancode(c.sdl);
        EXPECT_EQ(k.vk, c.vk) << c.sdl;
        EXPECT_EQ(k.scan, c.scan) << c.sdl;
        EXPECT_EQ(k.extended, c.ext) << c.sdl;
    }
    EXPECT_EQ(KeyCodeOfSdlScancode(0).vk, 0);
}

}  // namespace
