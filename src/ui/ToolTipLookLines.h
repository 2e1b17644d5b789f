#pragma once
// The pieces the look, accessory, socket, counter and range families of the item tooltip share.
#include <cstdint>

#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

namespace looktip {

// The title colour of these families.
constexpr uint32_t kTitleColour = 0xFF54B1FFu;

// A string-table text as a line of its own, copied as it stands.
inline void PlainLine(int textId, uint32_t colour, uint32_t style = kTipStyle) {
    FixedText line;
    line.Assign(TipText(textId));
    TipValueLine(line.c_str(), colour, style);
}

// The title in the title colour, red for a record of the other sex (0 is any); the sell price.
inline void SexTitle(ItemTipCall& call, const char16_t* name, int requiredSex, int32_t price) {
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(price));
    equiptip::TitleLine(call, name, equiptip::SexMismatch(requiredSex) ? kTipRed : kTitleColour, false);
}

// A label and a white value ending the line, only for a value above 0.
inline void PositiveStat(int label, int value, std::u16string_view pattern) {
    if (value <= 0) return;
    equiptip::Label(label);
    equiptip::Value(pattern, {value}, kTipWhite);
}

}  // namespace looktip
