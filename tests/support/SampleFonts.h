#pragma once
// The sample fonts: a free system face (DejaVu Sans, with fontconfig's fallbacks for the
// script of the code page) rasterised through FreeType into the client's bitmap font format,
// one glyph per character of the code page, at the size the font configuration gives the
// first slot that names the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FntWriter.h"

namespace fixture {

// The face the sample fonts are drawn from.
inline constexpr const char* kSampleFontFace = "DejaVu Sans";

// The characters of a sample font in the code page: printable ASCII, the upper half of a
// single-byte page, and for code page 949 the 2350 Hangul syllables of KS X 1001.
std::vector<uint16_t> SampleFontCodes(int codePage);

// Glyphs of the face at a GDI cell height (positive) for the codes; a code the face and its
// fallbacks cannot draw is left out. Each glyph is its advance wide (the digits as wide as the
// widest digit's ink) and one cell tall, its top row the top of the line, levels = coverage x
// 16 / 256 as the GDI path reads them.
std::vector<FntGlyph> RasteriseGlyphs(int charset, int height, const std::vector<uint16_t>& codes);

struct SampleFontFile {
    std::string path;  // relative to the data folder
    int charset;       // GDI character set of the edition
    int size;          // the font configuration's size for the file's first slot
};
// The bitmap font files of the sample editions, each once.
std::vector<SampleFontFile> SampleFontFiles();

// Writes them under root (root/Image/Font/...).
bool WriteSampleFonts(const std::filesystem::path& root);

}  // namespace fixture
