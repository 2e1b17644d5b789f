#pragma once
// The quest window's list of quests in progress (list box 16056): a title line per quest, a
// line per goal with its count coloured by whether it is met, then the running letter quest.
#include <cstdint>

struct QUESTDATA;

struct QuestSortEntry {
    int32_t id = -1;
    int16_t needLevel = -1;
    uint8_t kind = 0;
};
constexpr int kActiveQuestSlots = 16;
extern QuestSortEntry g_ActiveQuestOrder[kActiveQuestSlots];

constexpr uint32_t kQuestTitleColour = 0xFF00FFFFu;
constexpr uint32_t kQuestPlainColour = 0xFFFFFFFFu;
constexpr uint32_t kQuestMetColour = 0xFFFF6533u;
constexpr int kQuestWindowId = 16000;
constexpr int kQuestListId = 16056;
// The longest line the list handles; longer texts are cut before they are wrapped.
constexpr int kQuestLineChars = 127;

// Rebuilds the list from the quest state. Quests in progress past the 16 the order holds are
// left out (and logged).
void UpdateQuestList();
void FillQuestProgressList(int count);
// Adds a text wrapped to the window's width less 30: a second line starts with eight tabs, or
// with seven after the "\n" marker.
void AddQuestListLine(const char16_t* text, uint32_t colour);
// The quest's progress record of the local player; an empty one is inserted for an absent id.
QUESTDATA& GetQuestEntry(int32_t questId);
