#pragma once
// TODO(data): the jewel table is not read yet; until its loader fills these rows, no jewel fits
// any place. A row names a jewel and, per fit code 0-11, whether it may be set there.
#include <cstdint>
#include <vector>

struct JewelFitRow {
    int32_t nJewelID = 0;
    uint8_t abyFit[12] = {};
};
extern std::vector<JewelFitRow> g_JewelFitTable;

// True when the jewel's row has a non-zero byte at the fit code; false for an id without a row
// or a code outside 0-11.
bool IsJewelFit(int32_t jewelId, int fitCode);
