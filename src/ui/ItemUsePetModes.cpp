// The pet item windows of the interaction window: modes 500005, 500006, 500025, 500033 and
// 500044 take pet items of page 5 into slots 800001 and 800002.
#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "game/MyInfoState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

// The first of the slot's three time values; zero or less: no time left.
int PetTime(int slot) {
    // The array holds three values for each of 72 cells, so slot 71 reads index 213. A slot
    // outside the page gives 0, which the callers treat as no time left.
    if (slot < 0 || slot >= 72) return 0;
    return g_MyInfoState.m_anPageValue[slot * 3];
}

std::optional<PetServiceValues> PetRecord(int32_t id) {
    // An id outside the range gives the same empty result as a pet without values, so callers test
    // only once.
    if (!In(id, 9210001, 9309998)) return std::nullopt;
    return GetPetServiceValues(id);
}

void PlacePet(int slotId, int32_t id, int slot) { Place(slotId, id, 5, slot); }

void Mode500005(int32_t id, int slot, int page) {
    // The record is read from page 5 whatever page was clicked. It belongs to the clicked item
    // only when page is 5, which is why id and pet.nItemID are compared further down.
    const _ITEM_INFO pet = Rec(5, slot);
    // Once either slot is filled, a click is a choice for the second slot; in an empty window it
    // is one for the first.
    if (Filled(kSlot1) || Filled(kSlot2)) {
        // Item 7830031 may only open an empty window, so beside another item it is refused.
        if (id == 7830031) return PureRedNotice(1074240), DropHeld();
        if (!In(id, 9210000, 9299999)) return;
        if (In(id, 9231011, 9239999)) return DropHeld(), Box(1113017);
        if (In(id, 9220011, 9229999)) return DropHeld();
        if (ItemLockState(Rec(page, slot)) >= 1) return Box(1075011), DropHeld();
        if (IsRefusedPartnerPet(id)) return DropHeld(), Box(1113004);
        if (In(id, 9211000, 9211999) && PetTime(slot) <= 0) return Box(1074332), DropHeld();
        const std::optional<PetServiceValues> r = PetRecord(pet.nItemID);
        if (r && r->nState == 2) return ZeroHeld(), RedNotice(1113009);
        if (page != 5 || !In(id, 9210001, 9299998)) return;
        // The same cell must not stand in both slots, so a second click on the first pet does
        // nothing.
        if (Holds(kSlot1, 5, slot)) return;
        PlacePet(kSlot2, id, slot);
        return DropHeld();
    }
    if (id != 7830031 && !In(id, 9210000, 9299999)) return;
    if (In(id, 9231011, 9239999)) return DropHeld(), Box(1113017);
    if (IsRefusedPartnerPet(id)) return DropHeld(), Box(1113004);
    if (In(id, 9211000, 9211999) && PetTime(slot) <= 0) return Box(1074332), DropHeld();
    if (id == 7830031) {
        if (page == 5) PlacePet(kSlot1, id, slot), DropHeld();
        return;
    }
    // The record and life checks count only when the page-5 cell really holds the clicked id.
    if (id == pet.nItemID) {
        const std::optional<PetServiceValues> r = PetRecord(id);
        if (!r) return ZeroHeld();
        if (r->nState == 2) return RedNotice(1113009);
        if (ItemLifeValue(pet) == 0) return RedNotice(1073044);
    }
    if (page != 5 || !In(id, 9210001, 9299998)) return;
    if (Holds(kSlot2, 5, slot)) return;
    PlacePet(kSlot1, id, slot);
    DropHeld();
}

// The clicks fill the slots in turn: slot 1 while both are empty, then slot 2. NoTransfer and
// NotRenamable are tested in both steps, NotStorable and the item's lock only for the second slot.
void Mode500006(int32_t id, int slot, int page) {
    const _ITEM_INFO pet = Rec(5, slot);
    const CGUISlot* first = itemuse::Slot(kSlot1);
    const bool bothEmpty = !Filled(kSlot1) && !Filled(kSlot2);
    // The first slot must also have no source cell. If both slots look empty but the first still
    // names a source, the click ends below without a choice.
    if (bothEmpty && first && first->m_nSourceIndex == -1) {
        if (NoTransfer(id)) return RedNotice(1113103);
        if (NotRenamable(id)) return RedNotice(1073059);
        if (id == 7849011) {
            if (page == 5) PlacePet(kSlot1, id, slot), DropHeld();
            return;
        }
        if (In(id, 9231011, 9239999) && id == pet.nItemID) {
            const std::optional<PetServiceValues> r = PetRecord(id);
            if (!r) return ZeroHeld();
            if (r->nState == 2) return ZeroHeld(), RedNotice(1113009);
            if (ItemLifeValue(pet) == 0) return ZeroHeld(), RedNotice(1073044);
        }
        if (page == 5 && In(id, 9231011, 9239998) && !Holds(kSlot2, 5, slot)) return PlacePet(kSlot1, id, slot), DropHeld();
        // An id of -1 is no item and gets no message.
        if (id != -1) DropHeld(), Box(1113019);
        return;
    }
    if (bothEmpty) return;
    if (id == 7849011) return PureRedNotice(1074240), DropHeld();
    if (NoTransfer(id)) return RedNotice(1113103);
    if (NotRenamable(id)) return RedNotice(1113096);
    if (NotStorable(id)) return RedNotice(1015176);
    if (ItemLockState(Rec(page, slot)) >= 1) return Box(1075012), DropHeld();
    // With the second slot taken there is no place left, and the click is ignored.
    if (Filled(kSlot2)) return;
    if (!In(id, 9231011, 9239999)) {
        if (id != -1) DropHeld(), Box(1113019);
        return;
    }
    const std::optional<PetServiceValues> r = PetRecord(pet.nItemID);
    if (!r) ZeroHeld();
    else if (r->nState == 2) ZeroHeld(), RedNotice(1113009);
    if (page != 5 || id >= 9239999) return;
    if (Holds(kSlot1, 5, slot)) return;
    PlacePet(kSlot2, id, slot);
    DropHeld();
}

