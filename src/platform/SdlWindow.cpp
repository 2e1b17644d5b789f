#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/FrameHandoff.h"
#include "platform/GfxPublished.h"
#include "platform/HeadlessHooks.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"

namespace plat::win {
namespace {

struct Hook {
    SdlEventHook fn;
    void* user;
};
std::mutex g_hookMutex;
std::vector<Hook>& Hooks() {
    static std::vector<Hook>* h = new std::vector<Hook>;
    return *h;
}

uint32_t g_wakeEvent = static_cast<uint32_t>(-1);

// An OpenGL renderer whose context is drawn by the processor (Mesa's llvmpipe and softpipe,
// the plain software rasteriser).
bool SoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// 16-bit pixels -> 0x00RRGGBB, each channel's bits repeated into the low bits so that full
// intensity stays full, as a display adapter widens them. Computed a row at a time: a table of
// every 16-bit value is 256 KB, and looking pixels up in it missed the cache more than the
// arithmetic costs.
inline uint32_t Widen5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t Widen6(uint32_t v) { return (v << 2) | (v >> 4); }
void WidenRow565(const uint8_t* in, int n, uint32_t* out) {
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[2 * x] | static_cast<uint32_t>(in[2 * x + 1]) << 8;
        out[x] = Widen5(p >> 11) << 16 | Widen6((p >> 5) & 0x3F) << 8 | Widen5(p & 0x1F);
    }
}
void WidenRow555(const uint8_t* in, int n, uint32_t* out) {
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[2 * x] | static_cast<uint32_t>(in[2 * x + 1]) << 8;
        out[x] = Widen5((p >> 10) & 0x1F) << 16 | Widen5((p >> 5) & 0x1F) << 8 | Widen5(p & 0x1F);
    }
}
// Which of `from` places each of `to` places shows in SDL's nearest stretch, asked of SDL itself:
// a line of `from` pixels, each holding its index, stretched to `to` pixels (a column when
// vertical). Its stretch takes rows and columns apart, so a line gives either.
bool NearestIndices(int from, int to, bool vertical, std::vector<int>& out) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, vertical ? 1 : from, vertical ? from : 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, vertical ? 1 : to, vertical ? to : 1, 32, SDL_PIXELFORMAT_RGB888);
    bool ok = src && dst && from < (1 << 24) && SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE) == 0;
    if (ok) {
        for (int i = 0; i < from; ++i)
            *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + (vertical ? static_cast<size_t>(i) * src->pitch : i * 4u)) =
                static_cast<uint32_t>(i);
        ok = SDL_BlitScaled(src, nullptr, dst, nullptr) == 0;
    }
    if (ok) {
        out.resize(static_cast<size_t>(to));
        for (int i = 0; i < to && ok; ++i) {
            const uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(dst->pixels) +
                                                                (vertical ? static_cast<size_t>(i) * dst->pitch : i * 4u)) &
                               0xFFFFFFu;
            // Each place shows one of the line's, in order.
            ok = static_cast<int>(v) < from && (i == 0 || static_cast<int>(v) >= out[i - 1]);
            out[i] = static_cast<int>(v);
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return ok;
}

// Set and cleared by the main thread; read by boxes shown from any thread, as their owner.
std::atomic<SDL_Window*> g_mainWindow{nullptr};

