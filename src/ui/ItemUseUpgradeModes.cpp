// The equipment upgrade windows of the interaction window: catalysts and stones, points moved
// between catalysts, attribute and grade work, repair-like services and the tier windows.
#include <map>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "tables/StringTbl.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemPanelCosts.h"
#include "ui/ItemUseState.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

using panelcost::Fee;
using panelcost::FindFee;
using panelcost::kAccessoryFees;
using panelcost::kCatalystFees;

// Decides for each window mode whether a clicked inventory item goes into a slot of an upgrade
// window, and into which. ItemUseUpgradeModes picks a handler by mode; the handler tests id lists,
// the item's tab and its record, then places the item, shows a notice or ignores the click.
// Several handlers also look at slots already filled or at g_PendingUseItem, so the same click can
// end differently. In the modes with more than one input, a placement also clears the slot that
// depends on them: slot 4 in mode 500013, slot 3 in the others.
constexpr Fee kRefiningFees[] = {{8921921, 200},    {8921821, 1500},    {8921721, 8800},    {8921621, 44000},
                                 {8921521, 175000}, {8921421, 450000},  {8921321, 825000},  {8921221, 1530000},
                                 {8921121, 2140000}, {8921021, 3000000}};
// The last row has a fee of 0. Mode500013 tests the pointer from FindFee and not the amount, so a
// free row still counts as found.
constexpr Fee kAttributeFees[] = {{8530011, 2200},   {8530021, 4500},   {8530031, 10000},  {8530041, 20000},
                                  {8530051, 38000},  {8530061, 70000},  {8530071, 150000}, {8530081, 300000},
                                  {8530091, 550000}, {8530101, 1000000}, {8530013, 0}};

// Not interchangeable with ListS. Several ranges here end one id earlier, such as 8099998 against
// 8099999, and this list has the 8000002 to 8009998 ranges, while ListS has 7410001 to 7419999.
bool ListE(int32_t id) {
    return In(id, 8010001, 8099998) || In(id, 8110001, 8209998) || In(id, 18110000, 18209999) ||
           In(id, 9510001, 9609998) || In(id, 7930001, 7939998) || In(id, 7940001, 7949998) ||
           In(id, 8000002, 8004998) || In(id, 8005001, 8009998) || In(id, 18010000, 18089999) ||
           In(id, 17930000, 17949999) || In(id, 7910000, 7929999) || In(id, 17950000, 17959999);
}

bool ListS(int32_t id) {
    return In(id, 8010001, 8099999) || In(id, 7410001, 7419999) || In(id, 8110001, 8209999) ||
           In(id, 18110000, 18209999) || In(id, 9510001, 9609999) || In(id, 7930001, 7939999) ||
           In(id, 7940001, 7949999) || In(id, 18010000, 18089999) || In(id, 17930000, 17949999) ||
           In(id, 7910000, 7929999) || In(id, 17950000, 17959999);
}

// GroupW and GroupR classify the pending item, not the clicked one. UpgradeEquipment uses them to
// keep equipment of the wrong kind out.
bool GroupW(int32_t id) { return OneOf(id, {8844011, 8844018, 8844028}) || In(id, 8844081, 8844084); }
bool GroupR(int32_t id) { return OneOf(id, {8844012, 8844019, 8844029}) || In(id, 8844091, 8844094); }

// The handlers pass slot before page, but Place takes page before slot. Both are int, so the
// compiler does not catch a swap.
void PlaceClear3(int slotId, int32_t id, int slot, int page) {
    Place(slotId, id, page, slot);
    Clear(kSlot3);
}

// Slot 1 takes the catalyst that gives points and slot 2 the one that receives them, so the first
// needs at least one point and the second must have room. Ids without a maximum skip the tests
// that depend on it.
void Mode500007(int32_t id, int slot, int page) {
    const _ITEM_INFO rec = Rec(page, slot);
    const std::optional<int32_t> max = GetCatalystMaxPoints(id);
    if (!Filled(kSlot1)) {
        if (id == 8590001) return Box(1073015);
        if (In(id, 8590002, 8590007) || id == 8590009) return Box(1073072), DropHeld();
        if (max && *max == 0) return RedNotice(1081016);
        // In this half the notices come before the tab and range test, so an item that is no
        // catalyst can get one too. Once slot 1 is filled, the range test comes first and such
        // items are ignored silently.
        if (ItemPoints(rec) < 1) return Line(1010019, 255, 255, 50, 1600);
        if (Tab(id, page) != 2 || !In(id, 8510001, 8609998)) return;
        // Keeps the inventory entry already shown in slot 2 from becoming its own source.
        if (Holds(kSlot2, page, slot)) return;
        return PlaceClear3(kSlot1, id, slot, page);
    }
    if (Tab(id, page) != 2 || !In(id, 8510001, 8609998)) return;
    if (id == 8590001) return Box(1073015);
    if (In(id, 8590002, 8590007) || id == 8590009) return Box(1073072);
    if (max && *max == 0) return RedNotice(1081016);
    // A full catalyst cannot receive: with a maximum of 80, 80 points are refused and 79 pass.
    if (max && ItemPoints(rec) >= *max) return Line(1081016, 255, 255, 50, 1600);
    PlaceClear3(kSlot2, id, slot, page);
}

