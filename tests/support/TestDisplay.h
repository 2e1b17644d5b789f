#pragma once
// What drawing code needs without a window: the test font of our writer named in every bitmap
// font slot, the white fill sprite, and a device of a chosen size with its font manager.
#include <cstdint>
#include <memory>
#include <string>

#include "support/FixtureDir.h"

class jD3DDevice;
class jFontManager;

namespace fixture {

// Writes the test font (every printable character 6 pixels wide, space 3, 12 tall) into `dir` and names it in every bitmap font slot; its path, or empty
// when the path does not fit a slot (then told on stderr, with the path and the slot's size).
std::string InstallTestFont(const FixtureDir& dir);
// Loads the white fill sprite that dims and underlines draw with; false when it is refused.
bool LoadWhiteFill();

// A w x h device and a font manager on the test font, installed as g_pD3DDevice and
// g_pFontManager (with font slot 1 selected and the white fill loaded) for the object's life.
// Two back-buffer pixels of about the same colour (each channel within an eighth): a sprite's
// pixels and a solid square's reach the buffer through different formats.
bool ShownNear(uint16_t a, uint16_t b);

class TestDisplay {
public:
    TestDisplay(int w, int h);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;
    // Whether the device, the font and the fill all came up.
    bool Ready() const { return m_ready; }
    jD3DDevice& Device() { return *m_device; }
    // The back buffer's 16-bit pixel at (x, y); false off the buffer.
    bool Pixel(int x, int y, uint16_t* out);
    // A colour as the back buffer holds it: an opaque square of it drawn at the origin and read back
    // (the buffer is cleared to black first).
    uint16_t Shown(uint32_t rgb);

private:
    FixtureDir m_dir{"display"};
    std::unique_ptr<jD3DDevice> m_device;
    std::unique_ptr<jFontManager> m_fonts;
    bool m_ready = false;
};

}  // namespace fixture
