/*
 * Scans the clipped rectangle once, widening the bounds and counting at each pixel that NearRgb
 * accepts.
 */
#include "support/ColourBox.h"

#include <algorithm>
#include <climits>

#include "support/HeadlessRun.h"

namespace fixture {

ColourBox NearRgbBox(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, uint32_t rgb) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1, n = 0;
    for (int y = std::max(y0, 0); y < y1 && y < bmp.h; ++y)
        for (int x = std::max(x0, 0); x < x1 && x < bmp.w; ++x)
            if (NearRgb(bmp.At(x, y), rgb)) {
                left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
                ++n;
            }
    // Both bounds are inclusive, hence the + 1: matches spanning x 3 to 5 and y 2 to 9 give w 3
    // and h 8.
    return n ? ColourBox{right - left + 1, bottom - top + 1, n} : ColourBox{};
}

}  // namespace fixture
