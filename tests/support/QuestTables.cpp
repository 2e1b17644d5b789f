/*
 * Fills the two program-wide quest lists from specs for as long as a guard object lives. The
 * constructor remembers both counts and sets them to 0; each append snapshots the entry it is
 * about to overwrite, writes the new one and raises the count. The destructor copies the snapshots
 * and counts back. Both lists share one routine for the offer conditions, since they hold the same
 * values in differently split fields.
 */
#include "support/QuestTables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/ListTables.h"

namespace fixture {

namespace {
template <typename T>
std::vector<uint8_t> QuestTablesBytes(const T& v) {
    std::vector<uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

// The ten condition bytes and the three numbers every list entry starts with.
void WriteOffer(uint8_t* bytes, uint16_t* words, int questId, const QuestOffer& o) {
    bytes[0] = o.listed ? 1 : 0;
    // The narrowing casts turn a condition of -1 into 0xFF. Bytes 7 and 8 are not written here, so
    // callers pass zeroed storage.
    bytes[1] = static_cast<uint8_t>(o.minLevel);
    bytes[2] = static_cast<uint8_t>(o.maxLevel);
    bytes[3] = static_cast<uint8_t>(o.job);
    bytes[4] = static_cast<uint8_t>(o.faction);
    bytes[5] = static_cast<uint8_t>(o.factionSwitch);
    bytes[6] = static_cast<uint8_t>(o.transform);
    bytes[9] = static_cast<uint8_t>(o.sex);
    // Quest numbers are stored one lower than the ids: quest 1 becomes 0, and a prerequisite of 0
    // (none) becomes 0xFFFF.
    words[0] = static_cast<uint16_t>(questId - 1);
    words[1] = static_cast<uint16_t>(o.beforeQuestId - 1);
    words[2] = static_cast<uint16_t>(o.beforeState);
}
}  // namespace

ScopedQuestTables::ScopedQuestTables()
    : m_savedScriptCount(g_QuestListDialog.nCount), m_savedTableCount(g_TextEntryTable.nCount) {
    g_QuestListDialog.nCount = 0;
    g_TextEntryTable.nCount = 0;
}

ScopedQuestTables::~ScopedQuestTables() {
    for (auto& [i, b] : m_savedScript) std::memcpy(&g_QuestListDialog.entries[i], b.data(), b.size());
    for (auto& [i, b] : m_savedTable) std::memcpy(&g_TextEntryTable.entries[i], b.data(), b.size());
    g_QuestListDialog.nCount = m_savedScriptCount;
    g_TextEntryTable.nCount = m_savedTableCount;
}

int ScopedQuestTables::AddScriptQuest(const ScriptQuestSpec& spec) {
    // A negative count, which SetScriptCount can leave behind, appends at entry 0.
    const int i = g_QuestListDialog.nCount < 0 ? 0 : g_QuestListDialog.nCount;
    if (i >= kListTableEntries) return -1;
    QuestListEntry& e = g_QuestListDialog.entries[i];
    // The snapshot has to come before the memset, or the old entry would be lost.
    m_savedScript.emplace_back(i, QuestTablesBytes(e));
    std::memset(&e, 0, sizeof e);
    uint8_t bytes[10] = {};
    WriteOffer(bytes, e.awValue, spec.questId, spec.offer);
    e.byFlag = bytes[0];
    // This entry splits the ten bytes over three fields: byte 0 is the flag, bytes 1 to 7 the
    // settings and byte 9 its own field; byte 8 is dropped.
    std::memcpy(e.abySetting, bytes + 1, 7);
    e.bySetting9 = bytes[9];
    e.awValue[3] = static_cast<uint16_t>(spec.kind);
    g_QuestListDialog.nCount = i + 1;
    return i;
}

int ScopedQuestTables::AddTableQuest(const TableQuestSpec& spec) {
    const int i = g_TextEntryTable.nCount < 0 ? 0 : g_TextEntryTable.nCount;
    if (i >= kListTableEntries) return -1;
    TextEntry& e = g_TextEntryTable.entries[i];
    m_savedTable.emplace_back(i, QuestTablesBytes(e));
    std::memset(&e, 0, sizeof e);
    WriteOffer(e.aby, e.awValue, spec.questId, spec.offer);
    // In the table the second number is the prerequisite too, and an alternative number for the
    // in-progress search: a spec's second quest replaces the prerequisite when given.
    if (spec.secondQuestId != 0) e.awValue[1] = static_cast<uint16_t>(spec.secondQuestId - 1);
    e.awValue[4] = static_cast<uint16_t>(spec.group);
    // One unit is held back for the terminator, which the memset above has already written.
    const size_t n = std::min(spec.name.size(), std::size(e.szTitle) - 1);
    std::memcpy(e.szTitle, spec.name.data(), n * sizeof(char16_t));
    g_TextEntryTable.nCount = i + 1;
    return i;
}

void ScopedQuestTables::SetScriptCount(int count) { g_QuestListDialog.nCount = count; }
void ScopedQuestTables::SetTableCount(int count) { g_TextEntryTable.nCount = count; }

}  // namespace fixture
