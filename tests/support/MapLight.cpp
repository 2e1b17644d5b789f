/*
 * Finds how dim a dump is by trial: each candidate light scales the wanted colours, the pixels
 * near each scaled colour are counted, and the light whose worst-matched colour has the most
 * pixels wins.
 */
#include "support/MapLight.h"

#include <algorithm>

#include "support/HeadlessRun.h"

namespace fixture {

uint32_t UnderMapLight(uint32_t rgb, int light) {
    uint32_t out = 0;
    // The division truncates in each channel: 255 at light 30 gives 76. Bits above the third byte
    // are dropped.
    for (int shift : {0, 8, 16}) out |= ((rgb >> shift & 0xFF) * static_cast<uint32_t>(light) / 100) << shift;
    return out;
}

LitSpot LitSpotOf(const plat::image::Bitmap& bmp, uint32_t rgb, int light, int x0, int y0, int x1, int y1) {
    LitSpot spot;
    double sum = 0;
    const uint32_t lit = UnderMapLight(rgb, light);
    for (int y = std::max(0, y0); y < y1 && y < bmp.h; ++y)
        for (int x = std::max(0, x0); x < x1 && x < bmp.w; ++x)
            if (NearRgb(bmp.At(x, y), lit)) ++spot.pixels, sum += x;
    if (spot.pixels) spot.x = sum / spot.pixels;
    return spot;
}

int MapLightOf(const plat::image::Bitmap& bmp, const std::vector<uint32_t>& colours, int x0, int y0, int x1, int y1) {
    // The middle of the lights that show them best: the colours' own steps of quantisation make
    // a span of lights show them alike.
    int first = 100, last = 100, most = -1;
    for (int light = 30; light <= 100; light += 2) {
        int least = -1;
        for (uint32_t c : colours) {
            const int n = LitSpotOf(bmp, c, light, x0, y0, x1, y1).pixels;
            least = least < 0 ? n : std::min(least, n);
        }
        // A tie widens the span only when it follows directly: equal bests at 40, 42 and 44 return
        // 42, while an equal best further on is ignored. With no colours the result stays 100.
        if (least > most) most = least, first = last = light;
        else if (least == most && last == light - 2) last = light;
    }
    return (first + last) / 2;
}

}  // namespace fixture
