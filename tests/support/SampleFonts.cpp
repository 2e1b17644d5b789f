#include "support/SampleFonts.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>
#include <tuple>

#include "platform/SystemFont.h"
#include "support/FixtureDir.h"
#include "support/IniWriter.h"

namespace fixture {

std::vector<uint16_t> SampleFontCodes(int codePage) {
    std::vector<uint16_t> codes;
    for (uint16_t c = 0x20; c < 0x7F; ++c) codes.push_back(c);
    const bool doubleByte = codePage == 949 || codePage == 936 || codePage == 950 || codePage == 932;
    if (!doubleByte)
        for (uint16_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
    // Korean: the symbol row the interface draws from (the times sign of item counts, the
    // middle dot), then the syllables.
    if (codePage == 949)
        for (uint16_t trail = 0xA1; trail <= 0xFE; ++trail) codes.push_back(static_cast<uint16_t>(0xA100 | trail));
    if (codePage == 949)
        for (uint16_t lead = 0xB0; lead <= 0xC8; ++lead)
            for (uint16_t trail = 0xA1; trail <= 0xFE; ++trail) codes.push_back(static_cast<uint16_t>(lead << 8 | trail));
    return codes;
}

namespace {

// The rightmost inked column of a glyph, -1 for a blank one.
int InkRight(const FntGlyph& g) {
    int right = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = right + 1; x < g.width; ++x)
            if (g.levels[static_cast<size_t>(y) * g.width + x] != 0) right = x;
    return right;
}

// Where the face leaves a blank column right of its digits' ink (at the interface font's size),
// the digits' cells are cut to the ink of the widest one (the faint edge of one meeting the
// next), so that the interface's numbers keep to the widths the windows lay them out in: a
// letter's date, twelve characters, in its 83-pixel column. Every digit keeps one width, so
// columns of numbers stay aligned.
void NarrowDigits(std::vector<FntGlyph>& glyphs) {
    int ink = -1;
    for (const FntGlyph& g : glyphs)
        if (g.code >= '0' && g.code <= '9') ink = std::max(ink, InkRight(g));
    if (ink < 0) return;
    const int width = ink + 1;
    for (FntGlyph& g : glyphs) {
        if (g.code < '0' || g.code > '9' || g.width <= width) continue;
        std::vector<uint8_t> levels(static_cast<size_t>(width) * g.height);
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.levels.begin() + static_cast<std::ptrdiff_t>(y) * g.width, width,
                        levels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        g.width = static_cast<uint8_t>(width);
        g.levels = std::move(levels);
    }
}

}  // namespace

std::vector<FntGlyph> RasteriseGlyphs(int charset, int height, const std::vector<uint16_t>& codes) {
    std::vector<FntGlyph> glyphs;
    auto font = plat::font::SystemFont::Create(kSampleFontFace, charset, height, 400);
    if (!font) return glyphs;
    std::vector<uint8_t> cov(plat::font::kSurface * plat::font::kSurface);
    for (uint16_t code : codes) {
        char mb[2];
        int n = 0;
        if (code > 0xFF) mb[n++] = static_cast<char>(code >> 8);
        mb[n++] = static_cast<char>(code & 0xFF);
        plat::font::Size size;
        if (!font->Render(mb, n, 0, cov.data(), &size)) continue;
        if (size.cx <= 0 || size.cy <= 0) continue;
        FntGlyph g;
        g.code = code;
        g.width = static_cast<uint8_t>(std::min(size.cx, plat::font::kSurface));
        g.height = static_cast<uint8_t>(std::min(size.cy, plat::font::kSurface));
        g.levels.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.levels[static_cast<size_t>(y) * g.width + x] =
                    static_cast<uint8_t>(cov[static_cast<size_t>(y) * plat::font::kSurface + x] * 16 / 256);
        glyphs.push_back(std::move(g));
    }
    NarrowDigits(glyphs);
    return glyphs;
}

std::vector<SampleFontFile> SampleFontFiles() {
    const std::vector<int>& size = SampleFontSizes();
    auto at = [&](int slot) { return slot < static_cast<int>(size.size()) ? size[static_cast<size_t>(slot)] : 0; };
    // Korean and portal editions (code page 949), then the Chinese (936), Taiwanese (950) and
    // Vietnamese (1258) files; each file at the size of the first slot that names it.
    return {
        {"Image/Font/vlfont1.fnt", 129, at(0)},     {"Image/Font/vlfont2.fnt", 129, at(1)},
        {"Image/Font/vlfont3.fnt", 129, at(2)},     {"Image/Font/vlfont4.fnt", 129, at(3)},
        {"Image/Font/vlfont_name.fnt", 129, at(4)}, {"Image/Font/vlfont_fine.fnt", 129, at(8)},
        {"Image/Font/SimSun1.fnt", 134, at(0)},     {"Image/Font/SimSun2.fnt", 134, at(1)},
        {"Image/Font/SimSun3.fnt", 134, at(2)},     {"Image/Font/SimSun4.fnt", 134, at(3)},
        {"Image/Font/SimSun_name.fnt", 134, at(4)}, {"Image/Font/gf13.fnt", 136, at(0)},
        {"Image/Font/gf14.fnt", 136, at(1)},        {"Image/Font/gf18.fnt", 136, at(5)},
        {"Image/Font/vlfont11.fnt", 163, at(0)},    {"Image/Font/vlfont12.fnt", 163, at(2)},
        {"Image/Font/vlfont10.fnt", 163, at(5)},
    };
}

namespace {

int CodePageOf(int charset) {
    switch (charset) {
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 163: return 1258;
    default: return 1252;
    }
}

// Files of one character set and size are the same bytes; every writer of the sample folder
// in a process shares them, so the rasterising runs once.
const std::vector<uint8_t>& FontBytes(int charset, int size) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::vector<uint8_t>> done;
    std::lock_guard<std::mutex> g(lock);
    auto it = done.find({charset, size});
    if (it == done.end()) {
        const auto glyphs = RasteriseGlyphs(charset, size, SampleFontCodes(CodePageOf(charset)));
        it = done.emplace(std::make_pair(charset, size), glyphs.empty() ? std::vector<uint8_t>{} : WriteFnt(glyphs, 16))
                 .first;
    }
    return it->second;
}

}  // namespace

bool WriteSampleFonts(const std::filesystem::path& root) {
    try {
        for (const SampleFontFile& f : SampleFontFiles()) {
            const std::vector<uint8_t>& bytes = FontBytes(f.charset, f.size);
            if (bytes.empty()) return false;  // no face to draw from
            WriteAll(root / f.path, bytes);
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
