// TODO(gui): replaced by the multi-column list.
#include "gui/EditBoxPending.h"

#include <array>
#include <string>
#include <vector>

#include "platform/Crt.h"

namespace {
struct NameRow {
    std::array<std::u16string, 2> name;
    std::u16string shortcut;
};
std::vector<NameRow> g_rows;
int g_nScroll = 0;
}  // namespace

int NameListScrollPos() { return g_nScroll; }
int NameListRowCount() { return static_cast<int>(g_rows.size()); }

// A linear search through the rows that stops at the first match. Rows without a shortcut are
// skipped.
int NameListIsNameFree(const char16_t* text) {
    if (!text || !*text) return 1;
    for (const NameRow& r : g_rows)
        if (!r.shortcut.empty() && plat::WcsIcmp(r.shortcut.c_str(), text) == 0) return 0;
    return 1;
}

bool NameListSetName(int row, int column, const char16_t* text) {
    // Both indexes are checked before the casts to size_t, which would turn -1 into a huge index.
    if (row < 0 || row >= NameListRowCount() || column < 0 || column > 1) return false;
    g_rows[static_cast<size_t>(row)].name[static_cast<size_t>(column)] = text ? text : u"";
    return true;
}

void SetNameListPending(int rows, int scrollPos, const char16_t* shortcut) {
    // The old rows and their names are all dropped; a negative count gives an empty list. Only row
    // 0 receives the shortcut.
    g_rows.assign(static_cast<size_t>(rows < 0 ? 0 : rows), NameRow{});
    if (!g_rows.empty() && shortcut) g_rows[0].shortcut = shortcut;
    g_nScroll = scrollPos;
}

// The result points into the row, so rewriting that cell or rebuilding the list invalidates it.
const char16_t* NameListName(int row, int column) {
    if (row < 0 || row >= NameListRowCount() || column < 0 || column > 1) return u"";
    return g_rows[static_cast<size_t>(row)].name[static_cast<size_t>(column)].c_str();
}
