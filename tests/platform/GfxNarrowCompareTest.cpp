// A frame that differs from the one before only in some draws, drawn again only in the rows those
// draws reach (the rest of the back buffer kept from the frame before), and its compare with the
// picture published before taken only in those rows: on a table of scenes (draws moved,
// recoloured, redrawn from a changed picture, through the depth test; clears, draws added, the
// back buffer written outside the draws, another device presenting between; with and without
// workers) every published frame
// and back buffer hold the pixels of a device that draws every call, and the rows said to have
// changed are those that differ, as the whole compare finds them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxPublished.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

constexpr int kNarrowW = 96, kNarrowH = 80;

void NarrowFill(Texture& t, uint32_t seed) {
    for (int y = 0; y < t.H(); ++y)
        for (int x = 0; x < t.W(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::memcpy(t.Row(y) + static_cast<size_t>(x) * t.Bpp(), &seed, static_cast<size_t>(t.Bpp()));
        }
}

struct NarrowPictures {
    Texture photo{16, 12, Fmt::A8R8G8B8};
    Texture tile{8, 8, Fmt::A4R4G4B4};
    NarrowPictures() {
        NarrowFill(photo, 11);
        NarrowFill(tile, 23);
    }
};

struct NarrowLook {
    uint32_t clear = 0xFF204060;
    float photoX = 40, photoY = 4;
    float depthY = 20;  // the depth-writing quad that the tile's depth test meets
    uint32_t tileFactor = 0x80FFFFFF;
    bool extraDraw = false;
    bool keep = false;
    std::function<void(Device&, NarrowPictures&)> midFrame;  // after the depth-writing quad
};

void NarrowQuad(Device& d, float x, float y, float w, float h, float z = 0.5f) {
    const float c[8] = {x + w * 0.5f, y + h * 0.5f, w, h, 0.5f, 0.5f, 1, 1};
    d.SetVertexShaderConstantF(0, c, 2);
    const float q[12] = {-0.5f, -0.5f, z, 0.5f, -0.5f, z, 0.5f, 0.5f, z, -0.5f, 0.5f, z};
    d.DrawSpriteFan(q, 4);
}

void NarrowFrame(Device& d, NarrowPictures& p, const NarrowLook& look) {
    d.SetZFunc(ZFunc::LessEqual);
    d.Clear(look.clear, 1.0f);
    d.SetTexture(&p.photo);
    d.SetFilter(Filter::Linear);
    d.SetTextureFactor(0xFFFFFFFF);
    NarrowQuad(d, look.photoX, look.photoY, 50, 37.5f);
    d.SetZEnable(true);
    NarrowQuad(d, 10, look.depthY, 30, 30, 0.4f);
    if (look.midFrame) look.midFrame(d, p);
    const KeptDraws kept(look.keep ? &d : nullptr);
    // Drawn only where the quad before left no nearer depth.
    d.SetTexture(&p.tile);
    d.SetFilter(Filter::Point);
    d.SetTextureFactor(look.tileFactor);
    NarrowQuad(d, 0, 0, 96, 80, 0.5f);
    d.SetZEnable(false);
    NarrowQuad(d, 5, 60, 24, 13.25f);
    if (look.extraDraw) NarrowQuad(d, 60, 40, 20, 20);
}

struct NarrowScene {
    const char* name;
    std::function<void(int f, NarrowLook&)> look;
    std::function<void(int f, Device&, NarrowPictures&)> before;
    int narrowed;  // of frames 0-5, those compared in the rows of their changed draws only
    int rowRedrawn;  // those drawn in those rows only, the others kept from the frame before
    bool otherDevice = false;  // another device presents after frame 2
};

const NarrowScene kNarrowScenes[] = {
    {"nothing changes", nullptr, nullptr, 0, 0},
    {"a picture moves across in frame 2", [](int f, NarrowLook& l) { l.photoX = f == 2 ? 41 : 40; }, nullptr, 2, 2},
    {"a picture moves down, a row a frame and by part of a row",
     [](int f, NarrowLook& l) { l.photoY = 4 + static_cast<float>(f) * 1.5f; }, nullptr, 5, 5},
    {"the depth-writing quad moves: the depth test meets it elsewhere",
     [](int f, NarrowLook& l) { l.depthY = f == 3 ? 31.5f : 20; }, nullptr, 2, 2},
    {"a colour changes in frame 2", [](int f, NarrowLook& l) { l.tileFactor = f == 2 ? 0x81FFFFFF : 0x80FFFFFF; },
     nullptr, 2, 2},
    {"kept draws, a picture moving in every frame",
     [](int f, NarrowLook& l) {
         l.keep = true;
         l.photoY = 4 + static_cast<float>(f);
     },
     nullptr, 5, 5},
    {"the clear changes in frame 2", [](int f, NarrowLook& l) { l.clear = f == 2 ? 0xFF204061 : 0xFF204060; }, nullptr,
     0, 0},
    {"one draw more in frame 2", [](int f, NarrowLook& l) { l.extraDraw = f == 2; }, nullptr, 0, 0},
    {"a picture's texels written before frame 2", nullptr,
     [](int f, Device&, NarrowPictures& p) {
         if (f == 2) NarrowFill(p.photo, 99);
     },
     1, 1},
    {"a picture written in the middle of every frame from 2 on",
     [](int f, NarrowLook& l) {
         if (f >= 2) l.midFrame = [](Device&, NarrowPictures& p) { NarrowFill(p.tile, 7); };
     },
     nullptr, 4, 4},
    // Written after the frame before was presented: the clear covers it.
    {"the back buffer written before frame 2", nullptr,
     [](int f, Device& d, NarrowPictures&) {
         if (f == 2) d.BackBuffer()->SetArgb(50, 70, 0xFFFFFFFF);
     },
     1, 0},
    // Written among the draws: neither that frame nor the next is narrowed.
    {"the back buffer written in the middle of frame 2, a picture moving in every frame",
     [](int f, NarrowLook& l) {
         l.photoY = 4 + static_cast<float>(f);
         if (f == 2) l.midFrame = [](Device& d, NarrowPictures&) { d.BackBuffer()->SetArgb(50, 70, 0xFFFFFFFF); };
     },
     nullptr, 3, 3},
    {"the back buffer locked in the middle of frame 3",
     [](int f, NarrowLook& l) {
         l.photoY = 4 + static_cast<float>(f);
         if (f == 3)
             l.midFrame = [](Device& d, NarrowPictures&) {
                 const Locked k = d.BackBuffer()->Lock();
                 std::memset(k.bits + static_cast<size_t>(k.pitch) * 75, 0x33, 16);
                 d.BackBuffer()->Unlock();
             };
     },
     nullptr, 3, 3},
    {"another device presents after frame 2, a picture moving in every frame",
     [](int f, NarrowLook& l) { l.photoY = 4 + static_cast<float>(f); }, nullptr, 4, 5, true},
};

// The first and last differing row of two pictures, as [top, bottom).
void NarrowRowsDiffer(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t pitch, int& top, int& bottom) {
    const int h = static_cast<int>(a.size() / pitch);
    top = h;
    bottom = 0;
    for (int y = 0; y < h; ++y)
        if (std::memcmp(a.data() + y * pitch, b.data() + y * pitch, pitch) != 0) {
            top = std::min(top, y);
            bottom = y + 1;
        }
    if (top > bottom) top = bottom = 0;
}

void RunNarrowScene(const NarrowScene& scene, int workers) {
    auto narrow = PixelDevice(kNarrowW, kNarrowH), plain = PixelDevice(kNarrowW, kNarrowH);
    auto other = PixelDevice(kNarrowH, kNarrowW);
    plain->SetFrameRepeats(false);
    NarrowPictures pn, pp;
    for (Device* d : {narrow.get(), plain.get()}) d->SetWorkerThreads(workers);
    std::shared_ptr<const std::vector<uint8_t>> last;
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        NarrowLook look;
        if (scene.look) scene.look(f, look);
        // The plain device is not presented: the frame published before is the narrowing one's.
        for (auto [d, p] : {std::pair{plain.get(), &pp}, std::pair{narrow.get(), &pn}}) {
            if (scene.before) scene.before(f, *d, *p);
            d->BeginScene();
            NarrowFrame(*d, *p, look);
            d->EndScene();
        }
        last = PublishedBytes();
        narrow->Present();
        const std::vector<uint8_t>& want = std::as_const(*plain->BackBuffer()).Bytes();
        EXPECT_EQ(std::as_const(*narrow->BackBuffer()).Bytes(), want) << "the back buffer";
        Frame shown;
        ASSERT_TRUE(TakePublishedFrame(shown, 0));
        EXPECT_EQ(shown.px, want) << "the frame shown";
        const auto bytes = PublishedBytes();
        int top = 0, bottom = 0;
        // After the other device's frame the change is known against nothing.
        const bool afterOther = scene.otherDevice && f == 3;
        if (f > 0 && !afterOther && bytes != last) {
            ASSERT_TRUE(PublishedRowsChanged(bytes.get(), last.get(), top, bottom));
            int wantTop = 0, wantBottom = 0;
            NarrowRowsDiffer(*bytes, *last, static_cast<size_t>(shown.pitch), wantTop, wantBottom);
            EXPECT_EQ(top, wantTop);
            EXPECT_EQ(bottom, wantBottom);
        }
        if (scene.otherDevice && f == 2) {
            other->Clear(0xFF808080, 1.0f);
            other->Present();
        }
    }
    EXPECT_EQ(narrow->NarrowedCompares(), static_cast<uint64_t>(scene.narrowed));
    EXPECT_EQ(narrow->RowRedrawnFrames(), static_cast<uint64_t>(scene.rowRedrawn));
}

TEST(GfxNarrowCompare, EachFrameHasThePixelsOfDrawingEveryCallAndTheChangedRowsOfTheWholeCompare) {
    for (const NarrowScene& s : kNarrowScenes) {
        SCOPED_TRACE(s.name);
        RunNarrowScene(s, 0);
    }
}

TEST(GfxNarrowCompare, WithWorkerThreadsToo) {
    for (const NarrowScene& s : kNarrowScenes) {
        SCOPED_TRACE(s.name);
        RunNarrowScene(s, 2);
    }
}

}  // namespace
