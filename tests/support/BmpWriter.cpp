/*
 * Builds an uncompressed bitmap in memory, field by field in little-endian order: file header,
 * info header, three channel masks, then the pixel rows.
 */
#include "support/BmpWriter.h"

#include <cstddef>

namespace fixture {

namespace {
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> BmpBitfields(int bpp, int w, int h, const std::vector<uint32_t>& words,
                                  const std::array<uint32_t, 3>& masks) {
    // Each row is padded to a multiple of four bytes: three 16-bit pixels take 6 bytes and get a
    // stride of 8.
    const uint32_t stride = ((static_cast<uint32_t>(w) * bpp + 31) / 32) * 4;
    // Pixels start after the 14-byte file header, the 40-byte info header and the 12 bytes of
    // masks, at 66.
    const uint32_t pixOffset = 14 + 40 + 12;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put(out, pixOffset + stride * h, 4);
    Put(out, 0, 4);
    Put(out, pixOffset, 4);
    Put(out, 40, 4);  // info header
    Put(out, static_cast<uint32_t>(w), 4);
    Put(out, static_cast<uint32_t>(h), 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(bpp), 2);
    Put(out, 3, 4);  // BI_BITFIELDS
    Put(out, stride * h, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (uint32_t m : masks) Put(out, m, 4);
    for (int y = h - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < w; ++x) Put(out, words[static_cast<size_t>(y) * w + x], bpp / 8);
        out.resize(rowStart + stride, 0);
    }
    return out;
}

}  // namespace fixture
