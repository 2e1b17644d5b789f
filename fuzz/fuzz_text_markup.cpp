// Texts from the servers and the data reach the drawing, measuring and box calls: any bytes,
// tags or not, must stay inside the fixed buffers and the queue.
#include <algorithm>
#include <cstdint>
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
    jFontManager& m = Manager();
    std::string text(reinterpret_cast<const char*>(data), size);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    const char* t = text.c_str();
    m.DrawTextA(10, 10, t, 0x11011, 1.0f, 0xFF000000, 255, 0xFF000000);
    m.DrawTextExA(10, 10, 120, 14, t, 0x10011, 1.1f, 0xFFFFFFFF, true, true, true);
    m.GetTextWidthA(t);
    m.GetLineEndA(t, 50, 1.0f, true);
    m.GetWrappedHeightA(text, 60, 14, 1.0f, nullptr, true);
    LongestLineInfo info;
    m.MeasureLongestLine(t, info);
    std::u16string wide(reinterpret_cast<const char16_t*>(data), size / 2);
    wide.erase(std::find(wide.begin(), wide.end(), u'\0'), wide.end());
    m.DrawText(0, 0, wide.c_str(), 0x1001, 0.66f, 0xFFFFFFFF, 255, 0);
    m.GetWrappedHeight(wide, 80, 12, 1.0f, nullptr, false);
    std::u16string cut;
    m.GetCurrentFont()->TruncateToWidth(wide, cut, 70, 1.0f);
    m.AddBoxTextA(t, 0x1010, 1.0f, 0xFFFFFFFF);
    m.AddBoxText(wide.c_str(), 0x10000, 1.0f, 0xFFFFFFFF, true);
    m.DrawTextBox(300, 200, false, false, false);
    m.Flush();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const char* seeds[] = {"%s +%d {0xFFFF0000}+ %d{END}", "{0xFFFF00}[Name]{END} says hi", "a{0x", "{END}{EN",
                           "\xB0\xA1{0xFF00FF}\xC7\xD1{END}\\n line", "Sets: {0xFF0000}aa, bb, cc{END}"};
    for (const char* s : seeds) out->emplace_back(s, s + std::char_traits<char>::length(s));
}
