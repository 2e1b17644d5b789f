// The lines of hats: two values with the instance's bonus in one line each, five stats, the
// bonus values and the notes of some ids.
#include "data/CItemManager.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipWear.h"

using namespace equiptip;

namespace {

// A value with its bonus: label and numbers in one line, the bonus as a red span.
void ValueWithBonus(int value, int bonus, int bonusText, int plainText) {
    if (bonus > 0)
        Value(u"%s +%d {0xFFFF0000}+ %d{END}", {TipText(bonusText), value + bonus, bonus}, kTipWhite);
    else if (value != 0)
        Value(u"%s +%d", {TipText(plainText), value}, kTipWhite);
}

// Both ends of a range belong to it, as the one-id range 8650001 shows. The gaps count: 8650002
// and 8650038 have no note.
bool HasListNote(int32_t id) {
    static constexpr int32_t kRanges[][2] = {
        {8650001, 8650001}, {8650003, 8650037}, {8650039, 8650048}, {8650065, 8650072},
        {8650075, 8650227}, {8650229, 8650237}, {8650239, 8650263}, {8650265, 8650310},
    };
    for (const auto& r : kRanges)
        if (In(id, r[0], r[1])) return true;
    return false;
}

void GreenText(int textId) {
    const char16_t* t = TipText(textId);
    // An empty text adds no line, where TipValueLine would otherwise be called with nothing to
    // show.
    if (*t) TipValueLine(t, kTipGreen);
}

}  // namespace

void AddHatLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec8610000* r = g_ItemManager.FindItem8610000(item.nItemID);
    if (!r) return;
    SetCannotUse(call, false);
    const bool highlight = Highlighted(item);
    uint32_t colour = highlight ? kTipYellow : 0xFF54B1FFu;
    if (SexMismatch(r->sexLimit)) {
        // Highlight keeps the title yellow even on a sex mismatch; the item is marked as not
        // usable either way.
        colour = highlight ? kTipYellow : kTipRed;
        SetCannotUse(call, true);
    }
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), colour, false);

    // Words 5 and 6 of the record come first, ahead of the stats in words 0-4. Word 5 changes its
    // label when there is a bonus, word 6 uses one label for both cases.
    ValueWithBonus(r->w1[5], BonusValue(item, 5), 151020, 1015076);
    ValueWithBonus(r->w1[6], BonusValue(item, 6), 1015005, 1015005);

    // For these ids the third stat gets a plus sign and may bring a note directly below it:
    // 8699110 with word 2 at 4 shows +4, then text 1020029.
    const bool plusStat = In(r->id, 8699001, 8699999);
    struct Stat {
        int label;
        const char16_t* pattern;
    };
    const Stat stats[5] = {{1015096, u" %d"}, {1015094, u"%d"}, {1015013, plusStat ? u"+%d" : u"%d"},
                           {1015070, u"%d"}, {1015095, u"%d"}};
    for (int i = 0; i < 5; ++i) {
        // Skips the notes further down as well, so a third stat of 0 shows neither value nor note.
        if (r->w1[i] == 0) continue;
        Label(stats[i].label);
        Value(stats[i].pattern, {static_cast<int>(r->w1[i])}, kTipWhite);
        if (i == 2 && plusStat) {
            if (r->id == 8699001) TipValueLine(TipText(1020027), kTipGreen);
            else if (In(r->id, 8699101, 8699124)) TipValueLine(TipText(1020029), kTipGreen);
        }
    }
    AddBonusValueLines(item, u" %d  ");
    // At most one note of this chain appears; the list note after it is checked separately and can
    // follow.
    if (In(r->id, 8610661, 8610664)) TipValueLine(TipText(1140037), kTipGreen);
    else if (In(r->id, 8610665, 8610668)) TipValueLine(TipText(1140038), kTipGreen);
    else if (r->id == 8619001) TipValueLine(TipText(1120036), kTipGreen);
    if (HasListNote(item.nItemID)) GreenText(1015289);
}
