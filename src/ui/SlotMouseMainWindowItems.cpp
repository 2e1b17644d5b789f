// Slot 800001 of the interaction window by window mode: the windows that take one class of
// item (storable gear, tier filters, charms, scrolls, counted materials and the like).
#include "ui/SlotMouseMainWindow.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace maindrop {

namespace {

// Decides, by window mode, whether the held item may go into slot 800001, and shows a notice for
// many of the items it turns away. MainSlotItemModes either tests the item in its switch or hands
// it to a helper; its result tells the caller whether the mode belongs here, not whether the item
// was taken. The tests go from the item id to its inventory record where the item's state matters.
// Some refusals empty the hand and others leave the item in it, so that difference has to be kept
// when a branch is changed. An accepted tier item also leaves its page and slot in globals.
void PlaceNamed(const HeldItem& held) {
    PlaceHeld(kSlot1);
    SetStaticText(800009, g_ItemManager.GetName(held.id));
}

// The equipment ranges of the storable-gear window; the tier filters leave out the charms and
// the jewels.
bool StorableGear(int32_t id, bool withCharmsAndJewels) {
    if (withCharmsAndJewels && (In(id, 7410001, 7419999) || In(id, 9510001, 9609999))) return true;
    return In(id, 8010001, 8099999) || In(id, 8110001, 8209999) || In(id, 18110000, 18209999) ||
           In(id, 7940001, 7949999) || In(id, 7930001, 7939999) || In(id, 18010000, 18089999) ||
           In(id, 17930000, 17949999) || In(id, 7910000, 7929999) || In(id, 17950000, 17959999);
}

// The tests run from page to id range, table record, storage mark and item state. Each refusal
// empties the hand and returns, so the slot and the texts change only after the last test has
// passed.
void Cosmetic(const HeldItem& held) {
    // A wrong page also resets the held selection, which the later refusals leave as it is.
    if (!IsInventoryKind(held.page)) {
        PureRedNotice(1065019);
        EmptyHand();
        return g_HeldSelection.Reset();
    }
    if (!In(held.id, 6800000, 6910000)) return Line(1042028, 255, 0, 0, 1600), EmptyHand();
    if (!g_ItemManager.FindItem6800000(held.id)) return EmptyHand();
    const _ITEM_INFO r = HeldRecord(held);
    const int value = GetStorageMark(held.id);
    if (value == 1 || value == 2) return Line(1034022, 255, 0, 0, 1600), EmptyHand();
    // The next grade and byte 6 of the record must both be zero; one of them being set is enough
    // to refuse the item.
    if (ItemGradeNext(r) != 0 || inven_fields::At<uint8_t>(r, 6) != 0) return Line(1034030, 255, 0, 0, 1600), EmptyHand();
    PlaceNamed(held);
    SetStaticText(800013, GetStringText(1110076));
}

// An id outside the ranges is ignored silently and a non-storable one gets a box. A wrong tab, a
// non-storable stack or a set state flag again ends without a notice.
void Gear(const HeldItem& held) {
    if (!StorableGear(held.id, true)) return;
    if (NotStorable(held.id)) return DropBox(1140338);
    if (Tab(held.id, held.page) == 1 && !NotStorableStack(held.id) && ItemStateFlag(HeldRecord(held)) == 0)
        PlaceHeld(kSlot1);
}

// Looks through the 72 slots of page 5 and then at slot 15 of page 0, so a pass counts in either
// place. Either of the two ids is enough.
bool HasPass() {
    for (int i = 0; i < 72; ++i)
        if (OneOf(Rec(5, i).nItemID, {9232111, 9232112})) return true;
    return OneOf(Rec(0, 15).nItemID, {9232111, 9232112});
}

void TierFilter(int mode, const HeldItem& held) {
    // Modes 500052 to 500056 give tiers 1 to 5; mode 500054, for example, gives 3.
    const int tier = mode - 500051;
    if (StorableGear(held.id, false) && ItemTier(HeldRecord(held)) == tier) {
        PlaceHeld(kSlot1);
        // The source is stored on acceptance alone; a refused item leaves the page and slot of the
        // one accepted before it.
        g_nTierSourcePage = held.page;
        g_nTierSourceSlot = held.slot;
        return;
    }
    // Serves both a wrong kind of item and a wrong tier. The notice follows the tier of the
    // window, not of the item: tier 3 gives 1074449 + 3 - 1 = 1074451.
    SoftNotice(1074449 + tier - 1);
    EmptyHand();
}

void Charm(const HeldItem& held) {
    const int32_t id = held.id;
    auto box = [](int text) {
        DropBox(text);
        EmptyHand();
    };
    if (OneOf(id, {7410015, 7410019, 7410020, 7410024, 7410052, 7410053, 7410071, 7410142, 7410232}) ||
        In(id, 7419000, 7419999))
        return SoftNotice(1080130), EmptyHand();
    // The two charms must come from different inventory places, so the place already shown in the
    // second slot is refused here.
    if (Holds(kSlot2, held.page, held.slot)) return box(1074457);
    // Stands before the range test, so a non-transferable item of another kind gets this box too,
    // while other items outside the charm range are ignored and stay in the hand.
    if (NoTransfer(id)) return box(1080130);
    if (!In(id, 7410000, 7419999)) return;
    if (ItemNoMove(HeldRecord(held))) return box(1074184);
    if (held.page == 0 && held.slot == 20) return box(1074458);
    PlaceHeld(kSlot1);
    // A new first charm makes a new pair, so the third slot must not go on showing what belonged
    // to the earlier one.
    Clear(kSlot3);
}

void Appraisal(const HeldItem& held) {
    const int32_t id = held.id;
    const int tab = Tab(id, held.page);
    if (tab == 1) {
        if (FixedGrade(id)) return RedNotice(1074336), EmptyHand();
        if (TopGradeGear(id)) return;
        // This range returns whether or not the piece is locked; a locked one is left out without
        // a notice.
        if (In(id, 8010001, 8099998)) {
            if (!LockedEquipment(id, true)) PlaceHeld(kSlot1);
            return;
        }
        if (In(id, 8110001, 8209998) || In(id, 18110000, 18209999) || In(id, 9510001, 9609998) ||
            In(id, 7930001, 7939998) || In(id, 7940001, 7949998) || In(id, 8000002, 8004998) ||
            In(id, 8005001, 8009998) || In(id, 18010000, 18089999) || In(id, 17930000, 17949999) ||
            In(id, 7910000, 7929999) || In(id, 17950000, 17959999))
            PlaceHeld(kSlot1);
        return;
    }
    if (tab != 2) return;
    // The runs have gaps: 8211013 lies in the first one, while 8211016 falls between two of them
    // and is ignored.
    const bool listed = In(id, 8211011, 8211015) || In(id, 8211021, 8211025) || In(id, 8211031, 8211035) ||
                        In(id, 8211041, 8211045) || In(id, 8211051, 8211054) || In(id, 8211061, 8211064) ||
                        In(id, 8211071, 8211074) || In(id, 8211081, 8211084) || In(id, 8211101, 8211112) ||
                        In(id, 8311011, 8311015) || OneOf(id, {8311021, 8311031, 8311042, 8311043}) ||
                        In(id, 8311101, 8311112) || In(id, 7511011, 7519999) || In(id, 7520000, 7529999) ||
                        In(id, 7530001, 7530999);
    if (listed) PlaceHeld(kSlot1);
}

void Attuned(const HeldItem& held) {
    const int32_t id = held.id;
    if (Tab(id, held.page) != 1 || TopGradeGear(id) || ItemAttrKind(Rec(1, held.slot)) == 0) return;
    // The lock test belongs to the first range alone; the other ranges are taken on their id.
    const bool taken = (In(id, 8010001, 8099998) && !LockedEquipment(id, true)) || In(id, 8110001, 8209998) ||
                       In(id, 18110000, 18209999) || In(id, 9510001, 9609998) || In(id, 7930000, 7949999) ||
                       In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
                       In(id, 17950000, 17959999);
    if (taken) PlaceHeld(kSlot1);
}

void Endurance(const HeldItem& held) {
    if (Tab(held.id, held.page) != 1) return;
    // Exactly 100 is refused; 99 or 0 goes on to be placed.
    if (inven_fields::At<int32_t>(Rec(1, held.slot), 136) == 100) return RedNotice(1074336), EmptyHand();
    PlaceHeld(kSlot1);
}

bool AllowedType(int type) { return OneOf(type, {0, 1, 2, 3, 13, 17, 19, 24, 25}); }

}  // namespace

