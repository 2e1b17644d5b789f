// The lines of mantles: title, level, seven stats and the shared bonus-value lines.
#include "data/CItemManager.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipWear.h"

using namespace equiptip;

void AddMantleLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec8410000* r = g_ItemManager.FindItem8410000(item.nItemID);
    if (!r) return;
    SetCannotUse(call, false);
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
    // Highlight is tested first, so a highlighted mantle is yellow even when the sex does not
    // match; red appears only without highlight.
    const uint32_t colour = Highlighted(item) ? kTipYellow : SexMismatch(r->sexLimit) ? kTipRed : 0xFF54B1FFu;
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), colour, false);
    LevelLine(r->level, u" %d");
    // The record's words 5 and 7 are not shown.
    struct Stat {
        int word;
        int label;
        const char16_t* pattern;
    };
    // Each entry names its word of w1, since the words shown are not contiguous: 0-3, 5, 7 and 8,
    // in this order on screen. The doubled percent sign prints one, so 12 in word 5 reads 12 %.
    static constexpr Stat kStats[7] = {{0, 1015096, u" %d"}, {1, 1015094, u" %d"}, {2, 1015013, u" %d"},
                                       {3, 1015070, u" %d"}, {5, 1015095, u" %d %%"}, {7, 1015077, u" %d"},
                                       {8, 1015008, u" %d"}};
    // Words holding 0 add neither label nor value.
    for (const Stat& s : kStats)
        if (r->w1[s.word] != 0) {
            Label(s.label);
            Value(s.pattern, {static_cast<int>(r->w1[s.word])}, kTipWhite);
        }
    AddBonusValueLines(item);
    // Both end ids are included; the note comes last, below the bonus values.
    if (item.nItemID >= 8497001 && item.nItemID <= 8497166) {
        FixedText note;
        note.Assign(TipText(1015289));
        TipValueLine(note.c_str(), kTipGreen);
    }
}
