/*
 * Looks up place names by row number in one shared vector; every read goes through a
 * bounds-checked helper, so a row outside it yields an empty name.
 */
#include "data/AreaTablePending.h"

std::vector<AreaRowPending> g_AreaRowsPending;

namespace {
const AreaRowPending* AreaRowAt(int row) {
    return row >= 0 && row < static_cast<int>(g_AreaRowsPending.size()) ? &g_AreaRowsPending[static_cast<size_t>(row)]
                                                                        : nullptr;
}
}  // namespace

int GetAreaCount() { return static_cast<int>(g_AreaRowsPending.size()); }

std::u16string GetAreaName1(int row) {
    const AreaRowPending* r = AreaRowAt(row);
    return r ? r->aszName[0] : std::u16string();
}

std::u16string GetAreaName2(int row, const std::u16string& first) {
    const AreaRowPending* r = AreaRowAt(row);
    return r && r->aszName[0] == first ? r->aszName[1] : std::u16string();
}

std::u16string GetAreaName3(int row, const std::u16string& second) {
    const AreaRowPending* r = AreaRowAt(row);
    // Only the second-level name is compared, not the first: for a row A, B, C, passing B gives C.
    return r && r->aszName[1] == second ? r->aszName[2] : std::u16string();
}
