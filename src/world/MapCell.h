#pragma once
// One 32 x 32 cell of a map grid, with the same 36-byte layout in memory and in grid files.
#include <cstdint>

struct MapCell {
    MapCell() {
        for (auto& h : cHeight) h = -1;
    }
    // Height of the walkable surface in pixel column x of the cell; -1 for none or x outside 0-31.
    int HeightAt(int x) const { return (x >= 0 && x < 32) ? cHeight[x] : -1; }

    int16_t sTileId = -1;   // index into the tile sheet; -1 = no tile
    int8_t cAttr = -1;      // -1 = empty (air)
    int8_t cHeight[32];     // y from the cell top of the surface per pixel column; -1 = none
    uint8_t cPad = 0;       // never read
};
static_assert(sizeof(MapCell) == 36, "grid files store cells of 36 bytes");
