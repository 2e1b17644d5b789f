/*
 * Decides whether an inventory move must be refused because an open window still refers to the
 * item or to its target cell. Each kind of move has a table of LockRow; RunRows walks it in order,
 * Applies asks whether the row's window is open, and TestSlots compares the source page and index
 * kept by its slots with the place in question. The first result other than Free ends the walk. A
 * refusal empties g_HeldItem, so held values have to be read before it.
 * IsItemRegisteredInOpenDialog uses no table and walks the manager's dialogs instead.
 */
#include "ui/RegistrationLocks.h"

#include <array>

#include "core/ItemRef.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/ItemUseState.h"

namespace {

// The dialog's id is also the base of its slot ids: slot n is this number plus n.
constexpr int kInteractionRegistrationLocks = 800000;
constexpr int kRegistered = 1074334;  // the common refusal
constexpr int kAllSeven = -1;         // slots 800001-800007, a missing one ends the test

// One lock: a condition (a visible dialog; for the interaction window, one of its modes open,
// or all of them), the slots it tests, and its notice.
struct LockRow {
    int32_t page;  // the page (or target tab) the row applies to; 0 for any
    int32_t dialog;
    std::array<int32_t, 13> modes;  // zero ends the list
    std::array<int32_t, 7> slots;   // zero ends the list; kAllSeven first means the seven
    int32_t text;
    bool bothModes = false;   // every listed mode must be open
    bool comparePage = false; // the cell test also compares the slot's page
};

// The held item, read and emptied in one place.
int HeldId() { return g_HeldItem.nItemID; }
int HeldPage() { return g_HeldItem.nPage; }
int HeldSlot() { return g_HeldItem.nSlot; }
void RegistrationLocksDropHeld() { g_HeldItem.Reset(); }

// A dialog that does not exist counts as not shown.
bool ShownRegistrationLocks(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

// The result is always Refused, so a caller can refuse and return in one statement. After the call
// HeldId, HeldPage and HeldSlot no longer describe the item that was refused.
LockResult RefuseRegistrationLocks(int text) {
    RegistrationLocksDropHeld();
    g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600);
    return LockResult::Refused;
}

bool Applies(const LockRow& r) {
    if (!ShownRegistrationLocks(r.dialog)) return false;
    // For other dialogs being visible is enough, and their mode list stays empty. A row for the
    // interaction window must list at least one mode, since an empty list leaves `any` false and
    // the row would not apply.
    if (r.dialog != kInteractionRegistrationLocks) return true;
    bool any = false, all = true;
    for (int32_t m : r.modes) {
        // A list that fills all thirteen places, as the first row of tab 4 in kHeldRows does, has
        // no closing zero and ends with the array.
        if (!m) break;
        const bool open = IsWindowModeOpen(m);
        any = any || open;
        all = all && open;
    }
    // Example: {500018, 500022, 500019} applies as soon as one of them is open, while {500002,
    // 500069} with bothModes needs the two together.
    return r.bothModes ? all : any;
}

// Place asks for the same page and the same index; Index can match a slot filled from another
// page.
enum class Compare { Place, Index };

// Tests the row's slots against (page, index); Compare::Index looks at the index only unless
// the row says the page counts too.
LockResult TestSlots(const LockRow& r, Compare how, int page, int index) {
    CGUIDialog* d = FindGameDialog(r.dialog);
    if (!d) return LockResult::Free;
    std::array<int32_t, 7> ids = r.slots;
    const bool seven = ids[0] == kAllSeven;
    // All seven entries are overwritten with 800001-800007, so the marker itself is never looked
    // up as a slot id.
    if (seven)
        for (int i = 0; i < 7; ++i) ids[i] = kInteractionRegistrationLocks + 1 + i;
    for (int32_t id : ids) {
        if (!id) break;
        const CGUISlot* s = d->GetSlot(id);
        // A missing control is passed over in a row that names its slots, but in a row for all
        // seven it ends the whole test with Ended, even if later slots would have matched.
        if (!s) {
            if (seven) return LockResult::Ended;
            continue;
        }
        const bool samePage = s->m_nSourcePage == page;
        // Example: a slot refers to page 1, index 5. For page 3, cell 5, Place finds no hit, but
        // Index does, unless the row sets comparePage.
        const bool hit = how == Compare::Place ? samePage && s->m_nSourceIndex == index
                                               : s->m_nSourceIndex == index && (!r.comparePage || samePage);
        if (hit) return RefuseRegistrationLocks(r.text);
    }
    return LockResult::Free;
}

template <size_t N>
LockResult RunRows(const LockRow (&rows)[N], int page, Compare how, int slotPage, int index,
                   bool firstOnly = false) {
    for (const LockRow& r : rows) {
        // A row page of 0 matches any page, so the tables that leave it at 0 depend on their
        // windows and slots alone.
        if (r.page && r.page != page) continue;
        if (!Applies(r)) continue;
        const LockResult res = TestSlots(r, how, slotPage, index);
        // With firstOnly the first row whose window is open decides, even when it finds nothing.
        // Example: with 70409 and 24305 both visible, a drop on tab 2 tests slot 70412 and never
        // reaches 24309.
        if (res != LockResult::Free || firstOnly) return res;
    }
    return LockResult::Free;
}

constexpr int L = kRegistered;
using M = std::array<int32_t, 13>;
using S = std::array<int32_t, 7>;
// The marker stands in the first entry and the other six are zero; TestSlots looks at the first
// entry alone to recognise it.
constexpr S kSeven{kAllSeven};

// Moves inside one tab: the held item.
const LockRow kHeldRows[] = {
    {1, kInteractionRegistrationLocks, M{500008, 500009, 500010, 500061}, kSeven, L},
    {1, 70385, M{}, S{70393, 70395}, L},
    {1, kInteractionRegistrationLocks, M{500014, 500021}, S{800001}, L},
    {1, kInteractionRegistrationLocks, M{500018, 500022, 500019}, S{800001}, L},
    {1, kInteractionRegistrationLocks, M{500015}, S{800001, 800003, 800004}, L},
    {1, 24305, M{}, S{24309}, L},
    {1, 70409, M{}, S{70412}, L},
    {1, kInteractionRegistrationLocks, M{500013}, S{800004}, L},
    {1, kInteractionRegistrationLocks, M{500012}, S{800003}, L},
    {2, kInteractionRegistrationLocks, M{500007}, S{800001, 800002}, L},
    {2, kInteractionRegistrationLocks, M{500016}, S{800001}, L},
    {2, 70409, M{}, S{70412}, L},
    {2, kInteractionRegistrationLocks, M{500009, 500061}, kSeven, L},
    {2, kInteractionRegistrationLocks, M{500011}, kSeven, L},
    {2, kInteractionRegistrationLocks, M{500013}, S{800001}, L},
    {2, 70385, M{}, S{70393, 70395}, L},
    {2, 24305, M{}, S{24309}, L},
    {3, 70300, M{}, S{70305}, L},
    {3, 24305, M{}, S{24309}, L},
    {3, kInteractionRegistrationLocks, M{500002, 500008, 500009, 500010, 500011, 500061, 500069}, kSeven, L},
    {3, kInteractionRegistrationLocks, M{500015}, S{800003}, L},
    {3, 70385, M{}, S{70394}, L},
    {3, kInteractionRegistrationLocks, M{500013}, S{800003}, L},
    {3, kInteractionRegistrationLocks, M{500012}, kSeven, L},
    {3, kInteractionRegistrationLocks, M{500002}, S{800001}, L},
    {4, kInteractionRegistrationLocks,
     M{500001, 500002, 500003, 500008, 500010, 500011, 500012, 500016, 500018, 500022, 500030, 500043, 500069}, kSeven,
     L},
    {4, kInteractionRegistrationLocks, M{500013, 500015}, S{800002}, L},
    {4, 24305, M{}, S{24309}, L},
    {5, kInteractionRegistrationLocks, M{500044}, S{800001, 800002}, L},
    {5, kInteractionRegistrationLocks, M{500005, 500006}, S{800001, 800002}, L},
    {5, 24305, M{}, S{24309}, L},
};

// Moves inside one tab: the target cell.
const LockRow kCellRows[] = {
    {1, kInteractionRegistrationLocks, M{500008, 500009, 500010, 500061}, kSeven, L},
    {1, 70385, M{}, S{70393, 70395}, 1080129},
    {1, kInteractionRegistrationLocks, M{500014, 500021}, S{800001}, L},
    {1, kInteractionRegistrationLocks, M{500018, 500022, 500019}, S{800001}, L},
    {1, kInteractionRegistrationLocks, M{500015}, S{800001, 800003, 800004}, L},
    {1, 24305, M{}, S{24309}, L},
    {1, 70409, M{}, S{70412}, L},
    {1, kInteractionRegistrationLocks, M{500013}, S{800004}, 1081004},
    {1, kInteractionRegistrationLocks, M{500012}, S{800003}, 1074430},
    {2, kInteractionRegistrationLocks, M{500007}, S{800001, 800002}, L},
    {2, kInteractionRegistrationLocks, M{500016}, S{800001}, L},
    {2, 70409, M{}, S{70412}, L},
    {2, kInteractionRegistrationLocks, M{500009, 500061}, kSeven, L},
    {2, kInteractionRegistrationLocks, M{500011}, kSeven, L},
    {2, kInteractionRegistrationLocks, M{500013}, S{800001}, 1082016},
    {2, 70385, M{}, S{70393, 70395}, 1080129},
    {2, 24305, M{}, S{24309}, L},
    {3, 70300, M{}, S{70305}, L},
    {3, 24305, M{}, S{24309}, L},
    {3, kInteractionRegistrationLocks, M{500008, 500009, 500010, 500011, 500061}, kSeven, L},
    {3, kInteractionRegistrationLocks, M{500015}, S{800003}, L},
    {3, 70385, M{}, S{70394}, L},
    {3, kInteractionRegistrationLocks, M{500013}, S{800003}, L},
    {3, kInteractionRegistrationLocks, M{500012}, kSeven, L},
    {3, kInteractionRegistrationLocks, M{500002, 500069}, S{800001}, L, true},
    {4, kInteractionRegistrationLocks, M{500001, 500002, 500003, 500008, 500010, 500011, 500012, 500016, 500018, 500022, 500030},
     kSeven, L},
    {4, kInteractionRegistrationLocks, M{500013, 500015}, S{800002}, L},
    {4, 24305, M{}, S{24309}, L},
    {5, kInteractionRegistrationLocks, M{500044}, S{800001, 800002}, L, false, true},
    {5, kInteractionRegistrationLocks, M{500005, 500006}, S{800001, 800002}, L},
    {5, 24305, M{}, S{24309}, L},
};

// Drops of an equipped item onto tab 1; tab 2 takes the first row whose window is open.
const LockRow kEquipDropTab1[] = {
    {0, kInteractionRegistrationLocks, M{500008, 500009, 500010, 500015, 500061}, kSeven, 1074335},
    {0, 70409, M{}, S{70412}, 1074335},
    {0, 70385, M{}, S{70393, 70395}, 1074335},
    {0, kInteractionRegistrationLocks, M{500014, 500021, 500018, 500022, 500019}, S{800001}, 1074335},
    {0, kInteractionRegistrationLocks, M{500015}, S{800001, 800003}, 1074335},
    {0, kInteractionRegistrationLocks, M{500013}, S{800004}, 1074406},
    {0, kInteractionRegistrationLocks, M{500012}, S{800003}, 1080051},
};
// The order of these rows matters more than in the other tables, because the walk stops at the
// first one that applies: a row moved up hides those below it while its window is open.
const LockRow kEquipDropTab2[] = {
    {0, 70409, M{}, S{70412}, 1074335},
    {0, 24305, M{}, S{24309}, 1074335},
    {0, kInteractionRegistrationLocks, M{500007}, S{800001, 800002}, 1074335},
    {0, kInteractionRegistrationLocks, M{500009, 500061}, S{800001}, 1074335},
    {0, kInteractionRegistrationLocks, M{500011}, S{800003}, 1074335},
};

// No row here tests all seven slots, so this table yields Free or Refused and never Ended.
const LockRow kDoubleClickRows[] = {
    {0, kInteractionRegistrationLocks, M{500044}, S{800001, 800002}, 1074335},
    {0, kInteractionRegistrationLocks, M{500057}, S{800001, 800002}, 1074335},
    {0, kInteractionRegistrationLocks, M{500007}, S{800001, 800002}, 1074335},
    {0, kInteractionRegistrationLocks, M{500009, 500061}, S{800001, 800003}, 1074335},
    {0, 70385, M{}, S{70393, 70395}, 1074335},
    {0, kInteractionRegistrationLocks, M{500015}, S{800001, 800003}, 1074335},
    {0, 24305, M{}, S{24309}, 1074335},
    {0, kInteractionRegistrationLocks, M{500018, 500022, 500019}, S{800001}, 1074335},
    {0, kInteractionRegistrationLocks, M{500013}, S{800004}, 1074406},
    {0, kInteractionRegistrationLocks, M{500012}, S{800003}, 1080051},
    {0, kInteractionRegistrationLocks, M{500011}, S{800003}, 1074335},
    {0, kInteractionRegistrationLocks, M{500014, 500021}, S{800001}, 1074335},
};

// The first row tests all seven slots, so a deposit can also come back as Ended when one of them
// is missing. It shows the common refusal, the others their own notice.
const LockRow kDepositRows[] = {
    {0, kInteractionRegistrationLocks, M{500008, 500010, 500011}, kSeven, L},
    {0, 70409, M{}, S{70412}, 1016067},
    {0, 24305, M{}, S{24309}, 1016067},
    {0, kInteractionRegistrationLocks, M{500007}, S{800001, 800002}, 1016067},
    {0, kInteractionRegistrationLocks, M{500009, 500061}, S{800001, 800003}, 1016067},
    {0, 70385, M{}, S{70393, 70395}, 1016067},
    {0, kInteractionRegistrationLocks, M{500015}, S{800001, 800003}, 1016067},
    {0, kInteractionRegistrationLocks, M{500013}, S{800004}, 1016067},
    {0, kInteractionRegistrationLocks, M{500012}, S{800003}, 1016067},
    {0, kInteractionRegistrationLocks, M{500016}, S{800001}, 1016067},
};

// Both ends of the range count; a single mode is asked for by passing it twice.
bool InteractionModeOpen(int first, int last) {
    if (!ShownRegistrationLocks(kInteractionRegistrationLocks)) return false;
    for (int m = first; m <= last; ++m)
        if (IsWindowModeOpen(m)) return true;
    return false;
}

}  // namespace

