/*
 * Builds bitmap font files in memory and can write a set of them to disk. Glyphs come from
 * MakeTestGlyphs, WriteFnt packs them into bytes, and WriteBlockFonts chains the two for each font
 * name. Both steps must get the same depth, because it sets the brightest level in one and the
 * bits per pixel in the other.
 */
#include "support/FntWriter.h"

#include <algorithm>

#include "platform/ByteReader.h"
#include "support/FixtureDir.h"

namespace fixture {

std::vector<uint8_t> WriteFnt(const std::vector<FntGlyph>& glyphs, uint8_t depth, uint32_t reserved) {
    vd::ByteWriter w;
    w.U16(static_cast<uint16_t>(glyphs.size())).U32(reserved).U8(depth);
    const int bits = depth == 4 ? 2 : 4;
    for (const FntGlyph& g : glyphs) {
        w.U16(g.code).U8(g.width).U8(g.height);
        size_t n = static_cast<size_t>(g.width) * g.height;
        // Pixels run on across row ends without padding, and only the glyph's last byte is rounded
        // up: 6 x 11 = 66 pixels take 17 bytes at 2 bits or 33 at 4.
        std::vector<uint8_t> packed(depth == 4 ? (n + 3) / 4 : (n + 1) / 2, 0);
        for (size_t i = 0; i < n; ++i) {
            uint8_t level = i < g.levels.size() ? g.levels[i] : 0;
            size_t bit = i * bits;
            // The mask keeps an oversized level from spilling into the next pixel. At 4 bits,
            // pixel 3 starts at bit 12, the high half of byte 1.
            packed[bit / 8] |= static_cast<uint8_t>((level & ((1 << bits) - 1)) << (bit % 8));
        }
        w.Bytes(packed);
    }
    return w.Take();
}

std::vector<FntGlyph> MakeTestGlyphs(int height, uint8_t depth, const std::vector<uint16_t>& doubleByte) {
    const uint8_t top = depth == 4 ? 3 : 15;
    auto make = [&](uint16_t code, int width) {
        FntGlyph g;
        g.code = code;
        g.width = static_cast<uint8_t>(width);
        g.height = static_cast<uint8_t>(height);
        g.levels.assign(static_cast<size_t>(width) * height, 0);
        if (code != ' ')
            for (int y = 0; y < height; ++y)
                for (int x = 0; x + 1 < width; ++x) g.levels[static_cast<size_t>(y) * width + x] = top;
        return g;
    };
    std::vector<FntGlyph> out;
    for (uint16_t c = 32; c < 127; ++c) out.push_back(make(c, c == ' ' ? 3 : 6));
    std::vector<uint16_t> dbcs = doubleByte;
    std::sort(dbcs.begin(), dbcs.end());
    for (uint16_t c : dbcs) out.push_back(make(c, 12));
    return out;
}

bool WriteBlockFonts(const std::filesystem::path& root) {
    const std::vector<uint16_t> hangul = {0xB0A1, 0xB0A2, 0xB3AA, 0xC7D1};
    struct Entry {
        const char* name;
        int height;
    } fonts[] = {{"vlfont1.fnt", 12}, {"vlfont2.fnt", 14},     {"vlfont3.fnt", 16},
                 {"vlfont4.fnt", 10}, {"vlfont_name.fnt", 12}, {"vlfont_fine.fnt", 11}};
    // A folder that can't be made gives false, while a file that can't be opened throws from
    // WriteAll.
    std::error_code ec;
    std::filesystem::create_directories(root / "Image" / "Font", ec);
    if (ec) return false;
    for (const Entry& f : fonts)
        WriteAll(root / "Image" / "Font" / f.name, WriteFnt(MakeTestGlyphs(f.height, 16, hangul), 16));
    return true;
}

}  // namespace fixture