void Mode500025(int32_t id, int slot, int page) {
    if (In(id, 9230001, 9239998)) return Box(1113017);
    if (In(id, 9211000, 9211999) && PetTime(slot) <= 0) return;
    if (NoTransfer(id) || NotRenamable(id) || NotStorable(id)) return RedNotice(1113006);
    // Worn slot 10 is where Equip sends most pets by double click, so the pet being worn is passed
    // over.
    if (page == 0 && slot == 10) return;
    if (In(id, 9220011, 9229999) || In(id, 7810000, 7909999)) return RedNotice(1074331);
    // The life value comes from the page-5 cell. A pet with none left gets the notice below,
    // unless slot is negative and nothing was chosen.
    if (ItemLifeValue(Rec(5, slot)) != 0) return PlacePet(kSlot1, id, slot);
    if (slot >= 0) RedNotice(1113008);
}

void Mode500033(int32_t id, int slot, int page) {
    if (!In(id, 9230001, 9239998)) return DropHeld();
    if (NoTransfer(id)) return RedNotice(1113103);
    if (NotRenamable(id)) return RedNotice(1073059);
    // Worn slot 15 takes ids 9231011 to 9239998 on a double click; the one being worn cannot be
    // chosen here.
    if (page == 0 && slot == 15) return DropHeld();
    if (ItemLifeValue(Rec(5, slot)) != 0) return PlacePet(kSlot1, id, slot), DropHeld();
    RedNotice(1113022);
    DropHeld();
}

// The checks both partners pass after their own: bound and worn.
bool PartnerChecks(int slot, int page) {
    // The lock is read from the page-5 cell, while the worn test uses the clicked page and slot.
    // Each refusal shows its own box and drops the held item, so the caller only has to return.
    const _ITEM_INFO pet = Rec(5, slot);
    if (ItemNoMove(pet)) return Box(1074184), DropHeld(), false;
    if (page == 0 && slot == 10) return Box(1113049), DropHeld(), false;
    return true;
}

// Fills two partner slots, the first while both are empty. Both paths run PartnerChecks before
// they place anything, and both clear slot 3 at the end, so what it showed does not outlast a
// change of partner.
void Mode500044(int32_t id, int slot, int page) {
    const bool second = Filled(kSlot2) || Filled(kSlot1);
    if (!second) {
        if (In(id, 9210000, 9210999)) {
            const std::optional<PetServiceValues> r = PetRecord(id);
            if (!r) return;
            if (r->nSecondEnabling < 1) return Box(1074332), DropHeld();
        } else if (!In(id, 9211000, 9211999)) {
            return Box(1074332), DropHeld();
        }
        if (!PartnerChecks(slot, page)) return;
        const bool moving = HoldsItem(kSlot2, id, page, slot);
        Place(kSlot1, id, page, slot);
        DropHeld();
        if (moving) Clear(kSlot2);
        return Clear(kSlot3);
    }
    if (In(id, 9210000, 9210999)) {
        const std::optional<PetServiceValues> r = PetRecord(id);
        if (!r) return;
        if (r->nFirstEnabling <= 0) return Box(1074332), DropHeld();
    } else if (In(id, 7850000, 7859999)) {
        // These ids are accepted only with a record in the item table.
        if (!g_ItemManager.FindItem7810000(id)) return Box(1074332), DropHeld();
    } else if (In(id, 9211000, 9211999)) {
        if (page == 0 && slot == 10) return Box(1113049), DropHeld();
        if (PetTime(slot) <= 0) return Box(1074332), DropHeld();
    } else {
        // Any other id is ignored here without a message, while the first slot answers it with box
        // 1074332.
        return;
    }
    if (!PartnerChecks(slot, page)) return;
    // This is read before Place changes the slots. If the clicked item already stands in slot 1,
    // it moves to slot 2 and slot 1 is cleared afterwards, so it never stays in both.
    const bool moving = HoldsItem(kSlot1, id, page, slot);
    Place(kSlot2, id, page, slot);
    DropHeld();
    if (moving) Clear(kSlot1);
    Clear(kSlot3);
}

}  // namespace

// These are single ids, not a range: 9210044 and 9210045 are refused, 9210046 is not. Mode 500005
// applies the list to both slots.
bool IsRefusedPartnerPet(int32_t id) {
    return OneOf(id, {9210044, 9210045, 9210075, 9210076, 9210097, 9210098, 9210106, 9210107, 9210911});
}

bool ItemUsePetModes(int mode, int32_t id, int slot, int page) {
    switch (mode) {
    case 500005: Mode500005(id, slot, page); return true;
    case 500006: Mode500006(id, slot, page); return true;
    case 500025: Mode500025(id, slot, page); return true;
    case 500033: Mode500033(id, slot, page); return true;
    case 500044: Mode500044(id, slot, page); return true;
    default: return false;
    }
}