bool IsItemRegisteredInOpenDialog(int cell, int page, int mode) {
    if (mode != 0 && mode != 1) return false;
    // With an empty hand there is nothing to compare in mode 0, and the walk is skipped.
    if (mode == 0 && HeldId() <= 0) return false;
    const bool box50526 = ShownRegistrationLocks(50526);
    CGrowableArray<CGUIDialog*>& dialogs = g_GUIManager.m_Dialogs;
    // A list of no dialog or just one is not walked at all.
    for (int i = 0; i + 1 < dialogs.GetSize(); ++i) {
        CGUIDialog* d = dialogs.GetAt(i);
        if (!d || !d->m_bVisible) continue;
        for (int k = 0; k < d->GetControlCount(); ++k) {
            const CGUIControl* c = d->GetControlAt(k);
            // The type test has to come before the cast to CGUISlot, since a dialog's controls are
            // of mixed kinds.
            if (!c || c->m_nType != GUI_CONTROL_SLOT) continue;
            const CGUISlot& s = static_cast<const CGUISlot&>(*c);
            if (mode == 1) {
                // The refusal always yields Refused, so the comparison is simply true; it is made
                // for the notice and the emptied hand.
                if (s.m_nSourcePage == page && s.m_nSourceIndex == cell) return RefuseRegistrationLocks(kRegistered) == LockResult::Refused;
                continue;
            }
            // The held item's own registration is tested before the target cell, so when one slot
            // matches both, the common notice is shown and not 1010062.
            if (s.m_nSourcePage == HeldPage() && s.m_nSourceIndex == HeldSlot())
                return RefuseRegistrationLocks(kRegistered) == LockResult::Refused;
            const int id = HeldId();
            // The target cell is compared on the held item's page, since mode 0 gets no page of
            // its own. While 50526 is visible, an item of 8856000-8856999 is refused at the first
            // slot reached in the walk, whatever that slot refers to.
            if ((s.m_nSourceIndex == cell && s.m_nSourcePage == HeldPage()) || (box50526 && id >= 8856000 && id <= 8856999))
                return RefuseRegistrationLocks(1010062) == LockResult::Refused;
        }
    }
    return false;
}