// A pure red line of a format text with the item's name.
void NamedRefusal(int textId, int32_t id) {
    char16_t text[256];
    FormatText(text, 256, textId, g_ItemManager.GetName(id));
    LineText(text, 255, 0, 0, 1000);
}

// Takes a stone with a row in kRefiningFees into slot 1 and top grade equipment into slot 2. A tab
// 4 item without a fee row falls through and ends at the tab 1 test. Unlike the other modes here,
// this one requires the top grade instead of refusing it.
void Mode500008(int32_t id, int slot, int page) {
    if (Tab(id, page) == 4) {
        if (const Fee* f = FindFee(kRefiningFees, id)) {
            FeeLine(f->fee);
            return PlaceClear3(kSlot1, id, slot, page);
        }
    }
    if (Tab(id, page) != 1 || !ListE(id) || !TopGrade(id)) return;
    if (LockedEquipment(id, true) ||
        OneOf(id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006, 8081006, 7931006, 7941006}) ||
        OneOf(id, {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007, 8161006, 8161007}))
        return NamedRefusal(1074032, id);
    const int level = g_ItemManager.GetLevel(id);
    // Levels below 10 have no text of their own; the static is left as it was.
    if (level >= 10) SetStaticText(800009, GetStringText(level >= 100 ? 1074469 : 1074460 + level / 10 - 1));
    PlaceClear3(kSlot2, id, slot, page);
}

// The equipment half of modes 500009 and 500027, from the bNoMove test on.
void UpgradeEquipment(int32_t id, int slot, int page) {
    // Tested before tab and list, so an item that cannot be moved gets the notice even if it would
    // not be taken anyway.
    if (ItemNoMove(Rec(page, slot))) return RedNotice(1080133);
    if (TopGrade(id)) return;
    if (Tab(id, page) != 1 || !ListE(id)) return;
    const int32_t pending = g_PendingUseItem.nItemID;
    // The pending item limits the equipment: one of GroupW rules out class B and 9510000 to
    // 9609999, one of GroupR rules out class A and two more ranges. Both refusals are silent.
    if (GroupW(pending) && (ClassB(id) || In(id, 9510000, 9609999))) return;
    if (GroupR(pending) && (ClassA(id) || In(id, 8000001, 8009999) || In(id, 17950000, 17959999))) return;
    PlaceClear3(kSlot2, id, slot, page);
}

// Tries the clicked item as a catalyst for slot 1 first, then as equipment for slot 2. An id with
// a maximum that fails the catalyst ranges goes on to the equipment tests.
void Mode500009(int32_t id, int slot, int page) {
    if (id < 0) return;
    if (id == 8590001) return Box(1073015);
    if (id == 8590002 || id == 8590009) return Box(1140022);
    if (id == 8590007) return Box(1074459);
    if (const std::optional<int32_t> max = GetCatalystMaxPoints(id)) {
        // The catalyst must be full: 49 points of a maximum of 50 are refused.
        if (ItemPoints(Rec(2, slot)) < *max) return Box(1083014);
        if (Tab(id, page) == 2 && In(id, 8510001, 8609998) && !In(id, 8520000, 8529999) && !In(id, 8530011, 8530101) &&
            id != 8590008) {
            // The fee row is needed only when no item is pending. With a pending item, a catalyst
            // without a row is placed and no fee is shown.
            if (g_PendingUseItem.nItemID <= 0) {
                const Fee* f = FindFee(kCatalystFees, id);
                if (!f) return;
                FeeLine(f->fee);
            }
            return PlaceClear3(kSlot1, id, slot, page);
        }
    }
    if (LockedEquipment(id, false)) return;
    // Ids 8590003 to 8590006 are exempt from the NoTransfer refusal here. Mode500027 has no such
    // exemption.
    if (FixedGrade(id) || (NoTransfer(id) && !In(id, 8590003, 8590006))) return RedNotice(1080133);
    UpgradeEquipment(id, slot, page);
}

