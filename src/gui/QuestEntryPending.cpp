// TODO(ui): replaced by the quest windows' code.
#include "gui/QuestEntryPending.h"

namespace {
// Built on first use, so entries can be requested during the initialisation of other globals.
std::map<int32_t, QuestEntry>& StateMap() {
    static std::map<int32_t, QuestEntry> m;
    return m;
}
}  // namespace

std::map<int32_t, uint8_t> g_QuestReadFlags;
int32_t g_nUnreadQuestCount = 0;

// The reference stays valid while other quests are inserted, as map nodes do not move;
// ClearQuestEntriesPending ends it.
QuestEntry& GetQuestEntry(int32_t questId) { return StateMap()[questId]; }
QuestEntry* FindQuestEntry(int32_t questId) {
    auto it = StateMap().find(questId);
    return it == StateMap().end() ? nullptr : &it->second;
}
// Drops states, steps and kill counts, but leaves the read flags and unread count alone.
void ClearQuestEntriesPending() { StateMap().clear(); }

void InsertQuestWindowNode(CGUIListBoxTree*, int, int) {}
void InsertTableQuestNode(CGUIListBoxTree*, int, int) {}
