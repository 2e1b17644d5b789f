/*
 * Brings up drawing without a window in a fixed order: device, font file, font manager, font slot,
 * white fill. Each step needs the earlier ones, and the first failure ends the constructor with
 * Ready false. Colours are compared by drawing them and reading the back buffer, not by computing
 * the expected bits.
 */
#include "support/TestDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <vector>

#include "media/text/FontSlots.h"
#include "core/Edition.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/GfxDevice.h"
#include "media/text/jFontManager.h"
#include "support/FntWriter.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"

namespace fixture {

std::string InstallTestFont(const FixtureDir& dir) {
    const std::string font = dir.Write("f.fnt", WriteFnt(MakeTestGlyphs(12, 16), 16)).string();
    // A path of exactly kFontNameBytes is refused too, as its terminator needs a byte. The slots
    // are then left untouched.
    if (font.size() >= kFontNameBytes) {
        // Every display test fails on this: say why, where the assertion can only say "false".
        std::fprintf(stderr,
                     "The test font's path %s is %zu bytes; a font slot holds %zu with its terminator: "
                     "set TMPDIR to a shorter folder.\n",
                     font.c_str(), font.size(), kFontNameBytes);
        return {};
    }
    for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
    return font;
}

bool LoadWhiteFill() {
    g_sprFill.Clear();
    FrameRecord r;
    r.hasImage = true;
    r.image = Image16(1, 4, 4, std::vector<uint16_t>(16, 0xFFFF));
    MediaFile file(WriteSprite("fill", "fill", {r}), u"fill.spr");
    return g_sprFill.Read(file, true);
}

TestDisplay::TestDisplay(int w, int h) : m_device(std::make_unique<jD3DDevice>()) {
    if (!m_device->Create(nullptr, w, h, true)) return;
    m_device->SetScreenTransform(w, h);
    g_pD3DDevice = m_device.get();
    if (InstallTestFont(m_dir).empty()) return;
    m_fonts = std::make_unique<jFontManager>(m_device.get());
    g_pFontManager = m_fonts.get();
    SelectFontSlot(1);
    m_ready = LoadWhiteFill();
}

TestDisplay::~TestDisplay() {
    g_sprFill.Clear();
    // The globals are cleared only if they still point at this display's objects, so a display
    // installed later keeps its own. The font manager is destroyed before the device it was built
    // on, being declared after it.
    if (g_pFontManager == m_fonts.get()) g_pFontManager = nullptr;
    if (g_pD3DDevice == m_device.get()) g_pD3DDevice = nullptr;
}

bool TestDisplay::Pixel(int x, int y, uint16_t* out) {
    const plat::gfx::Surface& s = *m_device->GetDevice()->BackBuffer();
    if (x < 0 || y < 0 || x >= s.W() || y >= s.H()) return false;
    std::memcpy(out, s.Row(y) + 2 * x, 2);
    return true;
}

bool ShownNear(uint16_t a, uint16_t b) {
    // The range is the number of steps in a channel of the 5-6-5 pixel, so red and blue may differ
    // by 4 and green by 8: red 31 matches 27 but not 26.
    const auto close = [](int x, int y, int range) { return std::abs(x - y) <= range / 8; };
    return close(a >> 11, b >> 11, 32) && close((a >> 5) & 0x3F, (b >> 5) & 0x3F, 64) && close(a & 0x1F, b & 0x1F, 32);
}

uint16_t TestDisplay::Shown(uint32_t rgb) {
    std::unique_ptr<jSprite> solid = MakeSolidSprite({{4, 4, rgb}});
    m_device->Clear(0xFF000000u, 1.0f);
    solid->Draw(0, 0, 0);
    // Reads inside the 4 x 4 square, away from its edges.
    uint16_t v = 0;
    Pixel(1, 1, &v);
    return v;
}

}  // namespace fixture
