/*
 * Lays out a cell grid as bytes by presetting every cell to empty and then writing the given cells
 * over it, so a later entry for the same cell wins.
 */
#include "support/GridFileWriter.h"

#include <cstring>

namespace fixture {

std::vector<uint8_t> WriteGridFile(int width, int height, const std::vector<GridCellSpec>& cells) {
    const size_t n = size_t(width) * size_t(height);
    std::vector<uint8_t> out(8 + 2 * n * 36, 0);
    std::memcpy(out.data(), &width, 4);
    std::memcpy(out.data() + 4, &height, 4);
    // Every cell starts empty: tile -1, attribute -1, no surface; the pad byte is written as 0.
    for (size_t i = 0; i < 2 * n; ++i) std::memset(out.data() + 8 + i * 36, 0xFF, 35);
    for (const auto& c : cells) {
        // Cells outside the grid or its two layers are skipped without an error.
        if (c.layer < 1 || c.layer > 2 || c.column < 0 || c.column >= width || c.row < 0 || c.row >= height) continue;
        // In a grid 10 wide and 5 high, layer 2, column 3, row 4 is cell 50 + 15 + 4 = 69, at byte
        // 8 + 69 * 36 = 2492.
        uint8_t* p = out.data() + 8 + (size_t(c.layer - 1) * n + size_t(c.column) * height + c.row) * 36;
        const int16_t tile = static_cast<int16_t>(c.tile);
        std::memcpy(p, &tile, 2);
        p[2] = static_cast<uint8_t>(static_cast<int8_t>(c.attr));
        // Each height is cut to one signed byte, and -1 becomes 0xFF, the empty value. The
        // per-column overrides must come after this fill.
        for (int x = 0; x < 32; ++x) p[3 + x] = static_cast<uint8_t>(static_cast<int8_t>(c.height));
        for (const auto& [x, h] : c.columns)
            if (x >= 0 && x < 32) p[3 + x] = static_cast<uint8_t>(static_cast<int8_t>(h));
    }
    return out;
}

std::vector<GridCellSpec> FloorRow(int columns, int row, int height) {
    std::vector<GridCellSpec> cells;
    for (int c = 0; c < columns; ++c) {
        GridCellSpec cell;
        cell.column = c;
        cell.row = row;
        cell.attr = 1;
        cell.height = height;
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace fixture
