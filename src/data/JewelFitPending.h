#pragma once
// TODO(data): the jewel table is not read yet; until its loader fills these rows, no jewel fits
// any place. A row names a jewel (1200000-1299998) and, per place of the jewels' own numbering
// (fit codes 0-11, the further worn places up to 22), whether it may be set there.
#include <cstdint>
#include <vector>

struct JewelFitRow {
    int32_t nJewelID = 0;
    uint8_t abyFit[23] = {};
};
extern std::vector<JewelFitRow> g_JewelFitTable;

// True when the jewel's row has a non-zero byte at the fit code; false for an id without a row
// or a code outside 0-11.
bool IsJewelFit(int32_t jewelId, int fitCode);
// The same row read for a place of the jewels' numbering 0-22; false for -1 and for an id
// without a row.
bool IsItemFamilySlot(int32_t jewelId, int slot);
