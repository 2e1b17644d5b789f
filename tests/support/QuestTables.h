#pragma once
// Our writer of the two quest lists the quest windows read: the script quest list that
// ADD_QUEST_LIST_DIALOG registers and the quest table records, each entry from a spec of its
// offer conditions; what it writes is put back at the end of the guard's life. Shared by the
// handlers' tests, their benchmark and their fuzz target (no test framework here).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// The offer conditions both lists keep at the same places (-1: no condition).
struct QuestOffer {
    bool listed = true;
    int minLevel = 1, maxLevel = 200;
    int job = -1, faction = -1, factionSwitch = 0, transform = -1, sex = 0;
    int beforeQuestId = 0, beforeState = -1;  // prerequisite quest id (0 none) and its state
};

struct ScriptQuestSpec {
    int questId = 0;
    int kind = 0;  // -1 not listed, 0 by level band, 1-5 the groups
    QuestOffer offer;
};

struct TableQuestSpec {
    int questId = 0;
    int group = 1;  // 0 not listed, 1-23 the region groups, 101-103 the special values
    std::u16string name;
    int secondQuestId = 0;  // the record's second quest number + 1 (0 none)
    QuestOffer offer;
};

class ScopedQuestTables {
public:
    // Both lists start empty (counts 0).
    ScopedQuestTables();
    ~ScopedQuestTables();
    ScopedQuestTables(const ScopedQuestTables&) = delete;
    ScopedQuestTables& operator=(const ScopedQuestTables&) = delete;

    // Appends an entry and returns its index (-1 when the list is full).
    int AddScriptQuest(const ScriptQuestSpec& spec);
    int AddTableQuest(const TableQuestSpec& spec);
    // Sets a list's count as a file or script might claim it (not checked here).
    void SetScriptCount(int count);
    void SetTableCount(int count);

private:
    int m_savedScriptCount = 0, m_savedTableCount = 0;
    std::vector<std::pair<int, std::vector<uint8_t>>> m_savedScript, m_savedTable;
};

}  // namespace fixture
