#pragma once
// Tile sheets of numbered tiles for the map drawing tests: 32 tiles a row of 32 x 32 pixels in
// A1R5G5B5 (format 1). Tile t is filled with TileColour(t) and its top-left pixel is the marker
// colour, so that a screen read shows which tile lies where and where its corner falls.
#include <cstdint>
#include <functional>
#include <vector>

#include "support/SpriteWriter.h"

namespace fixture {

constexpr uint16_t kTileMarker = 0xFC00;  // opaque pure red: no tile colour has red

// Opaque, its id in the blue and green bits (ids 0-1022).
inline uint16_t TileColour(int t) { return static_cast<uint16_t>(0x8000 | ((t + 1) & 0x3FF)); }

// The tile id an R5G6B5 pixel of TileColour shows (green widened to six bits), -1 for none.
int TileIdOf565(uint16_t pixel);

// A sheet of rows x 32 tiles; pixel(t, x, y) may give any pixel of tile t another value (a
// negative answer keeps the numbered one).
ImageRecord NumberedTileSheet(int rows, const std::function<int(int t, int x, int y)>& pixel = nullptr);
// The tile-set file of such a sheet.
std::vector<uint8_t> WriteNumberedTileFile(int rows,
                                           const std::function<int(int t, int x, int y)>& pixel = nullptr);

}  // namespace fixture
