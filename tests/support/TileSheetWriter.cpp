/*
 * Renders numbered tiles into one 16-bit image, wraps that image as a tile file, and turns a 565
 * screen pixel back into a tile id.
 */
#include "support/TileSheetWriter.h"

namespace fixture {

// Dropping green's lowest bit undoes the widening: tile 33 is stored as 34 (green 1, blue 2), so
// 0x0042 gives 34 - 1 = 33. Red means the marker, giving -1.
int TileIdOf565(uint16_t p) {
    if (p & 0xF800) return -1;
    const int green = (p >> 6) & 0x1F, blue = p & 0x1F;
    const int v = (green << 5) | blue;
    return v == 0 ? -1 : v - 1;
}

ImageRecord NumberedTileSheet(int rows, const std::function<int(int, int, int)>& pixel) {
    const int w = 32 * 32, h = rows * 32;
    std::vector<uint16_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int t = (y / 32) * 32 + x / 32, tx = x % 32, ty = y % 32;
            uint16_t v = (tx == 0 && ty == 0) ? kTileMarker : TileColour(t);
            if (pixel) {
                const int o = pixel(t, tx, ty);
                if (o >= 0) v = static_cast<uint16_t>(o);
            }
            px[static_cast<size_t>(y) * w + x] = v;
        }
    return Image16(1, w, h, px);
}

std::vector<uint8_t> WriteNumberedTileFile(int rows, const std::function<int(int, int, int)>& pixel) {
    const ImageRecord sheet = NumberedTileSheet(rows, pixel);
    return WriteTileFile(0, &sheet);
}

}  // namespace fixture
