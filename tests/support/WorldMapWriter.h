#pragma once
// Writer of our own world-map data file: one row per map, sub-area or region link, in the
// column order the client reads (A-G numbers, H the name, I-P numbers, Q-AN the three lists).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct WorldMapRow {
    int32_t id = 0;
    int32_t viewClass = 0, regionClass = 0;
    int32_t markX = -1, markY = -1;
    int32_t subArea = 0, parentId = 0;
    std::u16string name;
    int32_t theme = 0, stage = 0;
    int32_t valueK = 0, valueL = 0;
    int32_t grade = 0;
    int32_t counts[3] = {0, 0, 0};
    std::vector<std::u16string> lists[3];
};

// A map row marked at (x, y) in the region view of its class.
WorldMapRow WorldMapPlace(int32_t id, int32_t regionClass, int32_t theme, int32_t stage, int32_t x, int32_t y,
                          std::u16string name);
// The plain .etb file of the rows.
std::vector<uint8_t> WorldMapEtb(const std::vector<WorldMapRow>& rows);

// The whole-world view sprite: frame 0 the picture (one colour), frame 1 the region mask of
// w x h raw 16-bit pixels, row by row, as the picker reads them.
std::vector<uint8_t> WorldMaskSpriteFile(int w, int h, const std::vector<uint16_t>& mask);

}  // namespace fixture
