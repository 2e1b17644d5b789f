// The hover gate of the item tooltip: the item tooltip goes on only while something under the
// mouse can name an item, tested in a fixed order; and the two places that show none.
#include <initializer_list>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/jWinApp.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListBoxMCol.h"
#include "features/GPorketItemTable.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/ToolTipItem.h"
#include "ui/WindowItemRecords.h"

CGUIDialog* TipDialog(int id) { return FindGameDialog(id); }

CGUIDialog* TipShownDialog(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible() ? d : nullptr;
}

int TipHoveredRow(CGUIControl* c) {
    if (!c) return -1;
    switch (c->GetType()) {
        case GUI_CONTROL_INVENLISTBOX: return static_cast<CGUIInvenListBox*>(c)->m_nMouseOver;
        case GUI_CONTROL_LISTBOX_PSHOP: return static_cast<CGUIListBoxPShop*>(c)->m_nMouseOver;
        case GUI_CONTROL_LISTBOX_SCOL: return static_cast<CGUIListBoxSCol*>(c)->m_nMouseOver;
        case GUI_CONTROL_LISTBOX_MCOL: return static_cast<CGUIListBoxMCol*>(c)->m_nMouseOver;
        default: return -1;
    }
}

namespace {
constexpr int kTipListTypes[] = {GUI_CONTROL_INVENLISTBOX, GUI_CONTROL_LISTBOX_PSHOP, GUI_CONTROL_LISTBOX_SCOL,
                                 GUI_CONTROL_LISTBOX_MCOL};

// The first control of the id of the earliest list type the dialog has one of, found in one
// pass over its controls: the tooltip asks this of every dialog for some thirty lists each
// frame, hovered or not.
CGUIControl* TipListOf(CGUIDialog* d, int listId) {
    if (!d) return nullptr;
    CGUIControl* best = nullptr;
    size_t bestRank = std::size(kTipListTypes);
    for (int i = 0, n = d->GetControlCount(); i < n && bestRank > 0; ++i) {
        CGUIControl* c = d->GetControlAt(i);
        if (!c || c->m_nID != listId) continue;
        for (size_t r = 0; r < bestRank; ++r)
            if (c->m_nType == kTipListTypes[r]) {
                best = c;
                bestRank = r;
                break;
            }
    }
    return best;
}
}  // namespace

int TipHoveredRow(CGUIDialog* dialog, int listId) { return TipHoveredRow(TipListOf(dialog, listId)); }

CGUIControl* TipScanAnyList(int listId) {
    for (CGrowableArray<CGUIDialog*>* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CGUIControl* c = TipListOf(list->GetAt(i), listId)) return c;
    return nullptr;
}

namespace {
// The answers of the scan, kept while no dialog list and no dialog's controls changed: the
// gate and the record sources ask for the same twenty-odd lists every frame, nothing hovered.
// A list's id and type are set as it is made, before anything can ask for it.
struct TipKeptList {
    int id;
    CGUIControl* list;
};
struct TipKeptLists {
    uint64_t dialogChanges = ~uint64_t{0};
    uint64_t controlChanges = ~uint64_t{0};
    std::vector<TipKeptList> answers;
};
TipKeptLists g_tipKeptLists;
}  // namespace

CGUIControl* TipFindAnyList(int listId) {
    TipKeptLists& kept = g_tipKeptLists;
    const uint64_t dialogs = CGrowableArray<CGUIDialog*>::Changes();
    const uint64_t controls = CGrowableArray<CGUIControl*>::Changes();
    if (dialogs != kept.dialogChanges || controls != kept.controlChanges || kept.answers.size() >= 64) {
        kept.answers.clear();
        kept.dialogChanges = dialogs;
        kept.controlChanges = controls;
    }
    for (const TipKeptList& k : kept.answers)
        if (k.id == listId) return k.list;
    CGUIControl* found = TipScanAnyList(listId);
    kept.answers.push_back({listId, found});
    return found;
}

bool TipSlotOver(CGUIDialog* dialog, int slotId) {
    if (!dialog) return false;
    const CGUIControl* s = dialog->GetControl(slotId, GUI_CONTROL_SLOT);
    return s && s->m_bMouseOver;
}

