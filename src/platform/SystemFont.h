#pragma once
// Stand-in for the GDI font rasteriser: a face name, character set and height resolve to an
// installed font through fontconfig (with fallbacks that cover the character set's script);
// FreeType draws white-on-black coverage into a 64 x 64 surface.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat::font {

constexpr int kSurface = 64;

struct Size {
    int cx = 0;
    int cy = 0;
};

class SystemFont {
public:
    // height > 0 is the cell height (ascent + descent), < 0 the em height, as GDI reads it.
    static std::unique_ptr<SystemFont> Create(std::string_view face, int charset, int height, int weight);
    virtual ~SystemFont() = default;
    // Extent of the multibyte text of code page codePage (GetTextExtentPoint32A).
    virtual Size Measure(const char* mb, int n, int codePage) = 0;
    // Draws the text at (0, 0) into cov (one coverage byte per pixel, kSurface x kSurface,
    // cleared first; whatever falls outside the surface is cut off). False when nothing
    // could be drawn.
    virtual bool Render(const char* mb, int n, int codePage, uint8_t* cov, Size* out) = 0;
    // Path of the font file the face resolved to (for the log).
    virtual std::string FilePath() const = 0;
};

}  // namespace plat::font
