// The lines of the worn gear 8210000-8309999: ten stats with the instance's enhancement and
// enchant parts in red, the weighted counter sum of the special ids, bonus values and the base
// upgrade slots.
#include "data/CItemManager.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipEquip.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

namespace {

// The ids whose zero stat still shows the bonus, and among them those that show the counter sum.
bool InStatSet(int stat, int32_t id) {
    switch (stat) {
        case 0: return In(id, 8211011, 8211015) || id == 8211051 || id == 8211061 || id == 8211071 || id == 8211081;
        case 1:
            return In(id, 8211021, 8211025) || id == 8211052 || id == 8211062 || id == 8211072 || id == 8211082 ||
                   In(id, 8211101, 8211112);
        case 2: return In(id, 8211031, 8211035) || id == 8211053 || id == 8211063 || id == 8211073 || id == 8211083;
        case 3: return In(id, 8211041, 8211045) || id == 8211054 || id == 8211064 || id == 8211074 || id == 8211084;
        default: return false;
    }
}

bool IsSumId(int stat, int32_t id) {
    switch (stat) {
        case 0: return id == 8211051;
        case 1: return id == 8211052 || In(id, 8211101, 8211112);
        case 2: return id == 8211053;
        case 3: return id == 8211054;
        default: return false;
    }
}

// 5 x counter 1 + 4 x counter 2 + ... + counter 5, the counters signed and not clamped.
int32_t WeightedCounterSum(const _ITEM_INFO& item) {
    int32_t s = 0;
    for (int i = 0; i < 5; ++i) s += (5 - i) * SignedByteAt(item, 5 + i);
    return s;
}

}  // namespace

void AddGear8210000Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec8210000* r = g_ItemManager.FindItem8210000(item.nItemID);
    if (!r) return;
    DescribedWearHead(call, r->name.s, r->sexLimit, static_cast<uint32_t>(r->classValue), r->description.s, r->level);
    const int32_t e = g_ItemManager.SumSlotValues(item);

    static constexpr int kFirstLabels[4] = {1015096, 1015094, 1015013, 1015070};
    for (int i = 0; i < 4; ++i) {
        const int v = r->w1[i];
        if (v != 0) {
            Label(kFirstLabels[i]);
            if (e > 0) {
                Piece(u" %d", {v}, kTipWhite);
                Value(u" +%d", {e}, kTipRed);
            } else {
                Value(u" %d", {v}, kTipWhite);
            }
        } else if (e > 0 && InStatSet(i, r->id)) {
            if (IsSumId(i, r->id)) {
                const int32_t s = WeightedCounterSum(item);
                if (s > 0) {
                    Label(kFirstLabels[i]);
                    Value(u" %d", {s}, kTipRed);
                }
            } else {
                Label(kFirstLabels[i]);
                Value(u" %d", {e}, kTipRed);
            }
        }
    }

    // Stats 7, 5, 8 and 6 with the enchant byte and factor each takes (bytes 13, 12, 14, 11).
    struct Enchanted {
        int stat;  // index into the record's ten words
        int label;
        int byteOffset;
        int32_t factor;
        bool sumInNumber;  // stat 8 shows the value with its bonus added
    };
    static constexpr Enchanted kEnchanted[4] = {
        {6, 1015031, 13, 14, false}, {4, 1015026, 12, 14, false}, {7, 220035, 14, 28, true}, {5, 1015095, 11, 4, false}};
    for (const Enchanted& x : kEnchanted) {
        const int v = r->w1[x.stat];
        const int b = SignedByteAt(item, x.byteOffset);
        const int32_t bonus = b > 0 ? b * x.factor : 0;
        if (v != 0) {
            Label(x.label);
            const int32_t number = x.sumInNumber ? v + bonus : v;
            const std::u16string_view pattern = x.sumInNumber ? u"%d" : u" %d";
            if (bonus > 0) {
                Piece(pattern, {number}, kTipWhite);
                Value(u" +%d", {bonus}, kTipRed);
            } else {
                Value(pattern, {number}, kTipWhite);
            }
        } else if (bonus > 0) {
            Label(x.label);
            Value(x.sumInNumber ? u"%d" : u" %d", {bonus}, kTipRed);
        }
    }
    static constexpr int kLastLabels[2] = {1015077, 1015008};
    for (int i = 0; i < 2; ++i)
        if (r->w1[8 + i] != 0) {
            Label(kLastLabels[i]);
            Value(u" %d", {static_cast<int>(r->w1[8 + i])}, kTipWhite);
        }
    AddBonusValueLines(item);
    UpgradesLeftLine(r->b3, call.item);
}
