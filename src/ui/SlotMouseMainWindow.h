#pragma once
// The interaction window's slots 800001-800007 when the held item is dropped on them: the
// active window mode decides what a slot takes, what the window's texts then show and which
// refusal follows. Nothing is sent; the window's button sends later.
#include <cstddef>
#include <cstdint>

#include "data/ItemInfo.h"

class CGUISlot;
struct TB_UPGRADEEQUIP;

// A left press on slot 800001 (the main slot) and on 800002-800007 (the further slots).
void MainWindowMainSlotDrop(CGUISlot& slot);
void MainWindowFurtherSlotDrop(CGUISlot& slot);

namespace maindrop {

// The held item's record (page and slot of the hand); an empty record off the pages.
struct HeldItem {
    int32_t id;
    int page, slot;
};
HeldItem Held();
// place: the slot shows the held item and the hand is emptied; place, zero: the hand becomes
// (0, 0, 0).
void PlaceHeld(int slotId);
void PlaceHeldZero(int slotId);
void EmptyHand();
// Whether the hand holds an item at a place a page can have (pages 0-15, cells 0-71); one
// elsewhere is logged and dropped.
bool HeldPlaceValid(const HeldItem& held);
// The one-button box of the slot handlers.
void DropBox(int textId);
_ITEM_INFO HeldRecord(const HeldItem& held);
// The armour-like class of the slots takes the basic 8000001-8009999 as well; top grade is
// the last digit 6 or 8 there, 6-9 for the weapon-like class.
bool ClassAGear(int32_t id);
bool TopGradeGear(int32_t id);
// A 32-bit value of an upgrade-table row at a byte offset.
int32_t UpgradeValue(const TB_UPGRADEEQUIP& row, size_t offset);

// The rules by concern; false when the mode has no rule there.
bool MainSlotSingleModes(int mode, const HeldItem& held);
bool MainSlotServiceModes(int mode, const HeldItem& held);
bool MainSlotItemModes(int mode, const HeldItem& held);
bool MainSlotUpgradeModes(int mode, const HeldItem& held);
bool MainSlotPetModes(int mode, const HeldItem& held);
// Slot 800002 of the pet windows.
bool SecondSlotPetModes(int mode, const HeldItem& held);
// Slots 800002 and 800003 in the equipment service modes; false when the mode has no rule there.
bool SecondSlotModes(int slotId, int mode, const HeldItem& held);
// The equipment transfer window (mode 500015): slots 800001, 800002 and 800003.
void TransferSlotDrop(int slotId, const HeldItem& held);

}  // namespace maindrop