void Mode500027(int32_t id, int slot, int page) {
    if (LockedEquipment(id, false)) return;
    if (FixedGrade(id) || NoTransfer(id)) return RedNotice(1080133);
    UpgradeEquipment(id, slot, page);
}

void Mode500011(int32_t id, int slot, int page) {
    if (Tab(id, page) == 4 && In(id, 8921011, 8921921)) {
        // The accessory rows of the enchant table come with that table's fields.
        if ((id / 10) % 10 != 2) return Clear(kSlot3);
        if (g_PendingUseItem.nItemID <= 0) {
            const Fee* f = FindFee(kAccessoryFees, id);
            if (!f) return;
            FeeLine(f->fee);
        }
        return PlaceClear3(kSlot1, id, slot, page);
    }
    const int tab = Tab(id, page);
    // The tab 2 condition covers only the 8311 and 8211 ranges. The 7510000 to 7530999 ranges are
    // accepted from whatever tab they are in.
    const bool target = (tab == 2 && (In(id, 8311011, 8311015) || In(id, 8311021, 8311112) || In(id, 8211011, 8211045) ||
                                      In(id, 8211051, 8211112))) ||
                        In(id, 7510000, 7529999) || In(id, 7530001, 7530999);
    if (!target) return;
    const std::optional<int32_t> limit = GetGradeLimit(id);
    // At least one grade must be left: with a limit of 5, grade 4 passes and grade 5 is refused.
    // An id without a limit gets the same notice.
    if (!limit || *limit - ItemGrade(Rec(page, slot)) < 1)
        return PureRedNotice(1080053);
    PlaceClear3(kSlot2, id, slot, page);
}

void Mode500012(int32_t id, int slot, int page) {
    // The tens digit of a stone is its attribute kind: 8929031 / 10 = 892903, so kind 3. It must
    // equal the kind of the equipment.
    const int tens = (id / 10) % 10;
    if (Tab(id, page) == 4 && In(id, 8929011, 8929051)) {
        const CGUISlot* target = itemuse::Slot(kSlot2);
        // The stone and the equipment can come in either order, so each path checks the kind
        // against the other slot if that is filled. Dropping one check would let a mismatch in
        // through that order.
        if (Filled(kSlot2) && target) {
            const _ITEM_INFO held = Rec(target->m_nSourcePage, target->m_nSourceIndex);
            if (ItemAttrKind(held) != tens) return RedNotice(1080076);
        }
        if (g_PendingUseItem.nItemID <= 0 && id != 8929022) SetStaticText(800013, GetStringText(1015174));
        return PlaceClear3(kSlot1, id, slot, page);
    }
    const bool equipment = In(id, 8010000, 8099999) || In(id, 7930011, 7939999) || In(id, 7940011, 7949999) ||
                           In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
                           In(id, 17950000, 17959999) || ClassB(id);
    if (Tab(id, page) != 1 || !equipment) return;
    const _ITEM_INFO rec = Rec(page, slot);
    if (ItemAttrKind(rec) == 0) return RedNotice(1080092);
    if (ItemAttrLevel(rec) == 0) return RedNotice(1074401);
    const CGUISlot* stone = itemuse::Slot(kSlot1);
    if (Filled(kSlot1) && stone && (stone->m_nShownId / 10) % 10 != ItemAttrKind(rec)) return RedNotice(1080076);
    PlaceClear3(kSlot2, id, slot, page);
}

// Takes three inputs: a catalyst in slot 1, a stone in slot 2 and equipment in slot 3. Slot 3 is
// an input here, so PlaceClear3 would wipe the equipment; each path clears slot 4 instead.
void Mode500013(int32_t id, int slot, int page) {
    if (TopGrade(id) || LockedEquipment(id, false)) return RedNotice(1074254);
    if (FixedGrade(id)) return RedNotice(1080133);
    const int tab = Tab(id, page);
    const _ITEM_INFO rec = Rec(page, slot);
    if (tab == 1 && ListE(id) && !In(id, 9510001, 9609998) && !In(id, 8000002, 8004998) && !In(id, 8005001, 8009998)) {
        // The reverse of Mode500012: only equipment that has no attribute yet is taken.
        if (ItemAttrKind(rec) != 0) return RedNotice(1080091);
        Place(kSlot3, id, page, slot);
        return Clear(kSlot4);
    }
    if (tab == 2 && In(id, 8530011, 8530101)) {
        const std::optional<int32_t> max = GetCatalystMaxPoints(id);
        // The points must equal the maximum exactly, and an id without a maximum is refused with
        // the same notice.
        if (!max || ItemPoints(rec) != *max) return RedNotice(1074348);
        const Fee* f = FindFee(kAttributeFees, id);
        if (!f) return;
        FeeLine(f->fee);
        Place(kSlot1, id, page, slot);
        return Clear(kSlot4);
    }
    if (tab == 4 && In(id, 8929011, 8929051)) {
        Place(kSlot2, id, page, slot);
        Clear(kSlot4);
    }
}

