// Texts from the servers and the data reach the drawing, measuring and box calls: any bytes,
// tags or not, must stay inside the fixed buffers and the queue. The first byte of an input
// chooses the drawing; the rest is the text, read as bytes and as UTF-16 units.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/BaseSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

namespace {

jD3DDevice dev;

jFontManager& Manager() {
    static fixture::FixtureDir dir("fuzztext");
    static jFontManager* m = [] {
        dev.Create(nullptr, 320, 240, true);
        dev.SetScreenTransform(320, 240);
        auto* mgr = new jFontManager(&dev);
        std::string path =
            dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16, {0xB0A1, 0xC7D1}), 16)).string();
        mgr->SelectFont(path.c_str());
        return mgr;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    jFontManager& m = Manager();
    // The first byte chooses one of the three drawings, so that each input pays for one
    // pass over the device and long texts stay cheap; the measuring calls run on every input.
    const int drawing = data[0] % 3;
    ++data;
    --size;
    std::string text(reinterpret_cast<const char*>(data), size);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    const char* t = text.c_str();
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * 2);
    wide.erase(std::find(wide.begin(), wide.end(), u'\0'), wide.end());
    m.GetTextWidthA(t);
    m.GetLineEndA(t, 50, 1.0f, true);
    m.GetWrappedHeightA(text, 60, 14, 1.0f, nullptr, true);
    LongestLineInfo info;
    m.MeasureLongestLine(t, info);
    m.GetWrappedHeight(wide, 80, 12, 1.0f, nullptr, false);
    std::u16string cut;
    m.GetCurrentFont()->TruncateToWidth(wide, cut, 70, 1.0f);
    switch (drawing) {
    case 0:
        m.DrawTextA(10, 10, t, 0x11011, 1.0f, 0xFF000000, 255, 0xFF000000);
        m.DrawTextExA(10, 10, 120, 14, t, 0x10011, 1.1f, 0xFFFFFFFF, true, true, true);
        break;
    case 1: m.DrawText(0, 0, wide.c_str(), 0x1001, 0.66f, 0xFFFFFFFF, 255, 0); break;
    default:
        m.AddBoxTextA(t, 0x1010, 1.0f, 0xFFFFFFFF);
        m.AddBoxText(wide.c_str(), 0x10000, 1.0f, 0xFFFFFFFF, true);
        m.DrawTextBox(300, 200, false, false, false);
        break;
    }
    m.Flush();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const char* seeds[] = {"%s +%d {0xFFFF0000}+ %d{END}", "{0xFFFF00}[Name]{END} says hi", "a{0x", "{END}{EN",
                           "\xB0\xA1{0xFF00FF}\xC7\xD1{END}\\n line", "Sets: {0xFF0000}aa, bb, cc{END}"};
    for (uint8_t drawing = 0; drawing < 3; ++drawing) {
        for (const char* s : seeds) {
            std::vector<uint8_t> seed{drawing};
            seed.insert(seed.end(), s, s + std::char_traits<char>::length(s));
            out->push_back(seed);
        }
    }
}
