#include "data/JewelFitPending.h"

std::vector<JewelFitRow> g_JewelFitTable;

bool IsJewelFit(int32_t jewelId, int fitCode) {
    if (fitCode < 0 || fitCode >= 12) return false;
    for (const JewelFitRow& row : g_JewelFitTable)
        if (row.nJewelID == jewelId) return row.abyFit[fitCode] != 0;
    return false;
}
