// Frames presented again: a frame that makes the calls of the frame before is shown without
// being drawn again, and every frame - repeated, changed, read or written in the middle, on
// one thread or with workers - has the pixels of a device that draws every call.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxPublished.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

constexpr int kW = 96, kH = 64;

uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

void Fill(Texture& t, uint32_t seed) {
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            const uint32_t v = Next(seed);
            std::memcpy(t.Row(y) + static_cast<size_t>(x) * t.Bpp(), &v, static_cast<size_t>(t.Bpp()));
        }
}

// The pictures one device draws with; each device has its own.
struct Pictures {
    Texture photo{16, 12, Fmt::A8R8G8B8};
    Texture tile{8, 8, Fmt::A4R4G4B4};
    Texture target{32, 32, Fmt::R5G6B5};
    std::vector<uint8_t> seen;  // the back buffer as read in the middle of a frame
    Pictures() {
        Fill(photo, 11);
        Fill(tile, 23);
    }
};

// What a frame draws; a scene changes some of it for some frames.
struct Look {
    uint32_t clear = 0xFF204060;
    float photoX = 40;
    uint32_t tileFactor = 0x80FFFFFF;
    bool extraDraw = false, lastDraw = true;
    bool line = false;
    bool drawBeforeClear = false;  // a depth-tested draw before the clear
    bool throughTarget = false;    // the tile drawn into a texture, which is then drawn
    bool keep = false;
    std::function<void(Device&, Pictures&)> midFrame;  // between the second and third draws
};

void Quad(Device& d, float x, float y, float w, float h, float z = 0.5f) {
    const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const float q[12] = {-0.5f, -0.5f, z, 0.5f, -0.5f, z, 0.5f, 0.5f, z, -0.5f, 0.5f, z};
    d.DrawSpriteFan(q, 4);
}

void DrawFrame(Device& d, Pictures& p, const Look& look) {
    d.SetZFunc(ZFunc::LessEqual);
    if (look.drawBeforeClear) {
        // Sees the depth the frame before left.
        d.SetTexture(&p.tile);
        d.SetZEnable(true);
        Quad(d, 30, 10, 40, 40, 0.6f);
        d.SetZEnable(false);
    }
    d.Clear(look.clear, 1.0f);
    d.SetTexture(&p.photo);
    d.SetFilter(Filter::Linear);
    d.SetTextureFactor(0xFFFFFFFF);
    Quad(d, look.photoX, 4, 50, 37);
    // Depth written here is what a later depth-tested draw meets.
    d.SetZEnable(true);
    Quad(d, 10, 20, 30, 30, 0.4f);
    if (look.midFrame) look.midFrame(d, p);
    d.SetZEnable(false);
    if (look.throughTarget) {
        d.SetRenderTarget(&p.target);
        d.SetTexture(&p.tile);
        Quad(d, 0, 0, 32, 32);
        d.SetRenderTarget(nullptr);
    }
    const KeptDraws kept(look.keep ? &d : nullptr);
    d.SetTexture(look.throughTarget ? static_cast<const Texture*>(&p.target) : &p.tile);
    d.SetFilter(Filter::Point);
    d.SetTextureFactor(look.tileFactor);
    if (look.lastDraw) Quad(d, 5, 5, 24, 24);
    if (look.extraDraw) Quad(d, 60, 40, 20, 20);
    if (look.line) {
        const LineVertex l[2] = {{2.5f, 60.5f, 0, 0xFFFF0000}, {90.5f, 3.5f, 0, 0xFFFF0000}};
        d.DrawLineList(l, 2);
    }
}

struct Scene {
    const char* name;
    // The look of frame f, and what happens to the device and its pictures before it is drawn.
    std::function<void(int f, Look&)> look;
    std::function<void(int f, Device&, Pictures&)> before;
    int repeated;  // of frames 0-4, those presented again without drawing
};

