// What the window's software renderer shows of a frame copied over its whole output, with and
// without a clear before the copy, on a table of window and frame sizes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The output after `clear` (or not) and a copy of a w x h XRGB frame over all of it, the
// output having held another picture before.
std::vector<uint32_t> SdlWindowImageShown(SDL_Renderer* r, SDL_Texture* tex, int outW, int outH, bool clear) {
    SDL_SetRenderDrawColor(r, 200, 10, 90, 255);  // what the output held before
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (clear) SDL_RenderClear(r);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
    std::vector<uint32_t> px(static_cast<size_t>(outW) * outH);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, px.data(), outW * 4) != 0) px.clear();
    SDL_RenderPresent(r);
    return px;
}

}  // namespace

TEST(SdlWindowImage, ACopyOverTheWholeOutputShowsWithoutAClearWhatItShowsAfterOne) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = was ? was : "";
    struct Restore {
        bool had;
        std::string value;
        ~Restore() { had ? setenv("SDL_VIDEODRIVER", value.c_str(), 1) : unsetenv("SDL_VIDEODRIVER"); }
    } restore{was != nullptr, saved};
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver";
    struct Case {
        int outW, outH, frameW, frameH;
    } cases[] = {{1280, 1024, 1024, 768}, {1024, 768, 1024, 768}, {800, 600, 1024, 768}, {1030, 797, 1024, 768},
                 {1921, 1081, 640, 480}, {7, 5, 3, 2}};
    for (const Case& c : cases) {
        SDL_Window* w = SDL_CreateWindow("image", 0, 0, c.outW, c.outH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr) << SDL_GetError();
        SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(r, nullptr) << SDL_GetError();
        int outW = 0, outH = 0;
        ASSERT_EQ(SDL_GetRendererOutputSize(r, &outW, &outH), 0);
        SDL_Texture* tex =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, c.frameW, c.frameH);
        ASSERT_NE(tex, nullptr) << SDL_GetError();
        void* bits = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(tex, nullptr, &bits, &pitch), 0);
        for (int y = 0; y < c.frameH; ++y)
            for (int x = 0; x < c.frameW; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * pitch)[x] =
                    static_cast<uint32_t>((x * 7 + y * 13) & 255) << 16 | static_cast<uint32_t>(x & 255) << 8 |
                    static_cast<uint32_t>(y & 255);
        SDL_UnlockTexture(tex);
        const std::vector<uint32_t> cleared = SdlWindowImageShown(r, tex, outW, outH, true);
        const std::vector<uint32_t> copied = SdlWindowImageShown(r, tex, outW, outH, false);
        ASSERT_FALSE(cleared.empty()) << c.outW << "x" << c.outH;
        EXPECT_EQ(copied, cleared) << c.outW << "x" << c.outH << " from " << c.frameW << "x" << c.frameH;
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(w);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
