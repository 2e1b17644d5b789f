/*
 * Answers both fit questions from the first g_JewelFitTable row with the jewel's id.
 */
#include "data/JewelFitPending.h"

std::vector<JewelFitRow> g_JewelFitTable;

namespace {

bool Flag(int32_t jewelId, int index, int count) {
    // Keeps index inside the 23 bytes of abyFit; IsJewelFit passes 12, so code 12 is refused.
    if (index < 0 || index >= count) return false;
    for (const JewelFitRow& row : g_JewelFitTable)
        if (row.nJewelID == jewelId) return row.abyFit[index] != 0;
    return false;
}

}  // namespace

bool IsJewelFit(int32_t jewelId, int fitCode) { return Flag(jewelId, fitCode, 12); }

bool IsItemFamilySlot(int32_t jewelId, int slot) { return Flag(jewelId, slot, 23); }
