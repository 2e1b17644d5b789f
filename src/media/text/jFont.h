#pragma once
// A font: glyphs keyed by 16-bit codes of the client code page, kept in ascending code
// order, with one height. Bitmap fonts come whole from a .fnt file; GDI fonts start empty
// and rasterise each glyph from a system face the first time it is looked up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/text/jGlyph.h"

namespace plat::font {
class SystemFont;
}

class jFont {
public:
    jFont();
    ~jFont();
    jFont(const jFont&) = delete;
    jFont& operator=(const jFont&) = delete;

    bool Load(const char* name);
    // The .fnt reader: false (and the font left empty) for a file that is not a valid font.
    bool LoadFromMemory(const uint8_t* data, size_t size);
    bool CreateGdiFont(const char* face, int height, int weight);

    int FindGlyph(uint16_t code);
    int GetGlyphWidth(uint16_t code);
    int UnpackGlyph(uint8_t* dst, int pitch, uint16_t code);
    int GetHeight() const { return m_nHeight; }
    int GetDepth() const { return m_byDepth; }
    size_t GetGlyphCount() const { return m_Glyphs.size(); }
    const jGlyph* GetGlyphAt(size_t i) const { return i < m_Glyphs.size() ? m_Glyphs[i].get() : nullptr; }
    bool IsGdiFont() const { return m_pSystemFont != nullptr; }

    // Cuts text to what fits in width pixels; returns the index where the cut-off part
    // begins, or -1 when the whole text fits (out is then the whole text).
    int TruncateToWidth(const std::u16string& text, std::u16string& out, int width, float scale);

private:
    void RasterizeGlyph(uint16_t code);
    int SearchGlyph(uint16_t code) const;

    std::unique_ptr<plat::font::SystemFont> m_pSystemFont;  // stands for the DC, bitmap and font handle
    std::string m_strFace;
    int m_nBytesPerPixel = 0;
    int32_t m_nHeight = 0;
    uint16_t m_wGlyphCount = 0;
    uint8_t m_byDepth = 0;
    std::vector<std::unique_ptr<jGlyph>> m_Glyphs;
    // Recent lookups by the code's low byte: a line measures and draws the same few codes
    // over and over. Emptied whenever the glyph list changes, since indices then move.
    struct RecentGlyph {
        uint16_t code = 0;
        bool valid = false;
        int index = 0;
    };
    static constexpr int kRecentGlyphs = 256;
    RecentGlyph m_Recent[kRecentGlyphs];
    void ForgetRecent();
};

// The code of the character at text[i] (lead byte x 256 + trail for a double-byte
// character of the client code page) and its length in bytes (1 or 2). A lead byte at the
// end of the text stands alone.
uint16_t MbCharCode(const char* text, size_t len, size_t i, int* bytes);
