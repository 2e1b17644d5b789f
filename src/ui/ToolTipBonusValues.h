#pragma once
// The bonus-value lines that the worn-item tooltips share, and the lines of the wearable items
// 8310000-8409999.
#include <string_view>

#include "data/ItemInfo.h"

struct ItemTipCall;

// Bonus values 1-4 of the item (bytes 15-18), each positive one as a yellow label and its value
// in white, two to a line; a line the last value left open is ended by one space. The value's
// pattern differs by family ("%d", " %d ", " %d  ").
void AddBonusValueLines(const _ITEM_INFO& item, std::u16string_view valuePattern = u"%d");
// The instance lines of a graded equipment piece or dress: bonus values 1-4 (" %d  "), bonus values
// 5 and 6 and the extra bonus value (the byte at extraOffset) in red under its label.
struct ExtraBonus {
    int offset;
    int label;
    const char16_t* pattern;
};
void AddGradedBonusLines(const _ITEM_INFO& item, const ExtraBonus& extra);
// The lines of ids 8310000-8409999.
void AddWear8310000Lines(ItemTipCall& call);
