#pragma once
// A display device of a small size for drawing tests, installed as g_pD3DDevice.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

class DisplayTest : public ::testing::Test {
protected:
    static constexpr int kW = 96, kH = 64;

    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_nLiveTextures = 0;
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, kW, kH, true));
        m_device->SetScreenTransform(kW, kH);
        g_pD3DDevice = m_device.get();
        g_rcClip = {0, 0, kW, kH};
    }
    void TearDown() override {
        g_pD3DDevice = nullptr;
        m_device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
    }
    plat::gfx::Surface& Back() { return *m_device->GetDevice()->BackBuffer(); }
    // The back buffer's 16-bit pixel at (x, y).
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = Back();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }

    std::unique_ptr<jD3DDevice> m_device;
};
