#pragma once
// What the NPC dialog's and the small timer windows' statics show, set by the code that opens
// those windows: the date line, the countdown, the quest of the time line, and two short lists.
#include <cstdint>

class jSprite;

struct DateLine {
    int32_t nMonth = 0, nDay = 0, nHour = 0, nMinute = 0;  // hour 0-23
};
extern DateLine g_DateLine;

// Update steps left on the countdown of dialog 49082 (40 a second), -1 while it is off, and
// the digits it is drawn with (frames 0-9).
extern int32_t g_nCountdownTicks;
extern jSprite* g_pCountdownDigits;
// The quest whose time left the quest time line shows, -1 for none.
extern int32_t g_nTimeLineQuestId;

constexpr int kNameListNames = 3, kNameListUnits = 128;
struct NameList {
    int32_t nCount = 0;
    char16_t aszName[kNameListNames][kNameListUnits] = {};
};
extern NameList g_NameList;

// A list of texts whose entries 1-4 the numbered list shows; null while there is none. The
// owner keeps nCount entries (entry 0 included).
struct TextList {
    int32_t nCount = 0;
    const char16_t* const* ppEntries = nullptr;
};
extern const TextList* g_pTextList;
