// The client's window on an X server shows exactly the frame the device presented.
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ClientWindow.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/SdlWindow.h"
#include "support/SpriteWriter.h"

namespace x11test {
namespace {

using plat::gfx::Fmt;

// 4 x 2 in A1R5G5B5: red, green, blue, key / white, black, yellow, cyan.
const std::vector<uint16_t> kSmall = {0xFC00, 0x83E0, 0x801F, 0x7C1F, 0xFFFF, 0x8000, 0xFFE0, 0x83FF};

// 64 x 64 opaque colours in 0xAARRGGBB that run through every level of each channel.
std::vector<uint32_t> Gradient() {
    std::vector<uint32_t> px;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x) px.push_back(0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | (255 - x * 2 - y));
    return px;
}

bool LoadSprite(const fixture::ImageRecord& image, jSprite* sprite) {
    fixture::FrameRecord frame;
    frame.hasImage = true;
    frame.image = image;
    MediaFile file(fixture::WriteSprite("x11", "frame", {frame}), u"x11.spr");
    return sprite->Read(file, true);
}

constexpr uint32_t kClearShown = 0xFFFFFFFF;  // stands for the format's clear colour in the table

struct Probe {
    int x, y;
    uint32_t shown;  // 0xRRGGBB the window shows
};

// Where the frame below puts its pixels (client coordinates).
const Probe kProbes[] = {
    {0, 0, kClearShown},         {1023, 767, kClearShown},    {100, 100, 0xFF0000},       {101, 100, 0x00FF00},
    {102, 100, 0x0000FF},        {103, 100, kClearShown},     {100, 101, 0xFFFFFF},       {101, 101, 0x000000},
    {102, 101, 0xFFFF00},        {103, 101, 0x00FFFF},        {104, 100, kClearShown},    {120, 100, kClearShown},
    {121, 100, 0x0000FF},        {123, 100, 0xFF0000},        {123, 101, 0xFFFFFF},       {140, 100, 0xFF0000},
    {141, 101, 0xFF0000},        {142, 100, 0x00FF00},        {147, 103, 0x00FFFF},       {148, 100, kClearShown},
    {300, 200, 0x0000FF},        {299, 200, kClearShown},     {300, 199, kClearShown},
};

struct FormatCase {
    const char* name;
    Fmt format;
    uint32_t clearShown;  // what the window shows for the clear colour 0x00204060
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

const FormatCase kFormats[] = {
    {"R5G6B5", Fmt::R5G6B5, 0x214163},
    {"X1R5G5B5", Fmt::X1R5G5B5, 0x214263},
    {"X8R8G8B8", Fmt::X8R8G8B8, 0x204060},
};

// The SDL renderer the window is shown through: SDL's own pick, or one forced through the
// variable SDL reads (the software renderer is what a machine without OpenGL falls back to).
struct RendererCase {
    const char* name;
    const char* driver;  // null: SDL picks
};
void PrintTo(const RendererCase& c, std::ostream* os) { *os << c.name; }

const RendererCase kRenderers[] = {
    {"SdlChoice", nullptr},
    {"Software", "software"},
};

// Sets SDL_RENDER_DRIVER for this process while it lives; the window surface is left to the
// backend's own setting.
class RendererChoice {
public:
    explicit RendererChoice(const char* driver) {
        Save("SDL_RENDER_DRIVER", &m_driver);
        Save("SDL_FRAMEBUFFER_ACCELERATION", &m_accel);
        if (driver) setenv("SDL_RENDER_DRIVER", driver, 1);
        else unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
    ~RendererChoice() {
        Restore("SDL_RENDER_DRIVER", m_driver);
        Restore("SDL_FRAMEBUFFER_ACCELERATION", m_accel);
    }
    RendererChoice(const RendererChoice&) = delete;
    RendererChoice& operator=(const RendererChoice&) = delete;

private:
    struct Saved {
        bool set = false;
        std::string value;
    };
    static void Save(const char* name, Saved* out) {
        const char* v = std::getenv(name);
        out->set = v != nullptr;
        out->value = v ? v : "";
    }
    static void Restore(const char* name, const Saved& s) {
        if (s.set) setenv(name, s.value.c_str(), 1);
        else unsetenv(name);
    }
    Saved m_driver, m_accel;
};

// A window shown through a chosen renderer; the choice holds until the window has closed.
class RendererWindowTest : public ClientWindowTest {
protected:
    void OpenThrough(const RendererCase& r, Fmt format) {
        m_choice = std::make_unique<RendererChoice>(r.driver);
        OpenWindow(format);
        if (HasFatalFailure() || !r.driver) return;
        ASSERT_EQ(plat::win::SdlRendererName(), r.driver) << "SDL did not take the " << r.driver << " renderer";
    }
    void TearDown() override {
        ClientWindowTest::TearDown();
        m_choice.reset();
    }

private:
    std::unique_ptr<RendererChoice> m_choice;
};

class WindowFrame : public RendererWindowTest,
                    public ::testing::WithParamInterface<std::tuple<FormatCase, RendererCase>> {
protected:
    void SetUp() override { OpenThrough(std::get<1>(GetParam()), std::get<0>(GetParam()).format); }
};

TEST_P(WindowFrame, ShowsThePresentedBackBuffer) {
    const FormatCase& c = std::get<0>(GetParam());
    jSprite small, gradient;
    ASSERT_TRUE(LoadSprite(fixture::Image16(1, 4, 2, kSmall), &small));
    ASSERT_TRUE(LoadSprite(fixture::Image32(64, 64, Gradient()), &gradient));

    // The game clears with a colour whose alpha is 0; a window shows no alpha.
    g_pD3DDevice->Clear(0x00204060, 1.0f);
    g_pD3DDevice->BeginScene();
    g_pD3DDevice->SetTextureFilter(1);
    small.Draw(0, 100, 100);
    small.DrawEx(0, 120, 100, -1, 1.0f, 0, 0xFFFFFFFF, 0, 0);  // mirrored
    small.DrawEx(0, 140, 100, 1, 2.0f, 0, 0xFFFFFFFF, 0, 0);   // twice the size
    gradient.Draw(0, 300, 200);
    gradient.DrawEx(0, 400, 300, 1, 4.0f, 0, 0xFFFFFFFF, 0, 0);
    gradient.DrawEx(0, 700, 300, 1, 1.0f, 0, 0x80FFFFFF, 0, 0);  // half alpha over the clear colour
    g_pD3DDevice->EndScene();

    const Screenshot want = BackBufferShown();
    const Screenshot got = PresentAndGrab(want);
    ASSERT_EQ(got.width, kW);
    ASSERT_EQ(got.height, kH);
    for (const Probe& p : kProbes) {
        const uint32_t shown = p.shown == kClearShown ? c.clearShown : p.shown;
        EXPECT_EQ(got.At(p.x, p.y), shown) << std::hex << "window at (" << std::dec << p.x << ", " << p.y << ")";
        EXPECT_EQ(want.At(p.x, p.y), shown) << std::hex << "back buffer at (" << std::dec << p.x << ", " << p.y << ")";
    }
    EXPECT_EQ(FirstDifference(got, want), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, WindowFrame,
                         ::testing::Combine(::testing::ValuesIn(kFormats), ::testing::ValuesIn(kRenderers)),
                         [](const ::testing::TestParamInfo<std::tuple<FormatCase, RendererCase>>& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

class NewFrame : public RendererWindowTest, public ::testing::WithParamInterface<RendererCase> {
protected:
    void SetUp() override { OpenThrough(GetParam(), Fmt::R5G6B5); }
};

TEST_P(NewFrame, ReplacesTheShownOne) {
    g_pD3DDevice->Clear(0xFFFF0000, 1.0f);
    Screenshot red = PresentAndGrab(BackBufferShown());
    EXPECT_EQ(red.At(512, 384), 0xFF0000u);
    g_pD3DDevice->Clear(0xFF0000FF, 1.0f);
    Screenshot blue = PresentAndGrab(BackBufferShown());
    EXPECT_EQ(blue.At(512, 384), 0x0000FFu);
    EXPECT_EQ(FirstDifference(blue, BackBufferShown()), "");
}

// A frame that changes a few rows only: the window shows those rows anew and the rest as they
// were, the first and the last row of the frame included.
TEST_P(NewFrame, ShowsTheChangedRowsOverTheRest) {
    g_pD3DDevice->Clear(0xFF0000FF, 1.0f);
    EXPECT_EQ(FirstDifference(PresentAndGrab(BackBufferShown()), BackBufferShown()), "");
    plat::gfx::Surface& back = *g_pD3DDevice->GetDevice()->BackBuffer();
    const struct {
        int top, rows;
        uint16_t rgb565;
    } bands[] = {{300, 10, 0xFFE0}, {0, 1, 0xF800}, {767, 1, 0x07E0}, {0, 768, 0x001F}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.top);
        for (int y = band.top; y < band.top + band.rows; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(back.RowAsIs(y));
            for (int x = 200; x < 700; ++x) row[x] = band.rgb565;
        }
        const Screenshot want = BackBufferShown();
        EXPECT_EQ(FirstDifference(PresentAndGrab(want), want), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, NewFrame, ::testing::ValuesIn(kRenderers),
                         [](const ::testing::TestParamInfo<RendererCase>& i) { return std::string(i.param.name); });

TEST(Xvfb, MissingServerFailsWithAReason) {
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent-vd-path", 1);
    Xvfb server;
    std::string why;
    const bool started = server.Start(&why);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(started);
    EXPECT_NE(why.find("Xvfb is not installed"), std::string::npos) << why;
    EXPECT_TRUE(server.Display().empty());
}

}  // namespace
}  // namespace x11test
