#pragma once
// The entry tables that the script functions and the interface-table loaders fill and the
// quest lists read: 4,000 entries each, prepared before the entry point.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One entry of the quest list that ADD_QUEST_LIST_DIALOG fills.
struct QuestListEntry {
    uint8_t byFlag;
    uint8_t abySetting[7];
    uint8_t byUnwritten;  // +8: the script function never writes it
    uint8_t bySetting9;
    uint16_t awValue[4];
    char16_t szText1[64];
    char16_t szText2[512];
};
static_assert(sizeof(QuestListEntry) == 1170 && offsetof(QuestListEntry, szText2) == 146);

struct TextEntry {
    uint8_t aby[10];
    uint16_t awValue[5];
    char16_t szTitle[64];
    char16_t aszText[5][512];
};
static_assert(sizeof(TextEntry) == 5268 && offsetof(TextEntry, aszText) == 148);
#pragma pack(pop)

constexpr int kListTableEntries = 4000;
struct QuestListTable {
    int32_t nCount;
    QuestListEntry entries[kListTableEntries];
};
struct TextEntryTable {
    int32_t nCount;
    TextEntry entries[kListTableEntries];
};
struct ThreeSlotTable {
    int32_t nCount;
    uint16_t awA[3], awB[3];  // -1 each
    uint16_t awC[3], awD[3];
    uint8_t aszText[3][256];
};

// Entry tables filled by script functions and the interface-table loaders.
extern QuestListTable g_QuestListDialog;
extern TextEntryTable g_TextEntryTable;
extern ThreeSlotTable g_ThreeSlotTable;

// Microseconds the start-up fill of the two 4,000-entry tables took (before the entry point).
int64_t ListTableFillMicros();