bool MainSlotItemModes(int mode, const HeldItem& held) {
    const int32_t id = held.id;
    switch (mode) {
    case 500016: Cosmetic(held); return true;
    case 500029:
        if (held.page == 2 && In(id, 8710000, 8799998) && NameEndsWithMark(id)) PlaceHeld(kSlot1);
        // Runs after a placement as well as after a refusal.
        EmptyHand();
        return true;
    case 500030: Gear(held); return true;
    case 500031: Appraisal(held); return true;
    case 500032: Attuned(held); return true;
    case 500037:
        // The item is taken when no pass is owned and page 4 holds at least 50 of it; with 49 the
        // notice 1140091 appears instead.
        if (id == 8980113 && !HasPass()) {
            if (StockOnPage4(id) < 50) return SoftNotice(1140091), true;
            PlaceHeld(kSlot1);
        } else {
            // Reached by two cases: the right item while a pass is already owned, or another item
            // altogether.
            SoftNotice(id == 8980113 ? 1074260 : 1140090);
        }
        return true;
    case 500038:
        if (id != 9232111) SoftNotice(1140093);
        else if (held.page == 5 && ItemLifeValue(HeldRecord(held)) == 10) PlaceHeld(kSlot1);
        else SoftNotice(1140094);
        return true;
    case 500045:
    case 500046: {
        const int32_t wanted = mode == 500045 ? 8980007 : 8980091;
        if (id != wanted) return SoftNotice(mode == 500045 ? 1074455 : 1074456), true;
        // A stack of 4 is refused and the hand emptied, whereas a wrong item above gets its notice
        // and stays in the hand.
        if (ItemCount(HeldRecord(held)) >= 5) PlaceHeld(kSlot1);
        else SoftNotice(1110002), EmptyHand();
        return true;
    }
    case 500051: Endurance(held); return true;
    case 500052:
    case 500053:
    case 500054:
    case 500055:
    case 500056: TierFilter(mode, held); return true;
    case 500057: Charm(held); return true;
    case 500059:
        if (In(id, 7991011, 7992255) || In(id, 17991011, 17992255)) PlaceHeld(kSlot1);
        else SoftNotice(1074145);
        return true;
    case 500060: {
        // The range is settled before the value is looked up, so 50000 is compared for ids of this
        // kind only.
        if (!In(id, 7300001, 7399999)) return SoftNotice(1074145), true;
        if (GetValue7300001(id) == 50000) SoftNotice(1074454);
        else PlaceHeld(kSlot1);
        return true;
    }
    case 500063:
        if (g_ItemManager.GetUseValue(id) > 0) PlaceHeld(kSlot1);
        else SoftNotice(1074145), EmptyHand();
        return true;
    case 500064:
        if (NotStorable(id) || NotStorableStack(id) || NoTransfer(id) || NotRenamable(id) ||
            LockedEquipment(id, true) || !AllowedType(g_ItemManager.GetItemType(id)))
            return DropBox(1074145), true;
        PlaceNamed(held);
        return true;
    case 500065: {
        const _ITEM_INFO r = HeldRecord(held);
        // To pass, the state flag must differ from 1 and the item must be either unmovable or
        // marked. A movable, unmarked item is refused even with flag 0.
        if (ItemStateFlag(r) == 1 || (!ItemNoMove(r) && !g_ItemManager.IsMarkedItem(id))) return DropBox(1075002), EmptyHand(), true;
        if (IsInventoryKind(held.page)) PlaceHeld(kSlot1);
        else EmptyHand();
        return true;
    }
    case 500077:
        // A stack of 99 gets the shortage notice; a different item gets no answer.
        if (id == 8980324 && ItemCount(HeldRecord(held)) >= 100) PlaceHeld(kSlot1);
        else if (id == 8980324) SoftNotice(1110002);
        return true;
    case 500078:
        // A filled slot is not replaced in this mode; it has to be emptied before another material
        // is taken.
        if (!Filled(kSlot1) && IsCraftMaterialB(id)) PlaceHeld(kSlot1);
        return true;
    case 500079:
        if (IsCraftMaterialA(id)) PlaceNamed(held);
        else SoftNotice(1146267);
        return true;
    default: return false;
    }
}

}  // namespace maindrop
