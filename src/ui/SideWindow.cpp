// The side windows' rules for an item right-clicked in the inventory.
#include "ui/SideWindow.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/ItemUseCommon.h"
#include "ui/SideWindowItems.h"

namespace side_click {

using namespace sidewin;

constexpr int kFirst = 70393, kSecond = 70395, kCatalyst = 70394, kResult = 70396;

// Null for a hidden dialog as well as a missing one, so the result can be used directly as a
// condition.
CGUIDialog* Visible(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible() ? d : nullptr;
}

// Holding and showing are separate: this looks at the source index, ShownId at the displayed id. A
// slot can show an id without referring to an inventory place.
bool HoldsItem(const CGUISlot* s) { return s && s->m_nSourceIndex >= 0; }
int32_t ShownId(const CGUISlot* s) { return s ? s->m_nShownId : -1; }

void PlaceIn(CGUIDialog& d, int slotId, int32_t id, int page, int slot) { itemuse::PlaceIn(&d, slotId, id, page, slot); }
// Emptying is a placing of -1 for id, page and slot, so it takes the same path as a real item.
void ClearIn(CGUIDialog& d, int slotId) { PlaceIn(d, slotId, -1, -1, -1); }

// The family refusal of an item against the id another slot shows (F1 and, before a first
// item, the second-only item too); true when it refused.
bool RefusedByOtherFamily(int32_t otherId, Family held, bool secondOnlyCountsAsF1) {
    // Example: the other slot shows an F2 item and an F1 item is clicked, which gives 1074399;
    // with the two exchanged it is 1074398. An item of no family is never refused here.
    const Family other = FamilyOf(otherId);
    if ((other == kF1 || (secondOnlyCountsAsF1 && otherId == kSecondOnlyItem)) && (held == kF2 || held == kF3)) {
        itemuse::RedNotice(1074398);
        return true;
    }
    if ((other == kF2 && (held == kF1 || held == kF3)) || (other == kF3 && (held == kF1 || held == kF2))) {
        itemuse::RedNotice(1074399);
        return true;
    }
    return false;
}

// The special id another slot may show that is never looked up for a first item.
bool SpecialBefore(int32_t otherId, Family held) {
    return (held == kF1 && otherId == kSecondOnlyItem) || (held == kF2 && otherId == 8844110) ||
           (held == kF3 && otherId == 8844117);
}

// kNothing ends the click silently, kRefused means the refusal has already been carried out, and
// kGoOn leaves the placing to the caller.
enum class Outcome { kNothing, kRefused, kGoOn };

// The family item's tests up to the placing: its gate, record, space and mode, the comparison
// with the other slot and the transfer tests. `refuse` shows a refusal that may empty a slot.
Outcome FamilyItemTests(CGUIDialog& d, int32_t id, int slot, int page, bool asSecond) {
    const Family f = FamilyOf(id);
    if (itemuse::Tab(id, page) != FamilyTab(f)) return Outcome::kNothing;
    // An empty catalyst slot (-1) sets no condition; a filled one must show the catalyst of this
    // item's family.
    const int32_t catalyst = ShownId(d.GetSlot(kCatalyst));
    if (catalyst > 0 && catalyst != FamilyCatalyst(f)) return Outcome::kNothing;
    FamilyData mine;
    if (!FindFamilyData(f, id, mine)) return Outcome::kNothing;
    if (!HasInventorySpace(f == kF1 ? 6 : 7)) return Outcome::kNothing;
    // F1 accepts modes 1 and 2 and refuses mode 0 with a notice, though silently for a second
    // item. The other families accept mode 1 alone and refuse mode 2 with the notice.
    if (f == kF1) {
        if (mine.mode == 0) {
            if (asSecond) return Outcome::kNothing;
            itemuse::RedNotice(1080130);
            itemuse::DropHeld();
            return Outcome::kRefused;
        }
        if (mine.mode != 1 && mine.mode != 2) return Outcome::kNothing;
    } else {
        if (mine.mode == 2) {
            itemuse::RedNotice(1080130);
            itemuse::DropHeld();
            return Outcome::kRefused;
        }
        if (mine.mode != 1) return Outcome::kNothing;
    }
    // A refusal after the mode test empties the clicked window's slot; for a second item only
    // F1 items of mode 2 and F3 items do.
    const int target = asSecond ? kSecond : kFirst;
    const bool empties = !asSecond || (f == kF1 && mine.mode == 2) || f == kF3;
    auto refuse = [&](int text) {
        itemuse::RedNotice(text);
        if (empties) ClearIn(d, target);
        return Outcome::kRefused;
    };
    const CGUISlot* other = d.GetSlot(asSecond ? kFirst : kSecond);
    const int32_t otherId = ShownId(other);
    if (otherId > 0) {
        // The same inventory slot cannot fill both places of the combination.
        if (other->m_nSourceIndex == slot) return Outcome::kNothing;
        // A second item is always compared with the first. A first item skips the comparison when
        // the second slot shows the special id of its family, which has no family data to compare.
        if (asSecond || !SpecialBefore(otherId, f)) {
            FamilyData theirs;
            // A display-only entry of no family ends the rule without change.
            if (!FindFamilyData(f, otherId, theirs)) return Outcome::kNothing;
            // The notice follows the other item's mode. Example: an F1 item of mode 2 against one
            // of mode 1 gives 1131016, the reverse 1130034; any other mode is refused without a
            // notice.
            if (theirs.mode != mine.mode) {
                if (theirs.mode == 1) return refuse(1131016);
                if (theirs.mode == 2) return refuse(1130034);
                if (empties) ClearIn(d, target);
                return Outcome::kRefused;
            }
            // F1 needs equal elements. For F2 and F3 element 0 goes with anything: 0 against 3
            // passes there, but is refused for F1.
            const bool elementsDiffer = f == kF1 ? mine.element != theirs.element
                                                 : mine.element != 0 && theirs.element != 0 && mine.element != theirs.element;
            if (elementsDiffer) return refuse(1074097);
        }
    }
    if (itemuse::NoTransfer(id)) return refuse(11080101);
    if (itemuse::NotRenamable(id)) return refuse(1073060);
    if (itemuse::NotStorable(id)) return refuse(1074400);
    return Outcome::kGoOn;
}

void FirstItem(CGUIDialog& d, int32_t id, int slot, int page) {
    const Family f = FamilyOf(id);
    const int32_t shown = ShownId(d.GetSlot(kSecond));
    // The second slot may show an id while holding no item, so a first item has to agree with it
    // too.
    if (shown > 0 && RefusedByOtherFamily(shown, f, true)) return;
    if (id == kSecondOnlyItem) return itemuse::RedNotice(1080127);
    if (IsBarredCombination(id)) {
        itemuse::RedNotice(1080130);
        return itemuse::DropHeld();
    }
    if (f == kNoFamily) return;
    if (FamilyItemTests(d, id, slot, page, false) != Outcome::kGoOn) return;
    PlaceIn(d, kFirst, id, page, slot);
    // A result shown for the earlier contents no longer fits once an input changes, so it is
    // cleared after each placing.
    ClearIn(d, kResult);
}

void SecondItem(CGUIDialog& d, int32_t id, int slot, int page) {
    const Family f = FamilyOf(id);
    if (RefusedByOtherFamily(ShownId(d.GetSlot(kFirst)), f, false)) return;
    if (IsBarredCombination(id)) {
        itemuse::RedNotice(1080130);
        return itemuse::DropHeld();
    }
    // This item is handled before the family tests and skips them: it needs the space of an F1
    // item and nothing else.
    if (id == kSecondOnlyItem) {
        if (!HasInventorySpace(6)) return;
        PlaceIn(d, kSecond, id, page, slot);
        return ClearIn(d, kResult);
    }
    if (f == kNoFamily) return;
    if (FamilyItemTests(d, id, slot, page, true) != Outcome::kGoOn) return;
    PlaceIn(d, kSecond, id, page, slot);
    ClearIn(d, kResult);
}

// The catalyst slot: the catalyst of the family the item slots name, or any of the three while
// they name none.
void Catalyst(CGUIDialog& d, int32_t id, int slot, int page, bool bothEmpty) {
    const int tab = itemuse::Tab(id, page);
    const Family a = FamilyOf(ShownId(d.GetSlot(kFirst))), b = FamilyOf(ShownId(d.GetSlot(kSecond)));
    auto names = [&](Family f) { return a == f || b == f; };
    // F3 is asked first, then F2, then F1, and a named family takes its own catalyst from tab 3.
    // With no family named and both slots empty, the tab is asked of 8844016 alone; if a slot is
    // filled, all three ids must be on tab 3.
    bool take = false;
    if (names(kF3)) take = id == 8844117 && tab == 3;
    else if (names(kF2)) take = id == 8844110 && tab == 3;
    else if (names(kF1)) take = id == 8844016 && tab == 3;
    else if (bothEmpty) take = (id == 8844016 && tab == 3) || id == 8844110 || id == 8844117;
    else take = tab == 3 && (id == 8844016 || id == 8844110 || id == 8844117);
    if (!take) return;
    PlaceIn(d, kCatalyst, id, page, slot);
    ClearIn(d, kResult);
}

void Combination(CGUIDialog& d, int32_t id, int slot, int page) {
    // Both states are read before anything is placed, so the choice below rests on the slots as
    // they were at the click.
    const bool firstHeld = HoldsItem(d.GetSlot(kFirst)), secondHeld = HoldsItem(d.GetSlot(kSecond));
    if (!firstHeld && !secondHeld) FirstItem(d, id, slot, page);
    else if (firstHeld && !secondHeld) SecondItem(d, id, slot, page);
    // With both slots empty the click is tried as a first item and then as a catalyst. With just
    // the first filled it can become the second item and nothing else; once the second is filled,
    // it can become a catalyst and nothing else.
    if (!firstHeld && !secondHeld) Catalyst(d, id, slot, page, true);
    else if (secondHeld) Catalyst(d, id, slot, page, false);
}

void SimilarList(CGUIDialog& d, int32_t id, int slot, int page) {
    const int32_t group = g_ItemManager.GetGroupId(id);
    if (group == 0 || id < 1 || page < 0 || g_HeldItem.nSlot == 0xFF || g_ItemManager.GetInvenTab(id, page) != 1) return;
    PlaceIn(d, 70933, id, page, slot);
    if (CGUIStatic* s = d.GetStatic(70934)) s->SetText(GetStringText(1074608));
    // The list is built around the look id of the record at this place; if that is below 1, the
    // item's own id stands in. The group always comes from the item itself.
    const int32_t base = itemuse::Rec(page, slot).LookID();
    RebuildSimilarList(&d, id, base >= 1 ? base : id, group);
}

bool RefineWeapon(int32_t id) { return itemuse::In(id, 8110001, 8209999) || itemuse::In(id, 18110000, 18209999); }

void Refining(CGUIDialog& d, int32_t id, int slot, int page) {
    CGUISlot* first = d.GetSlot(71689);
    const CGUISlot* second = d.GetSlot(71690);
    // The first item fixes the class: the flag set here decides which items the second slot will
    // take later.
    if (first && !HoldsItem(first)) {
        // A trial leaves the class flags as they were.
        if (itemuse::ClassA(id)) {
            PlaceIn(d, 71689, id, page, slot);
            if (!itemuse::InTrial()) g_bRefineClassA = 1;
        } else if (RefineWeapon(id)) {
            PlaceIn(d, 71689, id, page, slot);
            if (!itemuse::InTrial()) g_bRefineClassB = 1;
        }
    } else if (first && second && !HoldsItem(second) && first->m_nSourceIndex != slot &&
               (g_bRefineClassA || g_bRefineClassB)) {
        // Class A wins if both flags are set, so the weapon rule applies just when the class A
        // flag is off.
        const bool weapon = !g_bRefineClassA;
        const bool sameClass = weapon ? RefineWeapon(id) : itemuse::ClassA(id);
        if (sameClass) {
            // Both items must have the same equipment level. An item of the other class gets a
            // message unless it is a material, which is left to the slots below.
            if (EquipLevel(id, weapon) == EquipLevel(first->m_nShownId, weapon)) PlaceIn(d, 71690, id, page, slot);
            else itemuse::Box(1083042);
        } else if (!IsRefineMaterial(id, false) && !IsRefineMaterial(id, true)) {
            itemuse::Box(1083045);
        }
    }
    // The material slots are tested on each click, whatever happened to the two equipment slots
    // above.
    const CGUISlot* a = d.GetSlot(71691);
    if (a && !HoldsItem(a) && IsRefineMaterial(id, false)) PlaceIn(d, 71691, id, page, slot);
    const CGUISlot* b = d.GetSlot(71692);
    if (b && !HoldsItem(b) && IsRefineMaterial(id, true)) PlaceIn(d, 71692, id, page, slot);
}

void Growth(CGUIDialog& d, int32_t id, int slot, int page) {
    const CGUISlot* equipment = d.GetSlot(75042);
    if (!equipment || equipment->m_nShownId > 0) return;
    PlaceIn(d, 75042, id, page, slot);
    if (CGUIStatic* s = d.GetStatic(75044)) s->SetText(g_ItemManager.GetName(id));
    GrowthRow row;
    // The item and its name are already in the window here; without a growth row they stay, and
    // the hand is not emptied.
    if (!FindGrowthRow(id, false, row)) return;
    ShowGrowthRow(d, row);
    itemuse::DropHeld();
}

}  // namespace side_click

