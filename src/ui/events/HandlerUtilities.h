#pragma once
// Small helpers the dialog handlers share: an absolute value, a search of 16-bit values, the
// notice table of three entries, square rectangles, centring and the "none" resets.
#include <cstdint>

#include "platform/WinRect.h"

// |v|; the most negative value, which has no positive counterpart, gives the largest one.
int32_t AbsInt(int32_t v);
// The first of count values equal to value, or null (count 0 or below, or no match).
const int16_t* FindShortInArray(const int16_t* values, int count, int16_t value);
const int16_t* FindShortInArray(const int16_t* values, int count, const int16_t* value);

// A table of at most three notices, each four values and a text.
struct NotifyTable {
    static constexpr int kEntries = 3;
    static constexpr int kTextChars = 128;
    struct Entry {
        int32_t anValue[4] = {};
        char16_t szText[kTextChars] = {};
    };
    int nCount = 0;
    Entry aEntries[kEntries];
};
// Appends an entry (the text cut to fit); a full table stays as it is.
void PushNotifyEntry(NotifyTable& table, int32_t a, int32_t b, int32_t c, int32_t d, const char16_t* text);

// The square of side n with its top-left corner at (x, y).
void SetSquareRect(RECT& rc, int x, int y, int n);
// (width - ownWidth) / 2 into offsetX: what centres something of ownWidth across width.
void CentreOffset(int& offsetX, int width, int ownWidth);

// The "none" resets of small records: every value -1, the range record's third value 0.
void ResetTripleShort(int16_t (&values)[3]);
void ResetTripleInt(int32_t (&values)[3]);
void ResetRangeRecord(int32_t (&values)[4]);

// A pick of a slot: the page and slot (16-bit, -1 none), three values and an id (-1 none).
struct SlotPick {
    int16_t nPage = -1, nSlot = -1;
    int32_t anValue[3] = {};
    int32_t nId = -1;
};
void ResetSlotPick(SlotPick& pick);

// A reward choice: 20 bytes of text, seven chosen entries (255 none) and two ids (-1 none).
struct RewardChoice {
    uint8_t abText[20] = {};
    uint8_t abEntry[7] = {255, 255, 255, 255, 255, 255, 255};
    int32_t anId[2] = {-1, -1};
};
void ResetRewardChoice(RewardChoice& choice);

// The 48-byte request record before it is filled again: every byte 0, header included.
void ClearRecord48(uint8_t (&record)[48]);