class SdlBackend final : public Backend {
public:
    SdlBackend() {
        // Lets a windowed run of the client (a test under its own X server) end by itself.
        if (const char* n = std::getenv("VD_CLOSE_AFTER_FRAMES")) m_closeAfter = std::strtoull(n, nullptr, 10);
        // The same input script and dumps as a headless run, so that a test can take a
        // windowed client through its screens too.
        m_hooks.LoadFromEnvironment();
    }
    ~SdlBackend() override {
        CloseWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool IsHeadless() const override { return false; }

    bool OpenWindow(const std::string& title, int x, int y, int w, int h) override {
        CloseWindow();
        m_window = SDL_CreateWindow(title.c_str(), x, y, std::max(w, 1), std::max(h, 1), SDL_WINDOW_HIDDEN);
        if (!m_window) return false;
        g_mainWindow = m_window;
        CreateRenderer();
        m_clientW = w;
        m_clientH = h;
        SDL_StartTextInput();
        return true;
    }
    void CloseWindow() override {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
        if (g_mainWindow == m_window) g_mainWindow = nullptr;
        m_texture = nullptr;
        m_renderer = nullptr;
        m_window = nullptr;
    }
    void SetTitle(const std::string& title) override {
        if (m_window) SDL_SetWindowTitle(m_window, title.c_str());
    }
    void SetGeometry(int x, int y, int w, int h) override {
        if (!m_window) return;
        const bool resized = w != m_clientW || h != m_clientH;
        m_clientW = w;
        m_clientH = h;
        SDL_SetWindowSize(m_window, std::max(w, 1), std::max(h, 1));
        SDL_SetWindowPosition(m_window, x, y);
        // The renderer's drawing buffers keep the size they were made with (the shown frame
        // came out shifted and cut); new ones take the window's new size.
        if (resized) CreateRenderer();
    }
    void ShowWindow(bool visible) override {
        if (!m_window) return;
        if (visible) SDL_ShowWindow(m_window);
        else SDL_HideWindow(m_window);
    }
    void PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }
    void WaitEvents(uint32_t ms) override {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) Handle(e);
    }
    void Wake() override {
        if (g_wakeEvent == static_cast<uint32_t>(-1)) return;
        SDL_Event e{};
        e.type = g_wakeEvent;
        SDL_PushEvent(&e);
    }
    void ShowFrame() override {
        if (!m_renderer) return;
        uint64_t serial = LatestFrameSerial();
        if (serial == 0 || serial == m_shownSerial) return;
        m_shownSerial = serial;
        const SharedFrame f = LatestSharedFrame();
        if (!f.pixels) return;
        CountShown(serial);
        // A quiet screen publishes the same picture frame after frame; the window already shows
        // it, so it is neither widened nor handed to the renderer again. An expose or a new
        // renderer shows it afresh.
        if (m_texture && !m_mustShow && SamePicture(f)) return;
        // Always an XRGB texture: a window shows no alpha, and 16-bit frames are widened here
        // the same way whatever renderer SDL picked (its OpenGL path rounded some levels down).
        // The software renderer draws into the window's own image, which keeps what it showed.
        // There the picture is stretched to the output here, as the renderer would stretch it,
        // so that a change writes only the output rows that show the changed rows of the frame
        // (a full-screen window took a stretch of its whole image for every changed frame).
        int outW = 0, outH = 0;
        const bool outKnown = SDL_GetRendererOutputSize(m_renderer, &outW, &outH) == 0 && outW > 0 && outH > 0;
        const bool oneToOne = outW == f.width && outH == f.height;
        const bool here = m_keepsImage && outKnown && (oneToOne || StretchesHere(f, outW, outH));
        const bool scaled = here && !oneToOne;
        const int texW = here ? outW : f.width, texH = here ? outH : f.height;
        bool whole = m_mustShow || !SameShape(f);
        if (!m_texture || texW != m_texW || texH != m_texH) {
            if (m_texture) SDL_DestroyTexture(m_texture);
            m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, texW, texH);
            m_texW = texW;
            m_texH = texH;
            whole = true;
        }
        if (!m_texture) return;
        // Only the band of rows that differ from the picture shown goes into the texture: an
        // animation in one part of a quiet screen leaves the rest as it was.
        int top = 0, bottom = f.height;
        // The display device says which rows it changed since the frame it published before,
        // where that is the one shown; other frames are compared here.
        if (!whole && !plat::gfx::PublishedRowsChanged(f.pixels.get(), m_lastShown.pixels.get(), top, bottom))
            ChangedRows(f, top, bottom);
        top = std::clamp(top, 0, f.height);
        bottom = std::clamp(bottom, top, f.height);
        int outTop = top, outBottom = bottom;
        if (scaled) {
            // The output rows that show frame rows of the band (none, where a shrink skips them).
            outTop = static_cast<int>(std::lower_bound(m_rowOf.begin(), m_rowOf.end(), top) - m_rowOf.begin());
            outBottom = static_cast<int>(std::lower_bound(m_rowOf.begin(), m_rowOf.end(), bottom) - m_rowOf.begin());
        }
        if (outTop == outBottom) {
            // The same picture in other bytes, or rows the output does not show: the window shows
            // it already.
            m_lastShown = f;
            return;
        }
        {
            const SDL_Rect band{0, outTop, texW, outBottom - outTop};
            void* bits = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(m_texture, &band, &bits, &pitch) != 0) return;
            // The published bytes are shared, not copied: they go straight into the texture.
            const uint32_t* before = nullptr;
            for (int y = outTop; y < outBottom; ++y) {
                uint32_t* out =
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<size_t>(y - outTop) * pitch);
                const int row = scaled ? m_rowOf[y] : y;
                if (before && m_rowOf[y - 1] == row) std::memcpy(out, before, static_cast<size_t>(texW) * 4);
                else if (scaled && texW != f.width) WidenScaledRow(f, row, out);
                else WidenRow(f, row, out);
                if (scaled) before = out;
            }
            SDL_UnlockTexture(m_texture);
        }
        if (here) {
            // A copy of the texture's own size: the rows outside the band stay as shown.
            const SDL_Rect band{0, outTop, texW, outBottom - outTop};
            SDL_RenderCopy(m_renderer, m_texture, &band, &band);
        } else {
            // The copy covers the whole output and replaces what it held (an XRGB texture is
            // not blended): the software renderer, which writes the window's image on the
            // processor, does not clear it first.
            if (!m_keepsImage) SDL_RenderClear(m_renderer);
            SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        }
        SDL_RenderPresent(m_renderer);
        m_lastShown = f;
        m_mustShow = false;
    }
    Point DesktopSize() const override {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) == 0) return {m.w, m.h};
        return {1920, 1080};
    }

