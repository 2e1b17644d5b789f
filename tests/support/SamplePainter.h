#pragma once
// Painting of the sample folder's own pictures: text in the sample font's glyphs, filled and
// framed rectangles, and sprites of looks, shared by the captioned buttons and the panels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

// Width and height in pixels of a text in the standard text font (slot 1, code page 1252).
int TextWidth(const std::string& text);
int TextHeight();
// Blends the text's glyph levels in rgb over the w x h ARGB pixels at (x, y).
void DrawText(std::vector<uint32_t>& px, int w, int h, int x, int y, const std::string& text, uint32_t rgb);
// The same text with each of its glyph pixels (half lit or more) drawn as an opaque scale x scale
// square, from (left, top): the large letters of the full pictures.
void DrawTextScaled(std::vector<uint32_t>& px, int w, int left, int top, int scale, const std::string& text,
                    uint32_t rgb);
// Fills or frames the rectangle [x0, x1) x [y0, y1), clipped to the picture.
void Fill(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb);
void Frame(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb);
// The bytes of an ASCII text held in 16-bit characters (the client's file names).
inline std::string AsciiText(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s) out.push_back(static_cast<char>(*s));
    return out;
}
// An opaque A1R5G5B5 pixel of an RGB colour (alpha ignored), as the sprite, tile and background
// files hold them.
inline uint16_t Opaque1555(uint32_t rgb) {
    return static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) |
                                 ((rgb >> 3) & 0x1F));
}
// rgb with each channel scaled by percent (capped at 255).
uint32_t Shade(uint32_t rgb, int percent);
// A sprite of `looks` frames w x h, frame n's pixels from look(n); its box from the top-left
// corner or, centred, around the place it is drawn at.
std::vector<uint8_t> Looks(const std::string& name, int looks, int w, int h, bool centred,
                           const std::function<std::vector<uint32_t>(int)>& look);
// The same with the box given as (left, top) relative to the place it is drawn at.
std::vector<uint8_t> LooksAt(const std::string& name, int looks, int left, int top, int w, int h,
                             const std::function<std::vector<uint32_t>(int)>& look);

}  // namespace fixture
