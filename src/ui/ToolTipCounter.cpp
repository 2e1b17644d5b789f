// The 7200000, 7520000 and 7530001 wearables: a level, stats raised by the item's own counters
// and bytes, the upgrade limit, a description.
#include "ui/ToolTipCounter.h"

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/HoverInfo.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipLookLines.h"

using namespace equiptip;
using namespace looktip;

namespace {

constexpr uint32_t kCounterColour = 0xFFC80032u;

// The title of these ranges: no sex or job requirement; the comparison is allowed.
void CounterHead(ItemTipCall& call, const char16_t* name, int32_t price) {
    SetCannotUse(call, false);
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(price));
    TitleLine(call, name, kTitleColour, false);
}

// A label, the white value and the red raise after it on the same line; the value alone ends
// the line when there is no raise.
void RaisedInLine(int label, int value, int raise, std::u16string_view raisePattern) {
    Label(label);
    if (raise > 0) {
        Piece(u"%d", {value}, kTipWhite);
        Value(raisePattern, {raise}, kTipRed);
    } else {
        Value(u"%d", {value}, kTipWhite);
    }
}

}  // namespace

void AddItem7520000Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec7520000* r = g_ItemManager.FindItem7520000(item.nItemID);
    if (!r) return;
    CounterHead(call, r->name.s, r->classValue);
    Value(u"%s", {r->description.s}, kTipGreen);
    LevelLine(r->b1, u" %d");
    const int32_t e = g_ItemManager.SumSlotValues(item);
    if (r->w2[5] != 0) {
        Label(1015077);
        Value(u"%d", {static_cast<int>(r->w2[5])}, kTipWhite);
    } else if (e > 0) {
        // Without a value of its own the stat shows what the five counters weigh.
        static constexpr int32_t kWeights[5] = {200, 120, 80, 40, 20};
        int32_t w = 0;
        for (int i = 0; i < 5; ++i)
            if (const int c = SignedByteAt(item, 5 + i); c > 0) w = Add32(w, Mul32(c, kWeights[i]));
        Label(1015077);
        Value(u" %d", {w}, kTipRed);
    }
    PositiveStat(1015008, r->w2[6], u"%d");
    PositiveStat(1015330, r->w2[7], u"+%d %%");
    AddBonusValueLines(item);
    UpgradesLeftLine(r->b3, item);
}

void AddItem7200000Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec7200000* r = g_ItemManager.FindItem7200000(item.nItemID);
    if (!r) return;
    CounterHead(call, r->name.s, r->classValue);
    LevelLine(r->b1[0], u" %d");
    if (r->w2 > 0) {
        const int32_t step = Mul32(SignedByteAt(item, 14), 28);
        RaisedInLine(220035, Add32(r->w2, step), step, u" +%d");
    }
    // The fifth stat is shown after the sixth and seventh.
    static constexpr int kOrder[8] = {0, 1, 2, 3, 5, 6, 4, 7};
    static constexpr int kLabels[8] = {1015096, 1015094, 1015013, 1015070, 1015095, 1015077, 1015008, 1015330};
    for (int i : kOrder) PositiveStat(kLabels[i], r->w4[i], u"%d");
    Label(1015571);
    TextValue(1015574, {r->extraValue}, kTipWhite);
    TextValue(1015572, {static_cast<int>(r->b1[1])}, kTipWhite);
    Value(u"%s", {r->description.s}, kTipGreen);
    TipValueLine(TipText(1015573), kTipGreen);
    if (g_HoverInfo.nIndex == 22) TextValue(1015575, {g_MyInfoState.m_nSlot22Count}, kCounterColour);
}

void AddItem7530001Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec7530001* r = g_ItemManager.FindItem7530001(item.nItemID);
    if (!r) return;
    CounterHead(call, r->name.s, r->classValue);
    LevelLine(r->b1, u" %d");
    PositiveStat(1015022, r->b4[0], u" %d");
    PositiveStat(1015031, r->w3[0], u"%d");
    PositiveStat(1015026, r->w3[1], u"%d");
    static constexpr int kLabels[4] = {1015096, 1015094, 1015013, 1015070};
    for (int i = 0; i < 4; ++i) {
        const int v = r->w5[i], c = SignedByteAt(item, 5 + i);
        if (v != 0) {
            RaisedInLine(kLabels[i], v, c, u" +%d");
        } else if (c > 0) {
            // Only the counter raises it: label and counter both in red.
            Label(kLabels[i], kTipRed);
            Value(u"%d", {c}, kTipRed);
        }
    }
    const int b6 = SignedByteAt(item, 19), b7 = SignedByteAt(item, 20);
    if (r->w5[5] > 0 || b6 > 0) RaisedInLine(1015077, r->w5[5], b6 > 0 ? Mul32(b6, 10) : 0, u" +%d");
    if (r->w5[6] > 0) RaisedInLine(1015008, r->w5[6], b7 > 0 ? Mul32(b7, 10) : 0, u" +%d");
    PositiveStat(1015095, r->w5[4], u"%d");
    PositiveStat(1015330, r->w5[7], u"%d");
    UpgradesLeftLine(r->b4[1], item);
    Value(u"%s", {r->description.s}, kTipGreen);
}
