#pragma once
// Writer of cell-grid files: two ints (width, height in cells), then layer 1 and layer 2, each
// column by column from column 0, each column from row 0 down, 36 bytes a cell.
#include <cstdint>
#include <utility>
#include <vector>

namespace fixture {

struct GridCellSpec {
    int layer = 1;
    int column = 0;
    int row = 0;
    int tile = -1;
    int attr = -1;
    int height = -1;                          // surface in every pixel column of the cell
    std::vector<std::pair<int, int>> columns;  // (pixel column, height) overriding height
};

std::vector<uint8_t> WriteGridFile(int width, int height, const std::vector<GridCellSpec>& cells);

// A floor: cells 0 .. columns - 1 of a row in layer 1, ground (attribute 1) with the surface at
// the given height in every pixel column.
std::vector<GridCellSpec> FloorRow(int columns, int row, int height);

}  // namespace fixture
