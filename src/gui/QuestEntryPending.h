#pragma once
// TODO(ui): the quest state the quest windows' code keeps: the state map with each quest's
// step counter and kill counters, the read flags, and the adding code of the two windows.
#include <cstdint>
#include <map>

struct QuestEntry {
    uint8_t byState = 0;  // 0 never taken, 1 in progress, 2 done
    int32_t nStep = 0;
    std::map<int32_t, int32_t> killCounts;  // by monster id
};

// The entry of a quest; an empty one is inserted for an absent id.
QuestEntry& GetQuestEntry(int32_t questId);
// The entry of a quest, or null without inserting.
QuestEntry* FindQuestEntry(int32_t questId);
void ClearQuestEntriesPending();

// Read flags of the quest window's first category and the count of quests not read yet.
extern std::map<int32_t, uint8_t> g_QuestReadFlags;
extern int32_t g_nUnreadQuestCount;

class CGUIListBoxTree;
// The windows' adding code for a quest that has no node yet (quest window, quest list window).
void InsertQuestWindowNode(CGUIListBoxTree* tree, int category, int questId);
void InsertTableQuestNode(CGUIListBoxTree* tree, int category, int questId);
