/*
 * Draws lines and circle sweeps through the helper functions and reads single pixels back from a
 * 64 by 64 device. The helpers take no device and draw through the global g_pD3DDevice, so the
 * fixture installs its own device there and clears it to black. The sweep's angle also lives
 * outside the test and moves on with each call, which is why it is reset before a test starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "media/DrawHelpers.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

namespace {

class DrawHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_DisplayEnvironment.displayFormat = plat::gfx::Fmt::X8R8G8B8;  // exact colours to read back
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, 64, 64, true));
        g_pD3DDevice = m_device.get();
        m_device->Clear(0xFF000000u, 1.0f);
        ResetCircleSweep();
    }
    void TearDown() override {
        // The global is cleared before the device is destroyed, so it never points at a dead one.
        g_pD3DDevice = nullptr;
        m_device.reset();
        g_DisplayEnvironment = VdDisplayEnvironment{};
    }
    uint32_t Rgb(int x, int y) { return m_device->GetDevice()->BackBuffer()->GetArgb(x, y) & 0xFFFFFFu; }
    std::unique_ptr<jD3DDevice> m_device;
};

}  // namespace

TEST_F(DrawHelpersTest, LineColoursAreClampedThenRounded) {
    // Red 2 -> 1 -> 255, green -1 -> 0, blue 0.5 -> 128 (0.5 x 255 + 0.5).
    DrawLine2D(10, 20, 30, 20, 2.0f, -1.0f, 0.5f, 1.0f);
    EXPECT_EQ(Rgb(20, 19), 0xFF0080u);
    EXPECT_EQ(Rgb(20, 20), 0xFF0080u);
    EXPECT_EQ(Rgb(20, 18), 0u);
    EXPECT_EQ(Rgb(20, 21), 0u);
    // Half alpha (128) over black.
    m_device->Clear(0xFF000000u, 1.0f);
    DrawLine2D(10, 20, 30, 20, 1.0f, 0.0f, 0.5f, 0.5f);
    // Alpha 0.5 becomes 128, and over black it halves the colour: red 255 gives 0x80 and blue 128
    // gives 0x40.
    EXPECT_EQ(Rgb(20, 19), 0x800040u);
}

TEST_F(DrawHelpersTest, LineListSegmentWithItsColour) {
    DrawLineList2D(10.5f, 5.5f, 20.5f, 5.5f, 0.0f, 0xFF00FFFFu);
    EXPECT_EQ(Rgb(10, 5), 0x00FFFFu);
    EXPECT_EQ(Rgb(19, 5), 0x00FFFFu);
    // From 10.5 to 20.5 the line covers pixels 10 to 19, as the end pixel is left out.
    EXPECT_EQ(Rgb(20, 5), 0u);
    EXPECT_EQ(Rgb(9, 5), 0u);
}

TEST_F(DrawHelpersTest, CircleSweepOutlineInGreenAndTheSweepOneSegmentFurtherEachCall) {
    const float step = 2.0f * std::numbers::pi_v<float> / 4.0f;
    DrawCircleSweep(32.5f, 32.5f, 20.0f, 4, 0xFFFF0000u);
    EXPECT_EQ(Rgb(52, 32), 0x00FF00u);  // a corner of the four-segment outline
    EXPECT_EQ(Rgb(42, 42), 0x00FF00u);  // the middle of its first side
    EXPECT_EQ(Rgb(40, 32), 0xFF0000u);  // the sweep at angle 0
    EXPECT_EQ(Rgb(32, 40), 0u);
    EXPECT_NEAR(CircleSweepAngle(), step, 1e-6f);
    m_device->Clear(0xFF000000u, 1.0f);
    DrawCircleSweep(32.5f, 32.5f, 20.0f, 4, 0xFFFF0000u);
    EXPECT_EQ(Rgb(32, 40), 0xFF0000u);  // one segment on: straight down the screen
    EXPECT_EQ(Rgb(40, 32), 0u);
    // These are the third and fourth calls. Four steps of pi / 2 make a full turn, so the angle is
    // back at 0.
    DrawCircleSweep(32.5f, 32.5f, 20.0f, 4, 0xFFFF0000u);
    DrawCircleSweep(32.5f, 32.5f, 20.0f, 4, 0xFFFF0000u);
    EXPECT_NEAR(CircleSweepAngle(), 0.0f, 1e-5f);  // wrapped at 2 pi
}

TEST_F(DrawHelpersTest, NothingWithoutADevice) {
    g_pD3DDevice = nullptr;
    DrawLine2D(0, 0, 10, 10, 1, 1, 1, 1);
    DrawCircleSweep(32, 32, 10, 8, 0xFFFFFFFFu);
    g_pD3DDevice = m_device.get();
    EXPECT_EQ(Rgb(5, 5), 0u);
}
