#pragma once
// A display device of a small size for drawing tests, installed as g_pD3DDevice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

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
    // Every pixel of the back buffer, row by row.
    std::vector<uint16_t> Picture() {
        std::vector<uint16_t> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(Px(x, y));
        return out;
    }
    // What draw puts on a back buffer cleared to background, as the box of changed pixels:
    // left, top, right, bottom (-1 for none).
    template <typename Draw>
    std::array<int, 4> Drawn(Draw draw, uint32_t background = 0xFF000000) {
        m_device->Clear(background, 1.0f);
        const uint16_t empty = Px(0, 0);
        m_device->BeginScene();
        draw();
        m_device->EndScene();
        std::array<int, 4> box{-1, -1, -1, -1};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (Px(x, y) == empty) continue;
                if (box[0] < 0 || x < box[0]) box[0] = x;
                if (box[1] < 0) box[1] = y;
                box[2] = std::max(box[2], x);
                box[3] = y;
            }
        return box;
    }

    std::unique_ptr<jD3DDevice> m_device;
};