void Mode500030(int32_t id, int slot, int page) {
    // While g_bRepairBusy is set, clicks are ignored without a notice, so slot 1 cannot change.
    if (g_bRepairBusy || !ListS(id)) return;
    if (NotStorable(id)) return Box(1140338);
    if (Tab(id, page) == 1 && !NotStorableStack(id) && ItemStateFlag(Rec(page, slot)) == 0) {
        Place(kSlot1, id, page, slot);
        DropHeld();
    }
}

bool Mode500031Grade(int32_t id) {
    return In(id, 8211011, 8211015) || In(id, 8211021, 8211025) || In(id, 8211031, 8211035) ||
           In(id, 8211041, 8211045) || In(id, 8211051, 8211054) || In(id, 8211061, 8211064) ||
           In(id, 8211071, 8211074) || In(id, 8211081, 8211084) || In(id, 8211101, 8211112) ||
           In(id, 8311011, 8311015) || OneOf(id, {8311021, 8311031, 8311042, 8311043}) ||
           In(id, 8311101, 8311112) || In(id, 7511011, 7519999) || In(id, 7520000, 7529999) ||
           In(id, 7530001, 7530999);
}

// The flag adds 8000001 to 8009999, which mode 500031 takes and mode 500032 does not.
bool Mode500031Equipment(int32_t id, bool with8000001) {
    return In(id, 8010001, 8099998) || In(id, 8110001, 8209998) || In(id, 18110000, 18209999) ||
           In(id, 9510001, 9609998) || In(id, 7930000, 7949999) || (with8000001 && In(id, 8000001, 8009999)) ||
           In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
           In(id, 17950000, 17959999);
}

void PlaceDrop(int32_t id, int slot, int page) {
    Place(kSlot1, id, page, slot);
    DropHeld();
}

void Mode500031(int32_t id, int slot, int page) {
    const int tab = Tab(id, page);
    // Items of the grade list are placed at once and skip the grade and lock tests below, which
    // apply to equipment of tab 1.
    if (tab == 2 && Mode500031Grade(id)) return PlaceDrop(id, slot, page);
    if (tab != 1) return;
    if (FixedGrade(id)) return RedNotice(1074336), DropHeld();
    const int d = id % 10;
    // Within 8000001 to 8009999, ids that end in 6 or 8, such as 8000016, are ignored silently.
    if (TopGrade(id) || (In(id, 8000001, 8009999) && (d == 6 || d == 8))) return;
    if (LockedEquipment(id, true)) return;
    if (Mode500031Equipment(id, true)) PlaceDrop(id, slot, page);
}

void Mode500032(int32_t id, int slot, int page) {
    if (Tab(id, page) != 1) return;
    if (TopGrade(id) || ItemAttrKind(Rec(1, slot)) == 0) return;
    if (LockedEquipment(id, true)) return;
    if (Mode500031Equipment(id, false)) PlaceDrop(id, slot, page);
}

// The page and slot are remembered only when the item is placed, so after a refusal they still
// name the earlier one. An item outside ListS returns early and leaves the hand as it is.
void ModeTier(int tier, int32_t id, int slot, int page) {
    if (!ListS(id)) return;
    if (ItemTier(Rec(page, slot)) == tier) {
        Place(kSlot1, id, page, slot);
        g_nTierSourcePage = page;
        g_nTierSourceSlot = slot;
    } else {
        // Each tier has its own notice: tier 3 gives 1074449 + 3 - 1 = 1074451.
        SoftNotice(1074449 + tier - 1);
    }
    DropHeld();
}

void Mode500057(int32_t id, int slot, int page) {
    if (id < 1) return;
    const bool empty = !Filled(kSlot1) && !Filled(kSlot2);
    // 7410052 and 7410053 are refused only while both slots are empty, so they can be the second
    // pick but not the first.
    if (OneOf(id, {7410015, 7410019, 7410020, 7410024, 7410071, 7410142, 7410232}) || In(id, 7419000, 7419999) ||
        (empty && (id == 7410052 || id == 7410053)))
        return RedNotice(1080130), DropHeld();
    // Keeps one inventory entry from filling both slots.
    if (HoldsItem(kSlot1, id, page, slot) || HoldsItem(kSlot2, id, page, slot)) return Box(1074457), DropHeld();
    if (NoTransfer(id)) return Box(1080130), DropHeld();
    if (!In(id, 7410000, 7419999)) return RedNotice(1080130);
    if (ItemNoMove(Rec(1, slot))) return Box(1074184), DropHeld();
    if (page == 0 && slot == 20) return Box(1074458), DropHeld();
    // Slot 1 is used only while both slots are empty. Otherwise the pick goes to slot 2 and
    // replaces what it showed.
    Place(empty ? kSlot1 : kSlot2, id, page, slot);
    DropHeld();
    Clear(kSlot3);
}

