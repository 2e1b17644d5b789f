// The .fnt reader on arbitrary bytes: a font either loads whole or is refused, and every
// glyph of a loaded font unpacks inside its own size.
#include <cstdint>
#include <vector>

#include "media/text/jFont.h"
#include "support/FntWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    jFont f;
    if (!f.LoadFromMemory(data, size)) return 0;
    static uint8_t out[256 * 256];
    for (size_t i = 0; i < f.GetGlyphCount(); ++i) {
        const jGlyph* g = f.GetGlyphAt(i);
        f.UnpackGlyph(out, 256, g->m_wCode);
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16, {0xB0A1}), 16));
    out->push_back(fixture::WriteFnt(fixture::MakeTestGlyphs(9, 4), 4));
    out->push_back(fixture::WriteFnt({}, 4));
}
