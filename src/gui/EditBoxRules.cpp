/*
 * Finds a rule by linear search in the registered table, where the first row with an id wins.
 */
#include "gui/EditBoxRules.h"

namespace {
const EditBoxEnterRule* g_pRows = nullptr;
size_t g_nRows = 0;
}  // namespace

void SetEditBoxEnterRules(const EditBoxEnterRule* rows, size_t count) {
    g_pRows = rows;
    // Null rows force the count to 0, so the search never reads through the null pointer.
    g_nRows = rows ? count : 0;
}

const EditBoxEnterRule* FindEditBoxEnterRule(int id) {
    for (size_t i = 0; i < g_nRows; ++i)
        if (g_pRows[i].id == id) return &g_pRows[i];
    return nullptr;
}
