#pragma once
// Writer of bitmap fonts (.fnt) of our own: a 7-byte header, then glyph records in the
// order given, with coverage levels packed 2 or 4 bits per pixel from the low bits.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

struct FntGlyph {
    uint16_t code = 0;
    uint8_t width = 0;
    uint8_t height = 0;
    std::vector<uint8_t> levels;  // width x height, row by row; missing levels are 0
};

std::vector<uint8_t> WriteFnt(const std::vector<FntGlyph>& glyphs, uint8_t depth, uint32_t reserved = 0);

// A test font: printable ASCII (space 3 pixels wide, every other character 6) and the
// given double-byte codes (12 wide), all `height` tall. Each glyph is the highest level
// except its last column, which is empty, so abutting glyphs stay apart.
std::vector<FntGlyph> MakeTestGlyphs(int height, uint8_t depth, const std::vector<uint16_t>& doubleByte = {});

// Fonts of test glyphs (MakeTestGlyphs, a few Hangul codes 12 wide) under the names of the
// Korean edition's font slots, under root/Image/Font: for tests that count glyph pixels.
bool WriteBlockFonts(const std::filesystem::path& root);

}  // namespace fixture
