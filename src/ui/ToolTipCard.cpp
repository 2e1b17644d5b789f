// The lines of Seance cards: title, level requirement, the levelled card's duration, kind and
// two levels, the description and the hint that the shop leaves out.
#include "ui/ToolTipCard.h"

#include "data/CItemManager.h"
#include "data/SeanceCardFields.h"
#include "gui/CGUIDialog.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

namespace {

struct CardKindText {
    int text;
    uint32_t colour;
};
constexpr CardKindText kCardKinds[6] = {{101031, 0xFFFF0000u}, {101032, 0xFF00AAFFu}, {101033, 0xFFFFFF00u},
                                        {101034, 0xFFFFFFFFu}, {101035, 0xFFC832C8u}, {101036, 0xFF00FF00u}};

}  // namespace

void AddCardLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec6800000* r = g_ItemManager.FindItem6800000(item.nItemID);
    SetCannotUse(call, true);
    if (!r) return;
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), 0xFF54B1FFu, false);
    const int required = CardRequiredLevel(*r);
    Label(1015282);
    Value(u"%d", {required}, PlayerLevel() < required ? kTipRed : kTipWhite);
    if (CardLevelledFlag(*r) == 1) {
        const int32_t seconds = CardDuration(*r);
        Label(1015283);
        Value(u"%3d:%02d", {seconds / 60, seconds % 60}, kTipWhite);
        // A kind outside 1-6 (not in the data) shows no kind line.
        const int kind = CardKind(*r);
        if (kind >= 1 && kind <= 6) {
            Label(101030);
            FixedText text;
            text.Assign(TipText(kCardKinds[kind - 1].text));
            TipValueLine(text.c_str(), kCardKinds[kind - 1].colour);
        }
        Label(1015285);
        Value(u"%d %s", {item.abyState2[0] + 1, TipText(1015472)}, kTipWhite);
        Label(1015286);
        Value(u"%d %s", {item.abyState2[1] + 1, TipText(1015472)}, kTipWhite);
    }
    Value(u"%s", {r->description.s}, kTipGreen);
    if (!TipShownDialog(27000)) TipValueLine(TipText(1015287), 0xFFFFFF3Cu, kTipCentred);
}
