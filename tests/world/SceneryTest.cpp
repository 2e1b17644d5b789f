// The character select's scenery (the sample login.prj) drawn in the scene's order: backdrop,
// background layers 1-3, map objects, tile layer 2, the buttons of pool 5, tile layer 1 and the
// objects of layer 8 — one frame at camera (100, 100) compared with its golden image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "ProjectFixture.h"
#include "core/ScreenSize.h"
#include "platform/GfxDevice.h"
#include "platform/GfxSurface.h"
#include "support/BmpWriter.h"
#include "support/SampleProject.h"
#include "world/jMap.h"

namespace {

class Scenery : public worldfix::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        W = GetScreenWidth();
        H = GetScreenHeight();
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, W, H, true));
        device->SetScreenTransform(W, H);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, W, H};
        ASSERT_TRUE(fixture::WriteSampleProjects(cwd.Path()));
        plat::fs::InvalidateCache();
        ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
    }
    void TearDown() override {
        project.reset();
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        ProjectTest::TearDown();
    }

    // One frame of the scene's back layers, white and opaque.
    void DrawFrame() {
        jProject& p = *project;
        device->Clear(0, 1.0f);
        p.DrawBackdrop(255, 255, 255, 255);
        p.DrawBackgroundObjects1(255, 255, 255, 255);
        p.DrawBackgroundObjects2(255, 255, 255, 255);
        p.DrawBackgroundObjects3(255, 255, 255, 255);
        p.DrawMapObjects(255, 255, 255, 255);
        p.DrawTileLayer(2, 255, 255, 255, 255);
        const RECT view = p.GetMap()->GetViewRect();
        for (jObject_Object& button : p.m_ObjectPool5)
            if (button.m_bActive && button.IsInView(view)) button.Draw(view, button.m_dwColor);
        p.DrawTileLayer(1, 255, 255, 255, 255);
        p.DrawLayer8Objects(255, 255, 255);
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // FNV-1a over the back buffer's rows.
    uint64_t FrameHash() {
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t v = Px(x, y);
                for (uint8_t b : {uint8_t(v), uint8_t(v >> 8)}) h = (h ^ b) * 1099511628211ull;
            }
        return h;
    }
    // With VD_SCENERY_BMP set, the frame is kept as a picture to look at.
    void KeepFrame() {
        const char* path = std::getenv("VD_SCENERY_BMP");
        if (!path) return;
        std::vector<uint32_t> words;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) words.push_back(Px(x, y));
        const auto bmp = fixture::BmpBitfields(16, W, H, words, {0xF800, 0x07E0, 0x001F});
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    }

    int W = 0, H = 0;
    std::unique_ptr<jD3DDevice> device;
};

TEST_F(Scenery, OneFrameAtCamera100x100) {
    jMap& map = *project->GetMap();
    map.m_fCameraX = 100;
    map.m_fCameraY = 100;
    DrawFrame();
    KeepFrame();

    // What lies where, in drawing order (colours in the back buffer's R5G6B5):
    const uint16_t backdrop = Px(500, 100);
    EXPECT_NE(backdrop, 0x0000);
    EXPECT_EQ(Px(10, 10), backdrop);     // the backdrop covers the screen: 1024 x 1024 at (0, 0)
    EXPECT_EQ(Px(600, 20), 0xFFFF);      // the second cloud of layer 1 at (700, 120) − (100, 100)
    EXPECT_EQ(Px(100, 470), 0x07E0);     // a tree of the map objects, above the ground
    EXPECT_EQ(Px(880, 470), 0x07E0);     // the other, facing left
    EXPECT_NE(Px(100, 530), 0x07E0);     // tile layer 1 (ground from row 19) lies over the trees
    EXPECT_NE(Px(100, 530), backdrop);
    EXPECT_EQ(Px(100, 600), Px(100 + 128, 600));  // tiles repeat every four columns
    EXPECT_EQ(Px(420, 480), backdrop);   // the lamp of pool 7 is not among these layers
    EXPECT_EQ(FrameHash(), 0x85b4d55ba2d09783ull) << std::hex << FrameHash();
}

}  // namespace
