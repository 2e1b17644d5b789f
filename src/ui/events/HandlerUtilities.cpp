/*
 * Stateless helpers that work only on what the caller passes in; the resets overwrite a whole
 * record in place, so nothing of an earlier use remains.
 */
#include "ui/events/HandlerUtilities.h"

#include <algorithm>
#include <limits>

int32_t AbsInt(int32_t v) {
    // Negating this value would overflow, which is undefined for signed integers.
    if (v == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return v < 0 ? -v : v;
}

const int16_t* FindShortInArray(const int16_t* values, int count, int16_t value) {
    if (!values) return nullptr;
    for (int i = 0; i < count; ++i)
        if (values[i] == value) return values + i;
    return nullptr;
}

const int16_t* FindShortInArray(const int16_t* values, int count, const int16_t* value) {
    return value ? FindShortInArray(values, count, *value) : nullptr;
}

void PushNotifyEntry(NotifyTable& table, int32_t a, int32_t b, int32_t c, int32_t d, const char16_t* text) {
    // A negative count is turned away too, as it would index before the array.
    if (table.nCount < 0 || table.nCount >= NotifyTable::kEntries) return;
    NotifyTable::Entry& e = table.aEntries[table.nCount++];
    e.anValue[0] = a, e.anValue[1] = b, e.anValue[2] = c, e.anValue[3] = d;
    int n = 0;
    // Stops at 127 characters to keep room for the terminator; a null text gives an empty one.
    for (; text && text[n] && n < NotifyTable::kTextChars - 1; ++n) e.szText[n] = text[n];
    // Clears the whole tail, so a reused entry keeps no remains of a longer text.
    std::fill(e.szText + n, e.szText + NotifyTable::kTextChars, u'\0');
}

void SetSquareRect(RECT& rc, int x, int y, int n) { rc = RECT{x, y, x + n, y + n}; }

// The offset turns negative when ownWidth is larger: widths 100 and 140 give -20.
void CentreOffset(int& offsetX, int width, int ownWidth) { offsetX = (width - ownWidth) / 2; }

void ResetTripleShort(int16_t (&values)[3]) { std::fill(std::begin(values), std::end(values), int16_t{-1}); }

void ResetTripleInt(int32_t (&values)[3]) { std::fill(std::begin(values), std::end(values), -1); }

void ResetRangeRecord(int32_t (&values)[4]) {
    values[0] = values[1] = values[3] = -1;
    values[2] = 0;
}

void ResetSlotPick(SlotPick& pick) { pick = SlotPick{}; }

void ResetRewardChoice(RewardChoice& choice) { choice = RewardChoice{}; }

void ClearRecord48(uint8_t (&record)[48]) { std::fill(std::begin(record), std::end(record), uint8_t{0}); }