LockResult CheckHeldItemLocks(int page) {
    // `page` picks the rows, while the place compared with the slots is the held item's own page
    // and slot.
    const LockResult r = RunRows(kHeldRows, page, Compare::Place, HeldPage(), HeldSlot());
    if (r != LockResult::Free) return r;
    // While the gem or tier services are open, nothing moves inside tab 3.
    if (page == 3 && (InteractionModeOpen(500043, 500043) || InteractionModeOpen(500052, 500056))) return RefuseRegistrationLocks(L);
    return LockResult::Free;
}

LockResult CheckTargetCellLocks(int page, int cell) {
    // Cells are compared by index, so a slot filled from another page can lock the cell as well;
    // the page passed here counts just for rows with comparePage.
    const LockResult r = RunRows(kCellRows, page, Compare::Index, page, cell);
    if (r != LockResult::Free) return r;
    // Mode 500040 keeps its chosen item in place, and nothing moves onto its cell.
    const int32_t chosen = g_ItemUseRemembered.nMode500040Slot, chosenId = g_ItemUseRemembered.nMode500040Id;
    // A chosen slot below 0 means no choice. Example: with slot 7 chosen, a move onto cell 7 is
    // refused, and so is a move of the held item from slot 7 if its id is still the chosen one.
    if (page == 3 && InteractionModeOpen(500040, 500040) && chosen >= 0 &&
        (cell == chosen || (HeldSlot() == chosen && HeldId() == chosenId)))
        return RefuseRegistrationLocks(L);
    return LockResult::Free;
}

LockResult CheckEquipmentDropLocks(int tab, int cell) {
    // The target cell, with the slot's page equal to the target tab.
    if (tab == 1) return RunRows(kEquipDropTab1, tab, Compare::Place, tab, cell);
    // Tab 2 passes firstOnly and tab 1 does not: there a row without a match lets the next one be
    // tested.
    if (tab == 2) return RunRows(kEquipDropTab2, tab, Compare::Place, tab, cell, true);
    return LockResult::Free;
}

LockResult CheckEquipByDoubleClickLocks(int page, int slot) {
    // Page 0 as the row selector fits because the rows of this table all carry 0; the item's real
    // page goes in as the slot page.
    return RunRows(kDoubleClickRows, 0, Compare::Place, page, slot);
}

LockResult CheckStorageDepositLocks() { return RunRows(kDepositRows, 0, Compare::Place, HeldPage(), HeldSlot()); }
