/*
 * Checks how the chosen resolution, the headless desktop's size and the display device together
 * decide the full-desktop state and the reported screen height. All of these are globals, so the
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "app/ScreenGeometry.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "media/device/jD3DDevice.h"

namespace {

struct GeometryReset : ::testing::Test {
    void TearDown() override {
        g_nResolution = 0;
        g_bFullDesktop = false;
        if (g_pD3DDevice) delete g_pD3DDevice;
        g_pD3DDevice = nullptr;
        plat::win::headless::SetDesktopSize(1920, 1080);
    }
};

TEST_F(GeometryReset, FullDesktopWindowedIs24Shorter) {
    g_nResolution = 1;
    plat::win::headless::SetDesktopSize(1280, 720);
    EXPECT_FALSE(CheckFullDesktopMode());  // no device yet
    ASSERT_TRUE(CreateDisplayDevice(0, true));
    EXPECT_TRUE(CheckFullDesktopMode());
    // The window fills the 1280x720 desktop, so 720 - 24 = 696; on the larger desktop below, the
    // full 720 returns.
    EXPECT_EQ(GetScreenHeight(), 696);
    plat::win::headless::SetDesktopSize(1920, 1080);
    EXPECT_FALSE(CheckFullDesktopMode());
    EXPECT_EQ(GetScreenHeight(), 720);
}

TEST_F(GeometryReset, DeviceCreationStoresItAndSetsTheClip) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    ASSERT_TRUE(CreateDisplayDevice(0, true));
    ASSERT_NE(g_pD3DDevice, nullptr);
    EXPECT_EQ(g_rcClip.right, 1024);
    BeginFrame();
    // A failed creation must leave the earlier device in place, hence the pointer kept for
    // comparison.
    g_DisplayEnvironment.direct3DAvailable = false;
    jD3DDevice* before = g_pD3DDevice;
    EXPECT_FALSE(CreateDisplayDevice(0, true));
    EXPECT_EQ(g_pD3DDevice, before);
    g_DisplayEnvironment = VdDisplayEnvironment{};
}

}  // namespace
