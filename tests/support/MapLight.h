#pragma once
// The sample maps draw their world (figures, emotes) dimmed by the map's light, the same share of
// each channel for everything in it: a picture's own colour is looked for in a back-buffer dump
// at that share of its brightness.
#include <cstdint>
#include <vector>

#include "platform/ImageFile.h"

namespace fixture {

// rgb with each channel at light hundredths of its brightness.
uint32_t UnderMapLight(uint32_t rgb, int light);

// Where a colour lies in [x0, x1) x [y0, y1) of a dump under a light: the pixels near it (as
// NearRgb judges) and their mean column.
struct LitSpot {
    int pixels = 0;
    double x = 0;
};
LitSpot LitSpotOf(const plat::image::Bitmap& bmp, uint32_t rgb, int light, int x0 = 0, int y0 = 0, int x1 = 1 << 15,
                  int y1 = 1 << 15);

// The light (in hundredths) under which every one of the colours shows: the one seen least,
// most (the middle of such lights). A single colour may match a large part of the sky or the
// floor under some other light; a box where the colours are drawn keeps others out.
int MapLightOf(const plat::image::Bitmap& bmp, const std::vector<uint32_t>& colours, int x0 = 0, int y0 = 0,
               int x1 = 1 << 15, int y1 = 1 << 15);

}  // namespace fixture
