#pragma once
// The colour rules every pass of the world's drawing by layer shares.
#include <cstdint>

class jObject;

namespace worldrender {

// A float alpha above 255 counts as 255; truncated toward zero, its low 8 bits.
inline uint32_t AlphaOf(float a) {
    if (a > 255.0f) a = 255.0f;
    return static_cast<uint32_t>(static_cast<int>(a)) & 0xFF;
}
inline uint32_t AlphaColour(uint32_t a) { return a << 24 | 0xFFFFFF; }
// All four bytes the alpha: such images fade toward black.
inline uint32_t GreyColour(uint32_t a) { return a * 0x01010101u; }
// The current frame exists and has an image.
bool HasImage(jObject& o);
// The current frame's image has pixel format code 1.
bool IsFormat1(jObject& o);
// The frame-format rule: the grey colour for format-1 images, else the alpha colour.
inline uint32_t FrameColour(jObject& o, uint32_t a) { return IsFormat1(o) ? GreyColour(a) : AlphaColour(a); }
// Stores the colour in m_dwColor, then draws the object with `arg`.
void StoreAndDraw(jObject& o, const struct RECT& view, uint32_t colour, uint32_t arg);

}  // namespace worldrender
