// The look items: a title coloured by the sex requirement, the sell price, nothing else.
#include "ui/ToolTipLook.h"

#include "data/CItemManager.h"
#include "media/text/FontSlots.h"
#include "ui/ToolTipLookLines.h"

using namespace equiptip;
using namespace looktip;

namespace {

void LookTitle(ItemTipCall& call, const ItemRec9010000& r) { SexTitle(call, r.name.s, r.sexLimit, r.classValue); }

}  // namespace

void AddHairSkinLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    const ItemRec9010000* r = In(id, 9010000, 9109999) ? g_ItemManager.FindItem9010000(id)
                                                       : g_ItemManager.FindItem9000001(id);
    if (r) LookTitle(call, *r);
    // A look is put on, never worn against another: the main box offers no comparison.
    SetCannotUse(call, true);
}

void AddItem9800006Lines(ItemTipCall& call) {
    SelectFontSlot(6);
    TipValueLine(TipText(1046018), kTipGreen);
    SetCannotUse(call, true);
}

void AddEyeLines(ItemTipCall& call) {
    if (const ItemRec9010000* r = g_ItemManager.FindItem9110000(call.item.nItemID)) LookTitle(call, *r);
}
