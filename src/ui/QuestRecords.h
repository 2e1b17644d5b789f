#pragma once
// The quest records copied once at start-up from the quest list table: each quest's text entry
// (flags, numbers, name, joined description and four further texts) and, beside it, its goal
// text and goal kind.
#include <cstdint>
#include <map>

constexpr int kQuestRecordSlots = 4000;
constexpr int kQuestGoalChars = 66;

// Per quest id: the goal text (a name in square brackets) and the goal kind (1 map, 2 NPC,
// 3 a name of a world-map list).
struct QuestGoalTable {
    char16_t aszText[kQuestRecordSlots][kQuestGoalChars];
    int32_t anKind[kQuestRecordSlots];
};
extern QuestGoalTable g_QuestGoalTable;

// Copies every record of the quest list table into g_TextEntryTable and g_QuestGoalTable, then
// deletes the table. Without the table nothing happens. Ids of 4,000 and more are skipped with
// a game-master notice; the joined description is cut to 511 characters.
void CopyQuestList();

// The read flags of the quest window's first category (quest id -> 1 once its details were
// shown) and the count of quests not read yet, which the quest button blinks on. Nothing is
// known to raise the count, so it only falls as quests are read.
extern std::map<int32_t, uint8_t> g_QuestReadFlags;
extern int32_t g_nUnreadQuestCount;
