// Three small ranges that are never compared with a worn item: durable items, pet equipment and
// the fourth-tab items.
#include "ui/ToolTipRange.h"

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/ToolTipLookLines.h"

using namespace equiptip;
using namespace looktip;

namespace {

constexpr uint32_t kNoteRed = 0xFFFF3C3Cu, kNoteGreen = 0xFF3CFF3Cu;

// The count of the two stepped series (every tenth id from 8510011 and 8530011): 10 for the
// first id down to 1 for the last; 0 for any other id.
int SeriesCount(int32_t id) {
    for (int32_t last : {8510101, 8530101})
        if (In(id, last - 90, last) && (last - id) % 10 == 0) return (last - id) / 10 + 1;
    return 0;
}

void DurabilityLines(int16_t current, uint32_t maximum) {
    // A negative durability from the server counts as none, so the gauge stays in its box.
    const uint32_t cur = current < 0 ? 0u : static_cast<uint32_t>(current);
    const int p = static_cast<int>(100.0 * static_cast<double>(cur) / static_cast<double>(maximum));
    const int rect[4] = {0, 0, p, 100};
    if (g_pFontManager) {
        g_pFontManager->AddBoxGauge(9, rect, 1.0f, 1, kTipWhite);
        g_pFontManager->AddBoxGauge(10, rect, 1.0f, 0, kTipWhite);
    }
    Label(1015010);
    Value(u" %d%%", {static_cast<int64_t>(cur * 100u / maximum)}, kTipWhite);
}

}  // namespace

void AddItem8510000Lines(ItemTipCall& call) {
    const ItemRec8510000* r = g_ItemManager.FindItem8510000(call.item.nItemID);
    if (!r) return;
    SexTitle(call, r->name.s, r->sexLimit, r->classValue);
    // An id outside the two series has no count to show: no line then.
    if (!In(r->id, 8520000, 8529999))
        if (const int count = SeriesCount(r->id); count > 0) {
            Label(1015022);
            Value(u" %d", {count}, kTipWhite);
        }
    const uint32_t maximum = r->d1[0];
    if (maximum != 0) DurabilityLines(call.item.sPercent, maximum);
    if (r->description.s[0]) Value(u"%s", {r->description.s}, kTipGreen);
    if (In(r->id, 8520000, 8529999) || In(r->id, 8530011, 8530101)) {
        TipValueLine(TipText(1074272), kNoteRed, kTipCentred);
        if (maximum != 0) TipValueLine(TipText(1015310), kNoteGreen);
    }
    SetCannotUse(call, true);
}

void AddItem9220011Lines(ItemTipCall& call) {
    if (const ItemRec9220011* r = g_ItemManager.FindItem9220011(call.item.nItemID)) {
        call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
        TitleLine(call, r->name.s, kTitleColour, false);
        Label(1015039);
        Value(u"%s", {r->description.s}, kTipWhite);
        static constexpr int kLabels[3] = {1015003, 1015036, 1015076};
        for (int i = 0; i < 3; ++i)
            if (r->w2[i] != 0) {
                Label(kLabels[i]);
                Value(u"%d", {static_cast<int>(r->w2[i])}, kTipWhite);
            }
    }
    SetCannotUse(call, true);
}

void AddItem8910000Lines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    if (const ItemRec8910000* r = g_ItemManager.FindItem8910000(item.nItemID); r && g_pFontManager) {
        // This range's price is shown as it stands, not scaled.
        call.nSellPrice = r->id == 8990111 ? 0 : r->classValue;
        SelectFontSlot(5);
        FixedText title;
        title.Format(u"%s", {r->name.s});
        if (item.nDate > 0) {
            title.Append(TipText(1130128));
            g_pFontManager->SetBoxWidth(g_pFontManager->GetTextWidth(title.c_str()));
        }
        g_pFontManager->AddBoxTitle(title.c_str(), kTipCentred, 0.8f, kTitleColour);
        SelectFontSlot(6);
        Value(u"%s", {r->description.s}, kTipGreen);
        if (item.nItemID == 8980097) {
            FixedText count;
            count.Format(TipText(1140345), {g_MyInfoState.m_nQuest861Count});
            TipValueLine(count.c_str(), kTipYellow);
        }
    }
    // Whatever the call: these items are never worn against another.
    SetCannotUse(call, true, true);
}
