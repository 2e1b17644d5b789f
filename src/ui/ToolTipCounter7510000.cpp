// The 7510000 wearables: the enhancement raises the value of the record's kind; thirteen ids show
// a weighted sum of their counters in place of their base values.
#include <initializer_list>

#include "data/CItemManager.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipCounter.h"
#include "ui/ToolTipLookLines.h"

using namespace equiptip;
using namespace looktip;

namespace {

struct Raise {
    int32_t x;  // the enhancement bonus of the item
    int kind;   // the record's enhancement kind
};

bool KindIn(const Raise& raise, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (raise.kind == k) return true;
    return false;
}

// A value with the red addition of the enhancement when the record's kind is among `kinds`; the
// addition ends a line of its own. `half` shows the addition as half the bonus, to one decimal.
void RaisedLine(int label, int value, const Raise& raise, std::initializer_list<int> kinds, bool half) {
    const bool raised = KindIn(raise, kinds) && raise.x > 0;
    if (value <= 0 && !raised) return;
    Label(label);
    if (value != 0) Value(u" %d", {value}, kTipWhite);
    if (!raised) return;
    if (half) Value(u" +%.1f", {static_cast<double>(raise.x) * 0.5}, kTipRed);
    else Value(u" +%d", {raise.x}, kTipRed);
}

constexpr int kBaseLabels[4] = {1015096, 1015094, 1015013, 1015070};

// The four base bonus bytes (offsets 11-14).
int BaseBonus(const _ITEM_INFO& item, int i) { return SignedByteAt(item, 11 + i); }

// Value 5 and 6, then the upgrade limit.
void LaterValues(const ItemRec7510000& r, const _ITEM_INFO& item) {
    PositiveStat(1015077, r.w2[8], u" %d");
    PositiveStat(1015008, r.w2[9], u" %d");
    UpgradesLeftLine(r.b3, item);
}

// The sum line of the thirteen special ids; false for an ordinary id.
bool SpecialSum(int32_t id, int32_t& factor, int& label) {
    struct Special {
        int32_t id;
        int32_t factor;  // 0: no sum line
        int label;
    };
    static constexpr Special kSpecial[13] = {
        {7511051, 200, 1074496}, {7511065, 200, 1074496}, {7511052, 15, 1015032}, {7511062, 15, 1015032},
        {7511071, 15, 1015032},  {7511053, 15, 1015027},  {7511063, 15, 1015027}, {7511072, 15, 1015027},
        {7511054, 240, 1065126}, {7511066, 240, 1065126}, {7511061, 0, 0},        {7511064, 0, 0},
        {7511108, 0, 0},
    };
    for (const Special& s : kSpecial)
        if (s.id == id) {
            factor = s.factor;
            label = s.label;
            return true;
        }
    return false;
}

}  // namespace

void AddItem7510000Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec7510000* r = g_ItemManager.FindItem7510000(item.nItemID);
    if (!r) return;
    SetCannotUse(call, false);
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
    TitleLine(call, r->name.s, kTitleColour, false);
    Value(u"%s", {r->description.s}, kTipGreen);
    LevelLine(r->b1, u" %d");
    const Raise raise{g_ItemManager.SumSlotValues(item), r->weightIndex};
    // Record words 4-7 are the values raised by kinds 2, 3, 1 and 4.
    const int k2 = r->w2[4], k3 = r->w2[5], k1 = r->w2[6], k4 = r->w2[7];
    int32_t factor = 0;
    int label = 0;
    if (!SpecialSum(item.nItemID, factor, label)) {
        for (int i = 0; i < 4; ++i) {
            const int v = r->w2[i], b = BaseBonus(item, i);
            if (v <= 0 && b <= 0) continue;
            Label(kBaseLabels[i]);
            if (v != 0) Value(u" %d", {v}, kTipWhite);
            if (b > 0) Value(u" +%d", {Mul32(b, 3)}, kTipRed);
        }
        RaisedLine(220035, k1, raise, {1}, false);
        RaisedLine(1015031, k2, raise, {2}, false);
        RaisedLine(1015026, k3, raise, {3}, false);
        RaisedLine(1015095, k4, raise, {4}, true);
        LaterValues(*r, item);
    } else {
        // The signed counters: a negative one lowers the sum.
        int32_t w = 0;
        for (int i = 0; i < 5; ++i) w = Add32(w, Mul32(SignedByteAt(item, 5 + i), 5 - i));
        if (const int32_t v = Mul32(w, factor); factor != 0 && v > 0) {
            FixedText text;
            text.Assign(TipText(label));
            TipLabel(text.c_str());
            Value(u" %d", {v}, kTipWhite);
        }
        for (int i = 0; i < 4; ++i)
            if (const int b = BaseBonus(item, i); b > 0) {
                Label(kBaseLabels[i]);
                Value(u" +%d", {Mul32(b, 5)}, kTipRed);
            }
        LaterValues(*r, item);
        // Kinds 1 and 9 raise the same value: one line serves both.
        RaisedLine(220035, k1, raise, {1, 9}, false);
        RaisedLine(1015095, k4, raise, {10}, true);
    }
    AddBonusValueLines(item);
}
