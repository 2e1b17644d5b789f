// Slot 800001 of the interaction window in the pet windows: pets of page 5 dropped on the
// main slot, refused while spent, blocked or already chosen.
#include "ui/SlotMouseMainWindow.h"

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace maindrop {

namespace {

// The first of the pet's three time values on page 5; zero or less: no time left.
int PetTimeLeft(int slot) { return slot >= 0 && slot < 72 ? g_MyInfoState.m_anPageValue[slot * 3] : 0; }
int PetState(int32_t id) {
    const std::optional<PetServiceValues> r = GetPetServiceValues(id);
    return r ? r->nState : 0;
}
// The pet's own value (byte 84 of its record): 0 for a pet that cannot serve.
int PetValue(const HeldItem& held) { return inven_fields::At<int32_t>(Rec(5, held.slot), 84); }

// The checks 500005 puts every pet through; true when one refused it.
bool PetRefused(const HeldItem& held) {
    const int32_t id = held.id;
    if (In(id, 9231011, 9239999) && GetActiveWindowMode() == 500005) return DropBox(1113017), EmptyHand(), true;
    if (IsRefusedPartnerPet(id)) return DropBox(1113004), EmptyHand(), true;
    if (In(id, 9211000, 9211999) && PetTimeLeft(held.slot) <= 0) return DropBox(1074332), EmptyHand(), true;
    if (held.page != 5) return false;
    if (PetState(id) == 2) return RedNotice(1113009), g_HeldItem.Set(0, 0, 0), true;
    if (PetValue(held) == 0) return RedNotice(1073044), g_HeldItem.Set(0, 0, 0), true;
    return false;
}

void PairPet(const HeldItem& held) {
    if (PetRefused(held)) return;
    if (held.page != 5) return;
    if (held.id == 7830031 || (In(held.id, 9210000, 9299999) && !Holds(kSlot2, 5, held.slot))) PlaceHeld(kSlot1);
}

void RenamePet(const HeldItem& held) {
    if (Filled(kSlot1)) return;
    const int32_t id = held.id;
    if (NoTransfer(id)) return RedNotice(1113103);
    if (NotRenamable(id)) return RedNotice(1073059);
    if (id == 7849011) {
        if (held.page == 5) PlaceHeld(kSlot1);
        return;
    }
    if (!In(id, 9231011, 9239999)) return DropBox(1113019), EmptyHand();
    if (PetRefused(held)) return;
    if (held.page == 5 && !Holds(kSlot2, 5, held.slot)) PlaceHeld(kSlot1);
}

// The pet windows of one pet kind: the worn pet of its place is not taken.
void OnePet(int mode, const HeldItem& held) {
    const int32_t id = held.id;
    const bool seance = mode == 500033;
    const bool kind = seance ? In(id, 9230001, 9239998) : (In(id, 9210001, 9210998) || In(id, 9211000, 9211999));
    if (!seance && In(id, 9230001, 9239998)) return DropBox(1113017);
    if (!kind) return;
    if (In(id, 9211000, 9211999) && PetTimeLeft(held.slot) <= 0) return RedNotice(1073044);
    if (NoTransfer(id) || NotRenamable(id) || NotStorable(id)) return RedNotice(1113006);
    if (held.page == 0 && held.slot == (seance ? 15 : 10)) return;
    if (In(id, 9220011, 9229999) || In(id, 7810000, 7909999)) return RedNotice(1074331);
    if (held.page == 5 && PetValue(held) == 0) return RedNotice(seance ? 1113022 : 1113008);
    PlaceHeld(kSlot1);
}

// The partner of the pairing window, into 800002.
void PartnerPet(const HeldItem& held) {
    const int32_t id = held.id;
    if (id == 7830031) return PureRedNotice(1074240), EmptyHand();
    if (!In(id, 9210000, 9299999)) return;
    if (ItemLockState(Rec(held.page, held.slot)) >= 1) return DropBox(1075011), EmptyHand();
    if (PetRefused(held)) return;
    if (held.page == 5 && !Holds(kSlot1, 5, held.slot)) PlaceHeld(kSlot2);
}

// The second pet of the renaming window, into 800002.
void SecondRenamed(const HeldItem& held) {
    const int32_t id = held.id;
    if (NotRenamable(id)) return RedNotice(1113096);
    if (ItemLockState(Rec(held.page, held.slot)) >= 1) return DropBox(1075012), EmptyHand();
    if (id != 7849011 && !In(id, 9231011, 9239999)) return DropBox(1113019), EmptyHand();
    if (id != 7849011 && PetRefused(held)) return;
    if (held.page == 5 && !Holds(kSlot1, 5, held.slot)) PlaceHeld(kSlot2);
}

}  // namespace

bool SecondSlotPetModes(int mode, const HeldItem& held) {
    switch (mode) {
    case 500005: PartnerPet(held); return true;
    case 500006: SecondRenamed(held); return true;
    default: return false;
    }
}

bool MainSlotPetModes(int mode, const HeldItem& held) {
    switch (mode) {
    case 500005: PairPet(held); return true;
    case 500006: RenamePet(held); return true;
    case 500025:
    case 500033: OnePet(mode, held); return true;
    default: return false;
    }
}

}  // namespace maindrop
