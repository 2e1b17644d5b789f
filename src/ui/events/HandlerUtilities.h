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
