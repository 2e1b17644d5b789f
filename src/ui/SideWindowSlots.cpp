// The combination window's slots 70393-70395 take the held item by a click on the slot; the
// window's own button sends the request and the server's answer fills the result slot.
#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/GameChecks.h"
#include "ui/ItemUseCommon.h"
#include "ui/SideWindow.h"
#include "ui/SideWindowItems.h"

namespace side_drop {

using namespace sidewin;

// The ids do not follow the roles in order: the catalyst slot's id lies between those of the two
// item slots.
constexpr int kFirst = 70393, kSecond = 70395, kCatalyst = 70394, kResult = 70396;

// A missing slot gives -1, the same value an emptied slot shows, so callers handle both as nothing
// placed.
int32_t ShownIn(CGUIDialog& d, int id) {
    const CGUISlot* s = d.GetSlot(id);
    return s ? s->m_nShownId : -1;
}

void Empty(CGUIDialog& d, int id) {
    if (CGUISlot* s = d.GetSlot(id)) s->SetSlot(-1, -1, -1);
}

// The clicked slot shows the held item, the hand is zeroed and the result slot emptied.
void Placing(CGUIDialog& d, CGUISlot& clicked) {
    // The slot must copy the hand before the next line zeroes it.
    clicked.SetSlot(g_HeldItem.nItemID, g_HeldItem.nPage, g_HeldItem.nSlot);
    g_HeldItem.Set(0, 0, 0);
    Empty(d, kResult);
}

// The mode-mismatch notice of a held item against the other item's mode.
int MismatchNotice(int heldMode, int otherMode) {
    // Held mode 1 against 2 gives 1130034, and held 2 against 1 gives 1131016.
    if (heldMode == 1) return otherMode == 2 ? 1130034 : 1131016;
    return otherMode == 1 ? 1131016 : 1130034;
}

// Runs the checks from family down to the single item, and places only at the end. A refusal may
// keep the hand, reset it, or empty the clicked slot, depending on the step.
void ItemSlot(CGUIDialog& d, CGUISlot& clicked) {
    const bool first = clicked.m_nID == kFirst;
    const int32_t id = g_HeldItem.nItemID;
    const Family f = FamilyOf(id);
    CGUISlot* other = d.GetSlot(first ? kSecond : kFirst);
    const int32_t otherId = other ? other->m_nShownId : -1;
    const Family of = FamilyOf(otherId);
    // Mixed families: notices only, the hand and both slots keep what they hold.
    if ((of == kF1 || (first && otherId == kSecondOnlyItem)) && (f == kF2 || f == kF3)) return itemuse::RedNotice(1074398);
    if ((of == kF2 && (f == kF1 || f == kF3)) || (of == kF3 && (f == kF1 || f == kF2))) return itemuse::RedNotice(1074399);
    if (first && id == kSecondOnlyItem) return itemuse::RedNotice(1080127);
    if (IsBarredCombination(id)) {
        itemuse::RedNotice(1080130);
        return g_HeldItem.Reset();
    }
    // This item belongs to no family, so it has to be handled before the family and tab tests,
    // which would turn it away. Only room on tab 6 is asked for.
    if (!first && id == kSecondOnlyItem) {
        if (HasInventorySpace(6)) Placing(d, clicked);
        return;
    }
    if (f == kNoFamily || g_ItemManager.GetInvenTab(id, g_HeldItem.nPage) != FamilyTab(f)) return;
    const int32_t catalyst = ShownIn(d, kCatalyst);
    // A catalyst already placed ties the window to its family; an empty catalyst slot accepts any
    // family.
    if (catalyst > 0 && catalyst != FamilyCatalyst(f)) return;
    FamilyData mine;
    if (!FindFamilyData(f, id, mine)) return;
    if (!HasInventorySpace(f == kF1 ? 6 : 7)) return;
    const bool goesOn = f == kF1 ? mine.mode == 1 || mine.mode == 2 : mine.mode == 1;
    if (!goesOn) {
        // Only these cases give a notice and reset the hand. Other unsuitable modes, such as F1
        // mode 0 on the second slot, end silently with the item still held.
        const bool refused = f == kF1 ? mine.mode == 0 && first : mine.mode == 2;
        if (refused) {
            itemuse::RedNotice(1080130);
            g_HeldItem.Reset();
        }
        return;
    }
    // Empties the clicked slot, including an item placed there earlier, but leaves the hand as it
    // is.
    auto refuse = [&](int text) {
        itemuse::RedNotice(text);
        clicked.SetSlot(-1, -1, -1);
    };
    if (other && otherId >= 0) {
        const bool special = first && ((f == kF1 && otherId == kSecondOnlyItem) || (f == kF2 && otherId == 8844110) ||
                                       (f == kF3 && otherId == 8844117));
        // Keeps one inventory item from filling both slots.
        if (g_HeldItem.nSlot == other->m_nSourceIndex) return;
        if (!special) {
            FamilyData theirs;
            if (!FindFamilyData(f, otherId, theirs)) return;
            if (theirs.mode != mine.mode) return refuse(MismatchNotice(mine.mode, theirs.mode));
            // F1 needs equal elements, while in F2 and F3 a 0 fits anything: elements 0 and 3 are
            // refused for F1 but pass for F2.
            const bool differ = f == kF1 ? mine.element != theirs.element
                                         : mine.element != 0 && theirs.element != 0 && mine.element != theirs.element;
            if (differ) return refuse(1074097);
        }
    }
    if (itemuse::NoTransfer(id)) return refuse(11080101);
    if (itemuse::NotRenamable(id)) return refuse(1073060);
    if (itemuse::NotStorable(id)) return refuse(1074400);
    Placing(d, clicked);
}

void CatalystSlot(CGUIDialog& d, CGUISlot& clicked) {
    const int32_t id = g_HeldItem.nItemID;
    const int tab = g_ItemManager.GetInvenTab(id, g_HeldItem.nPage);
    const int32_t a = ShownIn(d, kFirst), b = ShownIn(d, kSecond);
    FamilyData unused;
    // A family counts as present when either item slot shows an id with a record in it.
    auto holds = [&](Family f) { return FindFamilyData(f, a, unused) || FindFamilyData(f, b, unused); };
    const bool f3 = holds(kF3), f2 = holds(kF2), f1 = holds(kF1);
    // With no family item placed, any of the three catalysts can go in first, and ItemSlot then
    // holds later items to it. An item that fits no case stays in the hand.
    if ((f3 && id == 8844117 && tab == 3) || (f2 && id == 8844110 && tab == 3) || (f1 && id == 8844016 && tab == 3) ||
        (!f1 && !f2 && !f3 && ((id == 8844016 && tab == 3) || id == 8844110 || id == 8844117)))
        Placing(d, clicked);
}

}  // namespace side_drop

bool CombinationSlotDrop(CGUISlot& s) {
    using namespace side_drop;
    if (s.m_nID != kFirst && s.m_nID != kSecond && s.m_nID != kCatalyst) return false;
    // True means that the slot is one of the three, not that anything was placed, so the caller
    // stops looking for another handler.
    if (!s.m_pDialog) return true;
    if (s.m_nID == kCatalyst) CatalystSlot(*s.m_pDialog, s);
    else ItemSlot(*s.m_pDialog, s);
    return true;
}
