#pragma once
// Writer of our own BMP images with channel masks (BI_BITFIELDS), 16 or 32 bits a pixel,
// for the image tests and fuzz seeds (EncodeBmp24 writes the plain 24-bit form).
#include <array>
#include <cstdint>
#include <vector>

namespace fixture {

// `words` are the stored pixel values, top row first (written bottom-up as the format
// keeps them); masks are red, green, blue.
std::vector<uint8_t> BmpBitfields(int bpp, int w, int h, const std::vector<uint32_t>& words,
                                  const std::array<uint32_t, 3>& masks);

}  // namespace fixture
