// Slots 800002 and 800003 of the interaction window in the equipment service modes: the second
// item of the catalyst, upgrade, refining, socket and charm windows.
#include "ui/SlotMouseMainWindow.h"

#include <cstring>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GameChecks.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseTransfer.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace maindrop {

namespace {

// The equipment ranges the services take (the jewels with them where asked).
bool ServiceGear(int32_t id, bool jewels) {
    return In(id, 8010001, 8099998) || In(id, 8110001, 8209998) || In(id, 18110000, 18209999) ||
           (jewels && In(id, 9510001, 9609998)) || In(id, 7930001, 7939998) || In(id, 7940001, 7949998) ||
           In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
           In(id, 17950000, 17959999);
}

// Puts the held item into one slot and empties a later one, so that slot does not keep what was
// shown for the previous choice.
void ZeroInto(int slotId, int emptied) {
    PlaceHeldZero(slotId);
    Clear(emptied);
}

// The locked list of the grading window: the general record names 1074032's item, the weapon
// record the class B ones; without the record the item is refused silently.
bool GradingLocked(int32_t id) {
    // An id found in both lists counts as general, because that flag is tested first when the name
    // is looked up.
    const bool general = LockedEquipment(id, true) || OneOf(id, {8011006, 8021006, 8031006, 8041006, 8051006,
                                                                  8061006, 8071006, 8081006, 7931006, 7941006});
    const bool weapon = OneOf(id, {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007, 8161006,
                                   8161007});
    if (!general && !weapon) return false;
    const char16_t* name = nullptr;
    // The two groups have their names in different tables, so the flag has to choose the lookup.
    if (general) {
        if (const ItemRec8010000* r = g_ItemManager.FindItem(id)) name = r->name.s;
    } else if (const ItemRec8110000* r = g_ItemManager.FindItem8110000(id)) {
        name = r->name.s;
    }
    if (name) {
        char16_t text[256];
        FormatText(text, 256, 1074032, name);
        LineText(text, 255, 0, 0, 1000);
    }
    return true;
}

// Takes top-grade gear alone, the very kind that Enchant turns away.
void Grading(const HeldItem& held) {
    const int32_t id = held.id;
    if (Tab(id, held.page) != 1 || !TopGradeGear(id) || !ServiceGear(id, true)) return;
    if (GradingLocked(id)) return;
    // Stays at -1 when there is no record. That fails the level test below, so the title is kept
    // but the item is still placed.
    int level = -1;
    if (ClassB(id)) {
        if (const ItemRec8110000* w = g_ItemManager.FindItem8110000(id)) level = w->level;
    } else if (const ItemRec8010000* a = g_ItemManager.FindItem(id)) {
        level = a->level;
    }
    // Below level 10 there is no level word; the title is left as it was.
    if (level >= 10) SetStaticText(800009, GetStringText(level >= 100 ? 1074469 : 1074460 + level / 10 - 1));
    ZeroInto(kSlot2, kSlot3);
}

void Enchant(const HeldItem& held) {
    const int32_t id = held.id;
    if (In(id, 8090011, 8090020) || In(id, 8090111, 8090141)) return;
    // Tested before the kind of item, so a fixed-grade, non-transferable or unmovable item gets
    // the notice even if it is no gear this window takes.
    if (FixedGrade(id) || NoTransfer(id) || ItemNoMove(HeldRecord(held))) return RedNotice(1080133);
    const bool jewel = In(id, 9510001, 9609998);
    const bool taken = Tab(id, held.page) == 1 && !TopGradeGear(id) &&
                       (ServiceGear(id, true) || In(id, 8000002, 8004998) || In(id, 8005001, 8009998));
    if (!taken) return;
    // The item being used decides which gear is allowed, so it must be set before the drop. The
    // first group of ids turns away class B and jewels, the second turns away class A gear, and
    // other ids add no limit. A mismatch is silent.
    const int32_t chosen = g_PendingUseItem.nItemID;
    const bool weaponOnly = OneOf(chosen, {8844011, 8844018, 8844028}) || In(chosen, 8844081, 8844084);
    const bool armourOnly = OneOf(chosen, {8844012, 8844019, 8844029}) || In(chosen, 8844091, 8844094);
    if (weaponOnly && (ClassB(id) || jewel)) return;
    if (armourOnly && ClassAGear(id)) return;
    ZeroInto(kSlot2, kSlot3);
}

void UpgradeEquipment(const HeldItem& held) {
    const int32_t id = held.id;
    if (!NoTransfer(id) && !NotStorable(id) && g_pUpgradeEquipTbl) {
        // Value 4 of a row is matched with the held item. Value 12 of that row is the id whose
        // name goes into 800009, while 800010 gets the held item's own name.
        const TB_UPGRADEEQUIP* r = g_pUpgradeEquipTbl->Walk([&](const TB_UPGRADEEQUIP& row) -> bool { return UpgradeValue(row, 4) == id; });
        if (r) {
            SetStaticText(800009, g_ItemManager.GetName(UpgradeValue(*r, 12)));
            SetStaticText(800010, g_ItemManager.GetName(id));
            // The slot is filled from the held id, page and slot before the hand is zeroed below.
            Place(kSlot2, id, held.page, held.slot);
        }
    }
    // Also reached when the item was refused or no row matched: the hand is zeroed and the third
    // slot emptied, while the second slot keeps its content.
    g_HeldItem.Set(0, 0, 0);
    Clear(kSlot3);
}

void Refinable(const HeldItem& held) {
    const int32_t id = held.id;
    // The tab is required for these four ranges only; the 7510000 to 7530999 ranges are taken from
    // whichever tab they are on.
    const bool tab2 = Tab(id, held.page) == 2 && (In(id, 8211011, 8211045) || In(id, 8211051, 8211112) ||
                                                   In(id, 8311011, 8311015) || In(id, 8311021, 8311112));
    if (!tab2 && !In(id, 7510000, 7529999) && !In(id, 7530001, 7530999)) return;
    const std::optional<int32_t> max = GetGradeLimit(id);
    // At least one grade must be left: with a limit of 10, grade 9 is accepted and grade 10
    // refused. An item without a known limit is refused with the same notice.
    if (!max || *max - ItemGrade(HeldRecord(held)) <= 0)
        return PureRedNotice(1080053);
    ZeroInto(kSlot2, kSlot3);
}

void Socketed(const HeldItem& held) {
    const int32_t id = held.id;
    const bool gear = In(id, 8010000, 8099999) || In(id, 8110000, 8209999) || In(id, 18110000, 18209999) ||
                      In(id, 7930011, 7939999) || In(id, 7940011, 7949999) || In(id, 18010000, 18089999) ||
                      In(id, 17930000, 17949999) || In(id, 7910000, 7929999) || In(id, 17950000, 17959999);
    if (Tab(id, held.page) != 1 || !gear) return;
    const _ITEM_INFO r = HeldRecord(held);
    // The item must already have an attribute kind, the opposite of RefineTarget, which takes kind
    // 0 alone.
    if (ItemAttrKind(r) == 0) return RedNotice(1080092);
    if (inven_fields::At<uint8_t>(r, 32) == 0) return RedNotice(1074401);
    const CGUISlot* stone = Slot(kSlot1);
    // The tens digit of the shown stone's id must equal the item's attribute kind: an id ending in
    // 34 gives 34 / 10 % 10 = 3. With no stone shown the comparison is skipped, so the item may be
    // placed first.
    if (stone && stone->m_nShownId >= 0 && ItemAttrKind(r) != stone->m_nShownId / 10 % 10) return RedNotice(1080076);
    ZeroInto(kSlot2, kSlot3);
}

void SecondCatalyst(const HeldItem& held) {
    const int32_t id = held.id;
    if (id == 8590001) return DropBox(1073015);
    if (In(id, 8590002, 8590007) || id == 8590009) return DropBox(1073072), EmptyHand();
    const std::optional<int32_t> max = GetCatalystMaxPoints(id);
    // Refuses a known maximum of zero. An id without a maximum is not stopped here and goes on to
    // the last test.
    if (In(id, 8510000, 8609999) && max && *max == 0) return Line(1081016, 255, 255, 50, 1600), EmptyHand();
    // The same inventory place cannot serve as both catalysts, so it is compared with the first
    // slot.
    if (Tab(id, held.page) == 2 && In(id, 8510001, 8609998) && !Holds(kSlot1, held.page, held.slot))
        ZeroInto(kSlot2, kSlot3);
}

void SecondCharm(const HeldItem& held) {
    const int32_t id = held.id;
    auto box = [](int text) {
        DropBox(text);
        EmptyHand();
    };
    // The mirror of the test in Charm: whichever charm is dropped last is compared with the place
    // of the other.
    if (Holds(kSlot1, held.page, held.slot)) return box(1074457);
    if (NoTransfer(id)) return box(1080130);
    if (!In(id, 7410000, 7419999)) return;
    if (ItemNoMove(HeldRecord(held))) return box(1074184);
    if (held.page == 0 && held.slot == 20) return box(1074458);
    PlaceHeld(kSlot2);
    Clear(kSlot3);
}

void RefineTarget(const HeldItem& held) {
    const int32_t id = held.id;
    if (TopGradeGear(id) || In(id, 8090011, 8090020) || In(id, 8090111, 8090141)) return RedNotice(1074254), EmptyHand();
    if (FixedGrade(id)) return RedNotice(1080133), EmptyHand();
    if (Tab(id, held.page) != 1 || !ServiceGear(id, false)) return;
    // Six free places are asked for only once the gear itself is suitable, so an unsuitable item
    // never brings up the space notice.
    if (!HasInventorySpace(6)) return RedNotice(110021);
    if (ItemAttrKind(HeldRecord(held)) != 0) return RedNotice(1080091);
    ZeroInto(kSlot3, kSlot4);
}

}  // namespace

bool SecondSlotModes(int slotId, int mode, const HeldItem& held) {
    // The third slot is handled in mode 500013 alone; false tells the caller that nothing was done
    // for this slot or mode.
    if (slotId == kSlot3) {
        if (mode != 500013) return false;
        RefineTarget(held);
        return true;
    }
    if (slotId != kSlot2) return false;
    switch (mode) {
    case 500007: SecondCatalyst(held); return true;
    case 500008: Grading(held); return true;
    case 500009:
    case 500027: Enchant(held); return true;
    // Nothing can be placed in the second slot in this mode; a drop always ends with the box and
    // an empty hand.
    case 500061: DropBox(1083009), EmptyHand(); return true;
    case 500010: UpgradeEquipment(held); return true;
    case 500011: Refinable(held); return true;
    case 500012: Socketed(held); return true;
    case 500013:
        // Empties the fourth slot and not the third, because in this mode the third holds the gear
        // that RefineTarget placed.
        if (Tab(held.id, held.page) == 4 && In(held.id, 8929011, 8929051)) ZeroInto(kSlot2, kSlot4);
        return true;
    case 500057: SecondCharm(held); return true;
    default: return false;
    }
}

}  // namespace maindrop
