/*
 * Moves the quest list table into fixed arrays indexed by quest id, so that the table can be
 * freed. CopyQuestList walks the records and CopyRecord fills both the text entry and the goal
 * entry of the same id. The texts are copied by value because the table that supplies them is
 * deleted afterwards.
 */
#include "ui/QuestRecords.h"

#include <algorithm>
#include <string>

#include "core/ListTables.h"
#include "core/CLog.h"
#include "gui/UILoaders.h"
#include "tables/TblClasses.h"

QuestGoalTable g_QuestGoalTable;

namespace {
// Copies at most n - 1 units and always terminates the field.
void Put(char16_t* field, size_t n, std::u16string_view text) {
    // Needs n of at least 1, as n - 1 would wrap for 0. The rest of the field is zeroed, so no
    // older text remains behind a shorter one.
    const size_t len = std::min(text.size(), n - 1);
    std::copy_n(text.data(), len, field);
    std::fill(field + len, field + n, u'\0');
}

std::u16string_view View(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

// The first description text, then each further one that is not empty after a blank line.
std::u16string JoinedDescription(const ListQuestTbl& table, const TB_LISTQUEST& r) {
    // Texts "A", "" and "C" join as "A", a blank line and "C"; an empty one leaves no gap.
    std::u16string text(View(table.Text(r.aszDesc[0])));
    for (int i = 1; i < 4; ++i) {
        const std::u16string_view more = View(table.Text(r.aszDesc[i]));
        if (more.empty()) continue;
        text += u"\n\n";
        text += more;
    }
    return text;
}

void CopyRecord(const ListQuestTbl& table, const TB_LISTQUEST& r) {
    const int id = r.nID;
    // Checked before the id indexes either array.
    if (id >= kQuestRecordSlots) {
        g_Log.Write("quest list: quest id %d is past the %d records", id, kQuestRecordSlots);
        ShowGMMessageF(u"Error", u"QuestList id %d", {id});
        return;
    }
    TextEntry& e = g_TextEntryTable.entries[id];
    // Any nonzero value becomes 1; the quest progress list reads this byte as the quest's kind.
    e.aby[0] = r.byEnabled != 0 ? 1 : 0;
    std::copy(std::begin(r.abySetting), std::end(r.abySetting), e.aby + 1);
    std::copy(std::begin(r.awValue), std::end(r.awValue), e.awValue);
    e.awValue[4] = r.wValue;
    Put(e.szTitle, std::size(e.szTitle), View(table.Text(r.szName)));
    Put(e.aszText[0], std::size(e.aszText[0]), JoinedDescription(table, r));
    for (int i = 0; i < 4; ++i) Put(e.aszText[1 + i], std::size(e.aszText[1 + i]), View(table.Text(r.aszMore[i])));
    Put(g_QuestGoalTable.aszText[id], kQuestGoalChars, View(table.Text(r.szGoal)));
    g_QuestGoalTable.anKind[id] = r.nGoalKind;
}
}  // namespace

void CopyQuestList() {
    if (!g_pListQuestTbl) return;
    ListQuestTbl& table = *g_pListQuestTbl;
    table.Walk([&](const TB_LISTQUEST& r) {
        CopyRecord(table, r);
        return false;
    });
    // The count must be read before the table is deleted. Clearing the pointer afterwards makes a
    // second call return at once.
    g_TextEntryTable.nCount = std::clamp(table.Count(), 0, kListTableEntries);
    delete g_pListQuestTbl;
    g_pListQuestTbl = nullptr;
}

std::map<int32_t, uint8_t> g_QuestReadFlags;
int32_t g_nUnreadQuestCount = 0;
