// The lines of the 7810000-7909999 items: the pet holders name their pet with its level and
// its progress in that level; the others show a value line or a charge gauge by kind.
#include <cstring>

#include "data/CItemManager.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/ToolTipConsumable.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipPet.h"

using namespace equiptip;

namespace {

// A holder's pet, where the item pages put it: the first slot's id, level and experience at
// bytes 80, 74 and 84, the second slot's at 120, 108 and 124.
struct HeldPet {
    int32_t id = 0;
    int level = 0;
    int32_t exp = 0;
};
HeldPet HolderSlot(const _ITEM_INFO& item, int slot) {
    HeldPet p;
    if (slot == 0) {
        p.id = item.anState8[1];
        p.level = item.byState7;
        p.exp = item.anState8[2];
    } else {
        p.id = item.anState9[2];
        p.level = item.byLevel;
        p.exp = item.anState9[3];
    }
    return p;
}

// False when the held pet has no record: the holder then shows its title only.
bool HolderLines(const ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    HeldPet pet = HolderSlot(call.item, 0);
    if (id == 7849011) {
        const HeldPet second = HolderSlot(call.item, 1);
        if (second.id != 0 || second.level != 0) pet = second;
    }
    const PetItemRec* rec = g_ItemManager.FindItem9210000(pet.id);
    if (!rec) return false;
    const bool first = id == 7830031;
    TextValue(first ? 1015052 : 1015056, {rec->name}, kTipWhite);
    if (first) Value(u"%s %d", {TipText(1015022), pet.level}, kTipWhite);
    else TextValue(1015024, {pet.level}, kTipWhite);
    // A level outside the record's ten has no progress to show.
    if (call.bCashShopOpen || pet.level < 1 || pet.level > 10) return true;
    const float progress = PetLevelProgress(*rec, pet.level, pet.exp);
    AddChargeGauge(9, 10, progress <= 0.0f ? 0 : progress >= 100.0f ? 100 : static_cast<int>(progress));
    TextValue(first ? 1015051 : 1015055, {static_cast<double>(progress)}, kTipWhite);
    return true;
}

}  // namespace

void AddChargedLines(ItemTipCall& call) {
    SetCannotUse(call, true);
    const ItemRec8800000* r = g_ItemManager.FindItem7810000(call.item.nItemID);
    if (!r) return;
    const int32_t id = call.item.nItemID;
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
    FixedText title;
    title.Format(u"%s", {r->name.s});
    if (call.item.nDate > 0 && g_pFontManager) {
        title.Append(TipText(1130128));
        SelectFontSlot(5);
        g_pFontManager->SetBoxWidth(g_pFontManager->GetTextWidth(title.c_str()));
    }
    TitleLine(call, title.c_str(), 0xFF54B1FFu, false);
    if (id == 7830031 || id == 7849011) {
        if (!HolderLines(call)) return;
    } else if (r->d1 == 0) {
        TextValue(1015073, {r->baseValue}, kTipWhite);
    } else if (r->d1 == 2) {
        // The charged items live on page 5: a hovered inventory slot reads that page.
        const int32_t charge = HoveredCharge(call, 1, 5);
        if (!call.bCashShopOpen) {
            AddChargeGauge(9, 12, ChargePercent(charge, r->baseValue));
            ChargeValueLine(1015018, charge);
        }
    }
    Value(u"%s", {r->description.s}, kTipGreen);
}