void Mode500064(int32_t id, int slot, int page) {
    if (id < 1) return;
    // A single notice covers all these refusals, and the item stays in the hand. Only a successful
    // placement drops it.
    if (NotStorable(id) || NotStorableStack(id) || NoTransfer(id) || NotRenamable(id) || LockedEquipment(id, true) ||
        !OneOf(g_ItemManager.GetItemType(id), {0, 1, 2, 3, 13, 17, 19, 24, 25}))
        return Box(1074145);
    Place(kSlot1, id, page, slot);
    if (const char16_t* name = g_ItemManager.GetName(id)) SetStaticText(800009, name);
    DropHeld();
}

void Mode500065(int32_t id, int slot, int page) {
    if (id < 1) return;
    const _ITEM_INFO rec = Rec(page, slot);
    // The item must be marked or have its no-move field set, and its state flag must not be 1.
    if ((!g_ItemManager.IsMarkedItem(id) && !ItemNoMove(rec)) || ItemStateFlag(rec) == 1) return Box(1075002), DropHeld();
    // From other pages the item is not placed and no notice appears, but the hand is still
    // dropped.
    if (In(page, 1, 5) || page == 12 || page == 13) Place(kSlot1, id, page, slot);
    DropHeld();
}

}  // namespace

// The result tells whether the mode belongs here, not whether the item was placed: a refused or
// ignored click also gives true. Only an unlisted mode gives false.
bool ItemUseUpgradeModes(int mode, int32_t id, int slot, int page) {
    switch (mode) {
    case 500007: Mode500007(id, slot, page); return true;
    case 500008: Mode500008(id, slot, page); return true;
    case 500009: Mode500009(id, slot, page); return true;
    case 500010:
        // The rows of the upgrade table come with that table's fields; a stone waits for the
        // equipment slot either way.
        return true;
    case 500011: Mode500011(id, slot, page); return true;
    case 500012: Mode500012(id, slot, page); return true;
    case 500013: Mode500013(id, slot, page); return true;
    case 500027: Mode500027(id, slot, page); return true;
    case 500030: Mode500030(id, slot, page); return true;
    case 500031: Mode500031(id, slot, page); return true;
    case 500032: Mode500032(id, slot, page); return true;
    case 500051:
        if (Tab(id, page) != 1) return true;
        // Only a condition of exactly 100 is refused; an item at 99 is placed. The hand is dropped
        // either way.
        if (ItemCondition(Rec(1, slot)) == 100) RedNotice(1074336);
        else Place(kSlot1, id, page, slot);
        DropHeld();
        return true;
    case 500052:
    case 500053:
    case 500054:
    case 500055:
    // The tier comes from the mode number: 500052 gives tier 1 and 500056 gives tier 5. These
    // modes must stay consecutive.
    case 500056: ModeTier(mode - 500051, id, slot, page); return true;
    case 500057: Mode500057(id, slot, page); return true;
    case 500064: Mode500064(id, slot, page); return true;
    case 500065: Mode500065(id, slot, page); return true;
    case 500066:
        if (id < 0 || page == 0) return true;
        // All conditions must hold together: tradable, storable, level 60 or more and one of the
        // two recycle kinds. Level 59 gets the same notice as an item that cannot be traded.
        if (g_ItemManager.IsTradable(id) && !NotStorable(id) && g_ItemManager.GetLevel(id) >= 60 &&
            (g_ItemManager.IsRecycleKindA(id) || g_ItemManager.IsRecycleKindB(id)))
            Place(kSlot1, id, page, slot);
        else
            SoftNotice(1074145);
        DropHeld();
        return true;
    default: return false;
    }
}

// Runs the real handler under a TrialRun, so a change to Mode500009 changes this answer with it.
// The answer also depends on the pending item at that moment.
bool PlacesItemInMode500009(int32_t id, int slot, int page) {
    const TrialRun trial;
    Mode500009(id, slot, page);
    return trial.Placed();
}

bool PlacesItemInMode500027(int32_t id, int slot, int page) {
    const TrialRun trial;
    Mode500027(id, slot, page);
    return trial.Placed();
}