namespace {

bool AnySlotOver(CGUIDialog* d, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (TipSlotOver(d, id)) return true;
    return false;
}

int OverId() { return g_pControlMouseOver ? g_pControlMouseOver->GetID() : -1; }

}  // namespace

bool ItemTipHoverGate() {
    const int over = OverId();
    // 1. The event window's and the quest book's item buttons.
    if (over == 15354 && g_Dialog24100.GetControl(24220, GUI_CONTROL_STATIC)) return true;
    if (TipShownDialog(15335) && over >= 15354 && over <= 15357) return true;
    // 2. The NPC dialogue's and the item quest's reward slots.
    if (AnySlotOver(TipShownDialog(40000), 432, 435) || AnySlotOver(TipShownDialog(16024), 16032, 16035)) return true;
    // 3. The hovered position.
    if (g_HoverInfo.nKind >= 0 && g_HoverInfo.nIndex >= 0) return true;
    // 4. Shop, buy-back, trade and storage lists, and the exchange shops.
    if (TipHoveredRow(TipShownDialog(27000), 27004) >= 0 || TipHoveredRow(TipShownDialog(27010), 27004) >= 0 ||
        TipHoveredRow(TipShownDialog(27006), 27008) >= 0)
        return true;
    if (CGUIDialog* trade = TipDialog(25000); TipHoveredRow(trade, 25005) >= 0 || TipHoveredRow(trade, 25006) >= 0)
        return true;
    if (TipHoveredRow(TipDialog(24000), 24005) >= 0) return true;
    if (TipHoveredRow(TipDialog(70344), 70348) >= 0 || TipHoveredRow(TipDialog(70366), 70370) >= 0 ||
        TipHoveredRow(TipDialog(70378), 70382) >= 0)
        return true;
    // 5, 6. The shout item slots and the dungeon entry's slots.
    if (TipShownDialog(70513) && g_SpecialSlotReportFlags[kReportShoutSlot]) return true;
    if (CGUIDialog* d = TipDialog(71356); TipSlotOver(d, 71357) || TipSlotOver(d, 71360)) return true;
    if (CGUIDialog* d = TipDialog(37899); TipSlotOver(d, 37915) || TipSlotOver(d, 37916)) return true;
    // 7. The pocket-item window and the item select box.
    if (g_PocketItemTable.IsVisible() || TipShownDialog(50526)) return true;
    // 8. The protect exchange.
    if (TipHoveredRow(TipDialog(70415), 70416) >= 0) return true;
    // 9. Any exchange or event shop list off its row 0 lets the call through: a list away from
    // the mouse reports -1. The window sources that no step names rely on this.
    for (int id : {70374, 70421, 70941, 70426, 71664, 71064, 71092, 71604, 71623, 71641, 71674, 71077, 70920})
        if (CGUIControl* list = TipFindAnyList(id); list && TipHoveredRow(list) != 0) return true;
    // 10. The auction windows.
    if (TipSlotOver(TipDialog(70712), 70721) || TipHoveredRow(TipDialog(70692), 70703) >= 0 ||
        TipHoveredRow(TipDialog(70712), 70720) >= 0)
        return true;
    // 11. Parcel, recycling, recommended items, orb and refining slots.
    if (AnySlotOver(TipDialog(15302), 15313, 15324) || AnySlotOver(TipDialog(70755), 70762, 70770) ||
        TipSlotOver(TipDialog(800018), 800025) || TipSlotOver(TipDialog(18669), 18670) ||
        AnySlotOver(TipDialog(71687), 71689, 71693))
        return true;
    // 12. The castle-war attack dialog's slots.
    CGUIDialog* war = TipDialog(71987);
    return war && AnySlotOver(war, 71992, 72001);
}

bool ItemTipPositionExcluded() {
    if (TipShownDialog(70692) || TipShownDialog(70712) || TipShownDialog(70773)) {
        CGUIDialog* bar = TipDialog(19000);
        if (bar && g_pWinApp && bar->ContainsPoint(g_pWinApp->m_nMouseX, g_pWinApp->m_nMouseY)) return true;
    }
    return g_HoverInfo.nKind == 0 && g_HoverInfo.nIndex == 16;
}
