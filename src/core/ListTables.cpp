#include "core/ListTables.h"

#include <chrono>

// Zero-filled storage; only the fields that do not start at zero are written below.
QuestListTable g_QuestListDialog;
TextEntryTable g_TextEntryTable;
ThreeSlotTable g_ThreeSlotTable;

namespace {
int64_t g_nFillMicros = 0;

void FillListTables() {
    for (QuestListEntry& e : g_QuestListDialog.entries) {
        e.abySetting[3] = e.abySetting[4] = 255;  // +4, +5
        e.bySetting9 = 1;
        e.awValue[1] = e.awValue[2] = e.awValue[3] = 0xFFFF;
    }
    for (TextEntry& e : g_TextEntryTable.entries) {
        e.aby[4] = e.aby[5] = e.aby[7] = e.aby[8] = 255;
        e.aby[9] = 1;
        e.awValue[1] = e.awValue[2] = e.awValue[3] = e.awValue[4] = 0xFFFF;
    }
    for (int i = 0; i < 3; ++i) g_ThreeSlotTable.awA[i] = g_ThreeSlotTable.awB[i] = 0xFFFF;
}

// Runs before the entry point, after the zero fill of the storage above.
struct ListTableStart {
    ListTableStart() {
        const auto t0 = std::chrono::steady_clock::now();
        FillListTables();
        g_nFillMicros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    }
} g_ListTableStart;
}  // namespace

int64_t ListTableFillMicros() { return g_nFillMicros; }