private:
    void CountShown(uint64_t serial) {
        if (serial == m_countedSerial) return;  // a frame shown again after an expose counts once
        m_countedSerial = serial;
        ++m_framesShown;
        if (m_hooks.Active()) m_hooks.OnFrameShown(m_framesShown);
        if (m_closeAfter && m_framesShown == m_closeAfter) InjectClose();
    }
    // The device publishes a picture equal to the one before with the same bytes. Held here,
    // those bytes cannot go back to the device's pool to be written with another picture.
    bool SamePicture(const SharedFrame& f) const {
        const SharedFrame& l = m_lastShown;
        return l.pixels == f.pixels && f.width == l.width && f.height == l.height && f.format == l.format &&
               f.pitch == l.pitch;
    }
    bool SameShape(const SharedFrame& f) const {
        const SharedFrame& l = m_lastShown;
        return l.pixels && f.width == l.width && f.height == l.height && f.format == l.format && f.pitch == l.pitch;
    }
    // Narrows [top, bottom) to the rows of f that differ from the picture shown.
    void ChangedRows(const SharedFrame& f, int& top, int& bottom) const {
        const size_t bytes = static_cast<size_t>(f.width) * BytesPerPixel(f.format);
        while (top < bottom && std::memcmp(f.Row(top), m_lastShown.Row(top), bytes) == 0) ++top;
        while (bottom > top && std::memcmp(f.Row(bottom - 1), m_lastShown.Row(bottom - 1), bytes) == 0) --bottom;
    }
    static size_t BytesPerPixel(PixelFormat format) {
        return format == PixelFormat::R5G6B5 || format == PixelFormat::X1R5G5B5 ? 2 : 4;
    }
    static void WidenRow(const SharedFrame& f, int y, uint32_t* out) {
        if (f.format == PixelFormat::R5G6B5) WidenRow565(f.Row(y), f.width, out);
        else if (f.format == PixelFormat::X1R5G5B5) WidenRow555(f.Row(y), f.width, out);
        else std::memcpy(out, f.Row(y), static_cast<size_t>(f.width) * 4);
    }
    // Frame row y widened and taken column by column as the output's columns take them.
    void WidenScaledRow(const SharedFrame& f, int y, uint32_t* out) {
        const int n = static_cast<int>(m_columnOf.size());
        if (f.format == PixelFormat::A8R8G8B8) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(f.Row(y));
            for (int x = 0; x < n; ++x) out[x] = in[m_columnOf[x]];
            return;
        }
        m_widened.resize(static_cast<size_t>(f.width));
        WidenRow(f, y, m_widened.data());
        const uint32_t* in = m_widened.data();
        for (int x = 0; x < n; ++x) out[x] = in[m_columnOf[x]];
    }
    // Whether the picture is stretched here to an output of outW x outH: the renderer stretches
    // it as SDL's own nearest stretch between surfaces of the same format (the window's image
    // XRGB like the texture, the texture sampled at its nearest texel), which is asked once for
    // each size which frame row and column each output row and column shows.
    bool StretchesHere(const SharedFrame& f, int outW, int outH) {
        if (!m_nearest) return false;
        if (outW == m_stretchOutW && outH == m_stretchOutH && f.width == m_stretchW && f.height == m_stretchH)
            return m_stretchHere;
        m_stretchOutW = outW;
        m_stretchOutH = outH;
        m_stretchW = f.width;
        m_stretchH = f.height;
        const SDL_Surface* image = SDL_GetWindowSurface(m_window);
        m_stretchHere = image && image->format->format == SDL_PIXELFORMAT_RGB888 &&
                        NearestIndices(f.width, outW, false, m_columnOf) && NearestIndices(f.height, outH, true, m_rowOf);
        return m_stretchHere;
    }
    void CreateRenderer() {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        m_texture = nullptr;
        m_shownSerial = 0;
        m_mustShow = true;
        // Shown frames keep to the display's refresh where the renderer can; the device's own
        // refresh pacing covers the renderers that cannot.
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, 0);
        // OpenGL drawn by the processor (a machine or X server without a graphics driver)
        // spent several times what the whole frame cost to show one texture; the software
        // renderer copies it into the window's image. A renderer named in the environment
        // stays.
        if (m_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SoftwareOpenGl(m_renderer)) {
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
        if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info;
        m_keepsImage = m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name &&
                       std::strcmp(info.name, "software") == 0;
        // Textures take the scale mode the environment asks for when they are made.
        m_nearest = false;
        if (m_keepsImage)
            if (SDL_Texture* probe = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 1, 1)) {
                SDL_ScaleMode mode = SDL_ScaleModeLinear;
                m_nearest = SDL_GetTextureScaleMode(probe, &mode) == 0 && mode == SDL_ScaleModeNearest;
                SDL_DestroyTexture(probe);
            }
        m_stretchOutW = m_stretchOutH = m_stretchW = m_stretchH = -1;
    }
    void Handle(const SDL_Event& e) {
        {
            std::vector<Hook> hooks;
            {
                std::lock_guard<std::mutex> lock(g_hookMutex);
                hooks = Hooks();
            }
            for (const Hook& h : hooks) h.fn(e, h.user);
        }
        switch (e.type) {
        case SDL_QUIT:
            InjectClose();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: InjectClose(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: InjectFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: InjectFocus(false); break;
            case SDL_WINDOWEVENT_MOVED: InjectMove(e.window.data1, e.window.data2); break;
            case SDL_WINDOWEVENT_EXPOSED:
            // A new size gives the software renderer a new window image, which holds nothing
            // of the rows drawn before.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                m_shownSerial = 0;
                m_mustShow = true;
                break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode k = KeyCodeOfSdlScancode(e.key.keysym.scancode);
            if (k.vk) InjectKey(k.vk, k.scan, k.extended, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT: ime::OnTextInput(e.text.text); break;
        case SDL_TEXTEDITING: ime::OnTextEditing(e.edit.text, e.edit.start, e.edit.length); break;
        case SDL_TEXTEDITING_EXT:
            // The long form's text belongs to the event and is freed here.
            ime::OnTextEditing(e.editExt.text ? e.editExt.text : "", e.editExt.start, e.editExt.length);
            SDL_free(e.editExt.text);
            break;
        case SDL_MOUSEMOTION: InjectMouseMove(ScaleX(e.motion.x), ScaleY(e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Button b = e.button.button == SDL_BUTTON_LEFT    ? Button::Left
                       : e.button.button == SDL_BUTTON_RIGHT ? Button::Right
                                                             : Button::Middle;
            // Double clicks are decided by our own rules, from single presses.
            InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, ScaleX(e.button.x), ScaleY(e.button.y));
            break;
        }
        case SDL_MOUSEWHEEL: {
            int n = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) n = -n;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            if (n != 0) InjectWheel(n, ScaleX(mx), ScaleY(my));
            break;
        }
        default: break;
        }
    }
    int ScaleX(int x) const { return x; }
    int ScaleY(int y) const { return y; }

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_texW = 0, m_texH = 0;
    int m_clientW = 0, m_clientH = 0;
    uint64_t m_shownSerial = 0;
    SharedFrame m_lastShown;  // what the window shows; its bytes stay shared, never written
    bool m_mustShow = true;
    bool m_keepsImage = false;  // the renderer draws into an image that keeps the last frame
    bool m_nearest = false;     // its textures are sampled at the nearest texel
    // The stretch worked out here for a frame of m_stretchW x m_stretchH on an output of
    // m_stretchOutW x m_stretchOutH: the frame row of each output row, the frame column of each
    // output column.
    int m_stretchOutW = -1, m_stretchOutH = -1, m_stretchW = -1, m_stretchH = -1;
    bool m_stretchHere = false;
    std::vector<int> m_rowOf, m_columnOf;
    std::vector<uint32_t> m_widened;
    uint64_t m_closeAfter = 0, m_framesShown = 0, m_countedSerial = 0;
    headless::TestHooks m_hooks;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() {
    // A software renderer draws into the window surface. Left to itself SDL backs that surface
    // with an OpenGL renderer of its own, kept with the window: recreating ours does not renew it,
    // and its drawing buffer keeps the window's old size, so after a resize the frame came out
    // shifted with black rows at the bottom. The plain X11 image (what a machine without OpenGL
    // gets) follows the window's size. Hardware renderers do not use the window surface; a value
    // set in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Compositions longer than 32 bytes arrive whole instead of cut.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
    static bool quitAtExit = false;
    if (!quitAtExit) {
        quitAtExit = true;
        std::atexit(SDL_Quit);  // lets SDL release what its drivers hold
    }
    if (g_wakeEvent == static_cast<uint32_t>(-1)) g_wakeEvent = SDL_RegisterEvents(1);
    return std::make_unique<SdlBackend>();
}

void* SdlMainWindow() { return g_mainWindow.load(); }

int SdlRefreshRate() {
    SDL_DisplayMode m;
    if (SDL_GetCurrentDisplayMode(0, &m) != 0) return 0;
    return m.refresh_rate;
}

std::string SdlLastError() {
    const char* e = SDL_GetError();
    return e ? e : "";
}

std::string SdlRendererName() {
    SDL_Window* main = g_mainWindow.load();
    SDL_Renderer* r = main ? SDL_GetRenderer(main) : nullptr;
    SDL_RendererInfo info;
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !info.name) return {};
    return info.name;
}

