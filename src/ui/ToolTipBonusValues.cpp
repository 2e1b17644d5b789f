// The shared bonus-value lines and the lines of the wearable items 8310000-8409999.
#include "ui/ToolTipBonusValues.h"

#include "data/CItemManager.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

void AddBonusValueLines(const _ITEM_INFO& item, std::u16string_view valuePattern) {
    static constexpr int kLabels[4] = {1015096, 1015013, 1015094, 1015070};
    int shown = 0;
    bool open = false;
    for (int i = 0; i < 4; ++i) {
        const int v = BonusValue(item, i + 1);
        if (v <= 0) continue;
        // Pairs are formed from the values shown, not from their numbers: with values 1 and 3
        // positive and 2 at zero, 1 and 3 share a line.
        ++shown;
        Label(kLabels[i], kTipYellow);
        // The first of a pair keeps the line open, the second ends it; the fourth value always
        // ends its line.
        if (shown % 2 == 1 && i != 3) {
            Piece(valuePattern, {v}, kTipWhite);
            open = true;
        } else {
            Value(valuePattern, {v}, kTipWhite);
            open = false;
        }
    }
    // With values 1 to 3 positive and 4 at zero, the third leaves its line open and no fourth
    // comes to end it.
    if (open) EndWithBlank();
}

void AddGradedBonusLines(const _ITEM_INFO& item, const ExtraBonus& extra) {
    AddBonusValueLines(item, u" %d  ");
    static constexpr int kLaterLabels[2] = {151020, 1015005};
    for (int n = 5; n <= 6; ++n)
        if (BonusValue(item, n) > 0) {
            // Bonus values 5 and 6 use labels 0 and 1, hence the shift by 5.
            Label(kLaterLabels[n - 5], kTipYellow);
            Value(u" %d ", {BonusValue(item, n)}, kTipWhite);
        }
    if (const int v = SignedByteAt(item, extra.offset); v > 0) {
        Label(extra.label, kTipYellow);
        Value(extra.pattern, {v}, kTipRed);
    }
}

void AddWear8310000Lines(ItemTipCall& call) {
    const ItemRec8310000* r = g_ItemManager.FindItem8310000(call.item.nItemID);
    if (!r) return;
    DescribedWearHead(call, r->name.s, r->sexLimit, static_cast<uint32_t>(r->classValue), r->description.s, r->level);
    const int32_t e = g_ItemManager.SumSlotValues(call.item);
    // The second and third labels are in the opposite order to those in AddBonusValueLines, so the
    // two arrays cannot be merged.
    static constexpr int kStatLabels[4] = {1015096, 1015094, 1015013, 1015070};
    for (int i = 0; i < 4; ++i)
        if (r->w1[i] > 0) {
            Label(kStatLabels[i]);
            Value(u" %d", {static_cast<int>(r->w1[i])}, kTipWhite);
        }
    // Stat values 5 and 6 (the record's sixth and seventh words) with the bonus's factor.
    struct Scaled {
        int label;
        int value;
        int32_t factor;
    };
    // With a slot sum of 3, a first value of 10 reads "10 +120" (3 times 40). A first value of 0
    // shows the red 120 alone, and the second entry would add 75.
    const Scaled scaled[2] = {{1015077, r->w1[5], 40}, {1015008, r->w1[6], 25}};
    for (const Scaled& s : scaled) {
        if (s.value == 0 && e <= 0) continue;
        Label(s.label);
        if (s.value != 0) {
            if (e > 0) {
                // Piece keeps the line open so that the red part follows on the same line.
                Piece(u" %d", {s.value}, kTipWhite);
                Value(u" +%d", {Mul32(e, s.factor)}, kTipRed);
            } else {
                Value(u" %d", {s.value}, kTipWhite);
            }
        } else {
            Value(u" %d", {Mul32(e, s.factor)}, kTipRed);
        }
    }
    AddBonusValueLines(call.item);
    UpgradesLeftLine(r->b3, call.item);
    // This one id gets three further lines after the shared ones.
    if (r->id == 8390001)
        for (int id : {1010023, 1010025, 1010027}) TipValueLine(TipText(id), kTipGreen);
}