void ItemUseSideWindows(int32_t id, int slot, int page) {
    using namespace side_click;
    // The first visible window in this order takes the click, even if its rule then places
    // nothing; the later ones are not asked.
    if (CGUIDialog* d = Visible(70385)) return Combination(*d, id, slot, page);
    if (CGUIDialog* d = Visible(70928)) return SimilarList(*d, id, slot, page);
    if (CGUIDialog* d = Visible(71687)) return Refining(*d, id, slot, page);
    if (CGUIDialog* d = Visible(75041)) Growth(*d, id, slot, page);
}

namespace {
// A trial of one window's rule: whether it would place the item, with nothing changed.
bool TrialOf(int dialogId, void (*rule)(CGUIDialog&, int32_t, int, int), int32_t id, int slot, int page) {
    // The dialog need not be visible for a trial, but it must exist, as the rule reads its slots.
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d) return false;
    // The trial object has to live while the rule runs: Refining asks InTrial before it sets a
    // class flag, and the answer is read from the object afterwards.
    const itemuse::TrialRun trial;
    rule(*d, id, slot, page);
    return trial.Placed();
}
}  // namespace

// The trial runs the same function as the real click, so a change to the rule changes both; any
// state the rule writes directly must be held back during a trial.
bool PlacesItemIn70385(int32_t id, int slot, int page) { return TrialOf(70385, side_click::Combination, id, slot, page); }
bool PlacesItemIn71687(int32_t id, int slot, int page) { return TrialOf(71687, side_click::Refining, id, slot, page); }
