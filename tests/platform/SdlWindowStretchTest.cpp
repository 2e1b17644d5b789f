// The window's picture of a run of frames as the SDL backend shows it (the software renderer's
// image written only where the frame changed, the stretch to the output worked out by the
// backend) against what SDL's renderer shows of each whole frame copied over its whole output
// from a texture of the frame's size, on a table of frame and window sizes, pixel formats and
// patterns of changed rows; the frames published as given, or presented by a display device,
// which says itself which rows changed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/FrameHandoff.h"
#include "platform/GfxDevice.h"
#include "platform/GfxPublished.h"
#include "platform/GfxSurface.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"

namespace {

using plat::win::PixelFormat;

struct SdlWindowStretchDriver {
    bool had;
    std::string value;
    SdlWindowStretchDriver() : had(std::getenv("SDL_VIDEODRIVER") != nullptr), value(had ? std::getenv("SDL_VIDEODRIVER") : "") {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~SdlWindowStretchDriver() { had ? setenv("SDL_VIDEODRIVER", value.c_str(), 1) : unsetenv("SDL_VIDEODRIVER"); }
};

int SdlWindowStretchBytes(PixelFormat f) { return f == PixelFormat::A8R8G8B8 ? 4 : 2; }

// One frame pixel as XRGB, each channel's bits repeated into its low bits.
uint32_t SdlWindowStretchXrgb(const uint8_t* row, PixelFormat f, int x) {
    if (f == PixelFormat::A8R8G8B8)
        return (row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16) & 0xFFFFFFu;
    const uint32_t p = row[2 * x] | static_cast<uint32_t>(row[2 * x + 1]) << 8;
    auto five = [](uint32_t v) { return (v << 3) | (v >> 2); };
    if (f == PixelFormat::X1R5G5B5) return five((p >> 10) & 31) << 16 | five((p >> 5) & 31) << 8 | five(p & 31);
    return five(p >> 11) << 16 | ((((p >> 5) & 63) << 2) | (((p >> 5) & 63) >> 4)) << 8 | five(p & 31);
}

// What the renderer of a window of outW x outH shows of the whole frame copied over its output.
std::vector<uint32_t> SdlWindowStretchReference(SDL_Renderer* r, const std::vector<uint8_t>& px, size_t pitch, int w,
                                                int h, PixelFormat f, int outW, int outH) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    std::vector<uint32_t> out;
    void* bits = nullptr;
    int texPitch = 0;
    if (!tex || SDL_LockTexture(tex, nullptr, &bits, &texPitch) != 0) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * texPitch)[x] =
                SdlWindowStretchXrgb(px.data() + y * pitch, f, x);
    SDL_UnlockTexture(tex);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
    out.resize(static_cast<size_t>(outW) * outH);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, out.data(), outW * 4) != 0) out.clear();
    SDL_RenderPresent(r);
    SDL_DestroyTexture(tex);
    return out;
}

std::vector<uint32_t> SdlWindowStretchShown(int outW, int outH) {
    auto* window = static_cast<SDL_Window*>(plat::win::SdlMainWindow());
    SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr;
    std::vector<uint32_t> out(static_cast<size_t>(outW) * outH);
    if (!r || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, out.data(), outW * 4) != 0) out.clear();
    return out;
}

// Rows [first, last) of a frame written anew.
struct SdlWindowStretchRows {
    int first, last;
};

}  // namespace

