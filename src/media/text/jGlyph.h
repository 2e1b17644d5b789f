#pragma once
// One glyph of a font: a 16-bit code of the client code page, its size and its packed
// coverage levels (2 or 4 bits per pixel, rows packed continuously from the low bits).
#include <cstdint>
#include <memory>
#include <vector>

class jGlyph {
public:
    // Packed size of a w x h glyph at depth 4 or 16; 0 for any other depth.
    static size_t PackedSize(int width, int height, int depth);

    uint16_t m_wCode = 0;
    uint8_t m_byWidth = 0;
    uint8_t m_byHeight = 0;
    std::vector<uint8_t> m_Pixels;
    std::vector<std::unique_ptr<jGlyph>> m_Children;  // cluster path only; empty on the live path
};