const Scene kScenes[] = {
    {"nothing changes", nullptr, nullptr, 4},
    // Frames 1 and 4 repeat the frame before; 2 differs and 3 differs from 2.
    {"a picture moves in frame 2", [](int f, Look& l) { l.photoX = f == 2 ? 41 : 40; }, nullptr, 2},
    {"a colour changes in frame 2", [](int f, Look& l) { l.tileFactor = f == 2 ? 0x81FFFFFF : 0x80FFFFFF; }, nullptr, 2},
    {"the clear changes in frame 2", [](int f, Look& l) { l.clear = f == 2 ? 0xFF204061 : 0xFF204060; }, nullptr, 2},
    {"one draw more in frame 2", [](int f, Look& l) { l.extraDraw = f == 2; }, nullptr, 2},
    {"one draw fewer in frame 2", [](int f, Look& l) { l.lastDraw = f != 2; }, nullptr, 2},
    // A frame with calls the comparison does not cover is not repeated, nor is the next one.
    {"a line in frame 2", [](int f, Look& l) { l.line = f == 2; }, nullptr, 2},
    {"a draw before the clear in frame 2", [](int f, Look& l) { l.drawBeforeClear = f == 2; }, nullptr, 2},
    {"a draw before the clear after repeated frames", [](int f, Look& l) { l.drawBeforeClear = f == 3; }, nullptr, 2},
    {"a picture drawn into a texture in frame 2", [](int f, Look& l) { l.throughTarget = f == 2; }, nullptr, 2},
    {"kept draws in frame 2", [](int f, Look& l) { l.keep = f == 2; }, nullptr, 2},
    {"kept draws in every frame", [](int, Look& l) { l.keep = true; }, nullptr, 4},
    {"kept draws in every frame, a colour among them changes in frame 2",
     [](int f, Look& l) {
         l.keep = true;
         l.tileFactor = f == 2 ? 0x81FFFFFF : 0x80FFFFFF;
     },
     nullptr, 2},
    // From frame 2 on the frames are the same again.
    {"a picture's rows written before frame 2", nullptr,
     [](int f, Device&, Pictures& p) {
         if (f == 2) Fill(p.photo, 99);
     },
     3},
    {"a picture locked and written before frame 2", nullptr,
     [](int f, Device&, Pictures& p) {
         if (f != 2) return;
         const Locked l = p.tile.Lock();
         std::memset(l.bits, 0x5A, static_cast<size_t>(l.pitch) * 3);
         p.tile.Unlock();
     },
     3},
    {"the back buffer written before frame 2", nullptr,
     [](int f, Device& d, Pictures&) {
         if (f == 2) d.BackBuffer()->SetArgb(50, 30, 0xFFFFFFFF);
     },
     3},
    {"the back buffer read in the middle of frame 2 (checked there)",
     [](int f, Look& l) {
         if (f == 2)
             l.midFrame = [](Device& d, Pictures& p) {
                 // The calls held so far run: their pixels are there to read.
                 p.seen = std::as_const(*d.BackBuffer()).Bytes();
             };
     },
     nullptr, 3},
    // The draw after the write samples the new rows; those held before it the old ones.
    {"a picture written in the middle of every frame from 2 on",
     [](int f, Look& l) {
         if (f >= 2)
             l.midFrame = [](Device& d, Pictures& p) {
                 Fill(p.photo, 7);
                 Quad(d, 44, 30, 40, 30, 0.3f);
             };
     },
     nullptr, 1},
};

// Draws frames 0-4 of a scene on a device with repeats and on one without, and compares the
// back buffers after every frame.
void RunScene(const Scene& scene, int workers) {
    auto repeats = PixelDevice(kW, kH), plain = PixelDevice(kW, kH);
    plain->SetFrameRepeats(false);
    Pictures pr, pp;
    for (Device* d : {repeats.get(), plain.get()}) d->SetWorkerThreads(workers);
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Look look;
        if (scene.look) scene.look(f, look);
        // The plain device first: the frame published last is the repeating device's.
        for (auto [d, p] : {std::pair{plain.get(), &pp}, std::pair{repeats.get(), &pr}}) {
            if (scene.before) scene.before(f, *d, *p);
            d->BeginScene();
            DrawFrame(*d, *p, look);
            d->EndScene();
            d->Present();
        }
        const std::vector<uint8_t>& want = std::as_const(*plain->BackBuffer()).Bytes();
        EXPECT_EQ(std::as_const(*repeats->BackBuffer()).Bytes(), want);
        EXPECT_EQ(pr.seen, pp.seen) << "the picture read in the middle of the frame";
        Frame shown;
        ASSERT_TRUE(TakePublishedFrame(shown, 0));
        EXPECT_EQ(shown.px, want) << "the frame shown";
    }
    EXPECT_EQ(repeats->RepeatedFrames(), static_cast<uint64_t>(scene.repeated));
    EXPECT_EQ(repeats->DrawCount(), plain->DrawCount()) << "a repeated frame's draws are counted";
    EXPECT_EQ(repeats->PresentCount(), 5u);
}

TEST(GfxFrameRepeat, EveryFrameHasThePixelsOfDrawingEveryCall) {
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.name);
        RunScene(s, 0);
    }
}

TEST(GfxFrameRepeat, WithWorkerThreadsToo) {
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.name);
        RunScene(s, 2);
    }
}

// A picture freed while a held draw still samples it is drawn from first.
TEST(GfxFrameRepeat, APictureFreedInTheMiddleOfAHeldFrameIsDrawnFromFirst) {
    auto repeats = PixelDevice(kW, kH), plain = PixelDevice(kW, kH);
    plain->SetFrameRepeats(false);
    for (Device* d : {plain.get(), repeats.get()}) {
        auto t = std::make_unique<Texture>(8, 8, Fmt::R5G6B5);
        Fill(*t, 5);
        for (int f = 0; f < 2; ++f) {
            d->Clear(0xFF000000, 1.0f);
            d->SetTexture(t.get());
            Quad(*d, 10, 10, 40, 40);
            if (f == 1) {
                d->SetTexture(nullptr);
                t.reset();
                Quad(*d, 60, 10, 20, 20);
            }
            d->Present();
        }
    }
    EXPECT_EQ(std::as_const(*repeats->BackBuffer()).Bytes(), std::as_const(*plain->BackBuffer()).Bytes());
}

// Turned off in the middle of a held frame, the held calls run.
TEST(GfxFrameRepeat, TurningRepeatsOffRunsTheHeldCalls) {
    auto repeats = PixelDevice(kW, kH), plain = PixelDevice(kW, kH);
    plain->SetFrameRepeats(false);
    Pictures pr, pp;
    for (auto [d, p] : {std::pair{plain.get(), &pp}, std::pair{repeats.get(), &pr}}) {
        DrawFrame(*d, *p, Look{});
        d->Present();
        DrawFrame(*d, *p, Look{});
        d->SetFrameRepeats(false);
        d->Present();
    }
    EXPECT_EQ(std::as_const(*repeats->BackBuffer()).Bytes(), std::as_const(*plain->BackBuffer()).Bytes());
}

}  // namespace