TEST(SdlWindowStretch, TheWindowShowsWhatTheRenderersStretchOfEachWholeFrameShows) {
    SdlWindowStretchDriver driver;
    plat::win::ResetForTest();
    struct Size {
        int frameW, frameH, outW, outH;
    } sizes[] = {{1024, 768, 1280, 1024}, {1024, 768, 1024, 768}, {1024, 768, 800, 600}, {1024, 768, 1030, 797},
                 {640, 480, 1921, 1081},  {3, 2, 7, 5},           {7, 5, 3, 2},          {1024, 768, 1024, 1000}};
    std::mt19937 rng(1680);
    for (const Size& s : sizes)
        for (PixelFormat format : {PixelFormat::R5G6B5, PixelFormat::X1R5G5B5, PixelFormat::A8R8G8B8})
            for (bool device : {false, true}) {
            const int h = s.frameH, bpp = SdlWindowStretchBytes(format);
            // The frames after the first: the same picture in other bytes, the first and the
            // last row, a band in the middle, two rows far apart (one band of all between), every
            // row, one row, the last pixel of one row.
            const std::vector<std::vector<SdlWindowStretchRows>> changes = {
                {}, {{0, 1}}, {{h - 1, h}}, {{h / 3, h / 2 + 1}}, {{1 % h, 2 % h + 1}, {h - 2 > 0 ? h - 2 : 0, h - 1}},
                {{0, h}}, {{h / 2, h / 2 + 1}}, {}};
            auto backend = plat::win::MakeSdlBackend();
            if (!backend) GTEST_SKIP() << "no SDL video driver: " << plat::win::SdlLastError();
            ASSERT_TRUE(backend->OpenWindow("stretch", 0, 0, s.outW, s.outH));
            backend->ShowWindow(true);
            SDL_Window* ref = SDL_CreateWindow("reference", 0, 0, s.outW, s.outH, SDL_WINDOW_HIDDEN);
            ASSERT_NE(ref, nullptr) << SDL_GetError();
            SDL_Renderer* refR = SDL_CreateRenderer(ref, -1, SDL_RENDERER_SOFTWARE);
            ASSERT_NE(refR, nullptr) << SDL_GetError();
            int outW = 0, outH = 0;
            ASSERT_EQ(SDL_GetRendererOutputSize(refR, &outW, &outH), 0);
            ASSERT_EQ(outW, s.outW);
            ASSERT_EQ(outH, s.outH);
            const plat::gfx::Fmt fmt = format == PixelFormat::R5G6B5     ? plat::gfx::Fmt::R5G6B5
                                       : format == PixelFormat::X1R5G5B5 ? plat::gfx::Fmt::X1R5G5B5
                                                                         : plat::gfx::Fmt::A8R8G8B8;
            std::unique_ptr<plat::gfx::Device> dev =
                device ? std::make_unique<plat::gfx::Device>(s.frameW, h, true, fmt) : nullptr;
            const size_t pitch = dev ? static_cast<size_t>(dev->BackBuffer()->Pitch()) : static_cast<size_t>(s.frameW) * bpp;
            std::vector<uint8_t> px(pitch * h);
            for (uint8_t& b : px) b = static_cast<uint8_t>(rng());
            for (size_t step = 0; step < changes.size(); ++step) {
                if (step > 0)
                    for (const SdlWindowStretchRows& rows : changes[step])
                        for (size_t i = rows.first * pitch; i < rows.last * pitch; ++i) px[i] = static_cast<uint8_t>(rng());
                if (step + 1 == changes.size()) px[pitch * (h / 2) + static_cast<size_t>(s.frameW) * bpp - 1] ^= 0x5A;
                if (dev) {
                    // As the client's device presents: the presented bytes are shared with the window.
                    std::copy(px.begin(), px.end(), dev->BackBuffer()->Bytes().begin());
                    dev->Present();
                    plat::win::PublishFrame(plat::gfx::PublishedBytes(), s.frameW, h, static_cast<int>(pitch), format);
                } else {
                    plat::win::PublishFrame(std::make_shared<const std::vector<uint8_t>>(px), s.frameW, h,
                                            static_cast<int>(pitch), format);
                }
                backend->ShowFrame();
                const std::vector<uint32_t> shown = SdlWindowStretchShown(s.outW, s.outH);
                const std::vector<uint32_t> expected = SdlWindowStretchReference(refR, px, pitch, s.frameW, h, format, outW, outH);
                ASSERT_FALSE(expected.empty());
                ASSERT_EQ(shown.size(), expected.size());
                size_t differ = 0, first = 0;
                for (size_t i = 0; i < shown.size(); ++i)
                    if (((shown[i] ^ expected[i]) & 0xFFFFFFu) != 0 && differ++ == 0) first = i;  // the window shows no alpha
                EXPECT_EQ(differ, 0u) << s.frameW << "x" << h << " on " << s.outW << "x" << s.outH << ", format "
                                      << static_cast<int>(format) << (device ? ", from a device" : "") << ", frame " << step << ": first at (" << first % s.outW
                                      << ", " << first / s.outW << ")";
            }
            SDL_DestroyRenderer(refR);
            SDL_DestroyWindow(ref);
            backend.reset();
            }
    plat::win::ResetForTest();
}