std::vector<DisplayMode> SdlDisplayModes() {
    std::vector<DisplayMode> out;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        out.push_back({m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate});
    }
    return out;
}

void AddSdlEventHook(SdlEventHook hook, void* user) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    Hooks().push_back({hook, user});
}

void RemoveSdlEventHook(SdlEventHook hook, void* user) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    auto& h = Hooks();
    h.erase(std::remove_if(h.begin(), h.end(), [&](const Hook& x) { return x.fn == hook && x.user == user; }), h.end());
}

KeyCode KeyCodeOfSdlScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        static const int scans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        return {'A' + (sc - SDL_SCANCODE_A), scans[sc - SDL_SCANCODE_A], false};
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return {'1' + (sc - SDL_SCANCODE_1), 0x02 + (sc - SDL_SCANCODE_1), false};
    if (sc == SDL_SCANCODE_0) return {'0', 0x0B, false};
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return {VK_F1 + (sc - SDL_SCANCODE_F1), 0x3B + (sc - SDL_SCANCODE_F1), false};
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
        static const int scans[9] = {0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        return {VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1), scans[sc - SDL_SCANCODE_KP_1], false};
    }
    switch (sc) {
    case SDL_SCANCODE_F11: return {VK_F1 + 10, 0x57, false};
    case SDL_SCANCODE_F12: return {VK_F12, 0x58, false};
    case SDL_SCANCODE_RETURN: return {VK_RETURN, 0x1C, false};
    case SDL_SCANCODE_KP_ENTER: return {VK_RETURN, 0x1C, true};
    case SDL_SCANCODE_ESCAPE: return {VK_ESCAPE, 0x01, false};
    case SDL_SCANCODE_BACKSPACE: return {VK_BACK, 0x0E, false};
    case SDL_SCANCODE_TAB: return {VK_TAB, 0x0F, false};
    case SDL_SCANCODE_SPACE: return {VK_SPACE, 0x39, false};
    case SDL_SCANCODE_MINUS: return {VK_OEM_MINUS, 0x0C, false};
    case SDL_SCANCODE_EQUALS: return {VK_OEM_PLUS, 0x0D, false};
    case SDL_SCANCODE_LEFTBRACKET: return {VK_OEM_4, 0x1A, false};
    case SDL_SCANCODE_RIGHTBRACKET: return {VK_OEM_6, 0x1B, false};
    case SDL_SCANCODE_BACKSLASH: return {VK_OEM_5, 0x2B, false};
    case SDL_SCANCODE_SEMICOLON: return {VK_OEM_1, 0x27, false};
    case SDL_SCANCODE_APOSTROPHE: return {VK_OEM_7, 0x28, false};
    case SDL_SCANCODE_GRAVE: return {VK_OEM_3, 0x29, false};
    case SDL_SCANCODE_COMMA: return {VK_OEM_COMMA, 0x33, false};
    case SDL_SCANCODE_PERIOD: return {VK_OEM_PERIOD, 0x34, false};
    case SDL_SCANCODE_SLASH: return {VK_OEM_2, 0x35, false};
    case SDL_SCANCODE_CAPSLOCK: return {VK_CAPITAL, 0x3A, false};
    case SDL_SCANCODE_PRINTSCREEN: return {VK_SNAPSHOT, 0x37, true};
    case SDL_SCANCODE_SCROLLLOCK: return {VK_SCROLL, 0x46, false};
    case SDL_SCANCODE_PAUSE: return {VK_PAUSE, 0x45, false};
    case SDL_SCANCODE_INSERT: return {VK_INSERT, 0x52, true};
    case SDL_SCANCODE_HOME: return {VK_HOME, 0x47, true};
    case SDL_SCANCODE_PAGEUP: return {VK_PRIOR, 0x49, true};
    case SDL_SCANCODE_DELETE: return {VK_DELETE, 0x53, true};
    case SDL_SCANCODE_END: return {VK_END, 0x4F, true};
    case SDL_SCANCODE_PAGEDOWN: return {VK_NEXT, 0x51, true};
    case SDL_SCANCODE_RIGHT: return {VK_RIGHT, 0x4D, true};
    case SDL_SCANCODE_LEFT: return {VK_LEFT, 0x4B, true};
    case SDL_SCANCODE_DOWN: return {VK_DOWN, 0x50, true};
    case SDL_SCANCODE_UP: return {VK_UP, 0x48, true};
    case SDL_SCANCODE_NUMLOCKCLEAR: return {VK_NUMLOCK, 0x45, true};
    case SDL_SCANCODE_KP_DIVIDE: return {VK_DIVIDE, 0x35, true};
    case SDL_SCANCODE_KP_MULTIPLY: return {VK_MULTIPLY, 0x37, false};
    case SDL_SCANCODE_KP_MINUS: return {VK_SUBTRACT, 0x4A, false};
    case SDL_SCANCODE_KP_PLUS: return {VK_ADD, 0x4E, false};
    case SDL_SCANCODE_KP_0: return {VK_NUMPAD0, 0x52, false};
    case SDL_SCANCODE_KP_PERIOD: return {VK_DECIMAL, 0x53, false};
    case SDL_SCANCODE_APPLICATION: return {VK_APPS, 0x5D, true};
    case SDL_SCANCODE_LCTRL: return {VK_CONTROL, 0x1D, false};
    case SDL_SCANCODE_RCTRL: return {VK_CONTROL, 0x1D, true};
    case SDL_SCANCODE_LSHIFT: return {VK_SHIFT, 0x2A, false};
    case SDL_SCANCODE_RSHIFT: return {VK_SHIFT, 0x36, false};
    case SDL_SCANCODE_LALT: return {VK_MENU, 0x38, false};
    case SDL_SCANCODE_RALT: return {VK_MENU, 0x38, true};
    case SDL_SCANCODE_LGUI: return {VK_LWIN, 0x5B, true};
    case SDL_SCANCODE_RGUI: return {VK_RWIN, 0x5C, true};
    default: return {};
    }
}

}  // namespace plat::win
