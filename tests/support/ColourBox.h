#pragma once
// The bounding box of a colour's pixels in a part of a back-buffer dump: whether a figure drawn
// in that colour stands (taller than wide) or lies.
#include <cstdint>

#include "platform/ImageFile.h"

namespace fixture {

struct ColourBox {
    int w = 0, h = 0, pixels = 0;  // all 0 when no pixel is near the colour
};

// The pixels near rgb (as NearRgb judges) in [x0, x1) x [y0, y1), clipped to the bitmap.
ColourBox NearRgbBox(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, uint32_t rgb);

}  // namespace fixture
