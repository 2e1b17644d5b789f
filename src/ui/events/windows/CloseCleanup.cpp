// The clean-up rows of closing a dialog: every row that applies runs, in this order.
#include <iterator>

#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListControl.h"
#include "ui/events/windows/CloseSteps.h"

namespace closing {

namespace {

// A dialog whose confirm button keeps a value that the close forgets.
struct ConfirmRow {
    int dialog, button;
};
// Each pair is a dialog and its button: closing 70366 sets the kept value of button 70368 to 0.
constexpr ConfirmRow kConfirms[] = {
    {70366, 70368}, {70373, 70376}, {70415, 70418}, {70420, 70423}, {70425, 70428},
    {70919, 70922}, {70940, 70943}, {71063, 71066}, {71076, 71079}, {71091, 71094},
    {71600, 71601}, {71619, 71620}, {71637, 71638}, {71663, 71666}, {71670, 71671},
};

// The downcast relies on the type passed to GetControl; a null result stays null, and the callers
// test for it.
CGUIListBox* ListBox(CGUIDialog& d, int id) { return static_cast<CGUIListBox*>(d.GetControl(id, GUI_CONTROL_LISTBOX)); }

// No row chosen, scrolled to the top.
void ResetListPick(CGUIDialog& d, int id) {
    // Looked up without a type, so a control that is no list box still has its scroll bar reset,
    // while the selection is touched only on a real list box.
    CGUIControl* c = d.FindControl(id);
    if (!c) return;
    if (c->m_nType == GUI_CONTROL_LISTBOX) static_cast<CGUIListBox*>(c)->m_nSelected = -1;
    if (CGUIScrollBar* bar = c->GetScrollBar()) bar->SetTrackPos(0);
}

// The hover pointer goes first because it may point at a control about to be removed. The clicked
// control needs no care here: OnCloseButtonEvent has already let go of it if it was temporary.
void CloseCleanupRemoveTemp(CGUIDialog& d) {
    g_pControlMouseOver = nullptr;
    d.RemoveTempControls();
}

void ClearList2(CGUIDialog& d, int id) {
    if (CGUIListBox* l = ListBox(d, id)) l->ClearList2();
}
void ClearList3(CGUIDialog& d, int id) {
    if (CGUIListBox* l = ListBox(d, id)) l->ClearList3();
}

// The auction buy window: search fields, page 1, grade combos, the result list.
void ResetAuctionBuy(CGUIDialog& d) {
    for (int id = 70694; id <= 70698; ++id) ClearEdit(d, id);
    // Only the shown page text returns to 1; no page variable is touched here.
    SetStaticText(d, 70710, u"1");
    EmptyCombo(d, 70699);
    EmptyCombo(d, 70700);
    ClearList2(d, 70703);
    CloseCleanupRemoveTemp(d);
}

// The auction sell window.
void ResetAuctionSell(CGUIDialog& d) {
    ClearEdit(d, 70722);
    SetStaticText(d, 70738, u"1");
    for (int id : {70724, 70726, 70728, 70730, 70732}) EmptyCombo(d, id);
    ClearList2(d, 70720);
    // A range of one slot, since the first and last ids are equal.
    EmptySlots(d, 70721, 70721);
    CloseCleanupRemoveTemp(d);
}

// The recycling window.
void ResetRecycle(CGUIDialog& d) {
    EmptyCombo(d, 70760);
    ClearList2(d, 70759);
    ClearList3(d, 70759);
    // These nine slots are also given a count of 0, which EmptySlots does not pass.
    for (int id = 70762; id <= 70770; ++id)
        if (CGUISlot* s = d.GetSlot(id)) s->SetSlotWithCount(-1, -1, -1, 0);
    SetStaticText(d, 70761, u"");
    CloseCleanupRemoveTemp(d);
}

// The auction item window.
void ResetAuctionItems(CGUIDialog& d) {
    for (int id = 70774; id <= 70778; ++id) ClearEdit(d, id);
    SetStaticText(d, 70782, u"1");
    EmptyCombo(d, 70779);
    ClearList3(d, 70786);
    CloseCleanupRemoveTemp(d);
}

void ResetLookChange(CGUIDialog& d) {
    // Hidden before its controls are reset; OnCloseButtonEvent hides it once more after the rows
    // have run.
    d.SetVisible(false);
    EmptySlots(d, 70933, 70933);
    SetStaticText(d, 70934, u"");
    if (CGUIControl* bar = d.GetControl(70931, GUI_CONTROL_SCROLLBAR)) static_cast<CGUIScrollBar*>(bar)->SetTrackPos(0);
}

void ResetMessenger(CGUIDialog& d) {
    // The user value returns to 1, not 0, and window 71322 is taken down along with the messenger.
    d.m_nUserValue = 1;
    if (CGUIDialog* search = FindGameDialog(71322)) {
        search->m_bFocus = false;
        search->SetVisible(false);
    }
}

void ResetEventList(CGUIDialog& d) {
    if (CGUIControl* c = d.GetControl(70002, GUI_CONTROL_LISTCONTROL)) static_cast<CGUIListControl*>(c)->RemoveAllItems();
    if (CGUICheckBox* box = d.GetCheckBox(70003)) {
        // Unchecked and hidden as well, so the box stays out of sight at the next opening until
        // other code shows it.
        box->SetChecked(false);
        box->SetVisible(false);
    }
}

}  // namespace

// The table and the switch are applied one after the other, so an id placed in both would get both
// steps; at present no id is in both. Helpers skip controls the dialog does not have, so a row
// with a missing control does nothing for it.
void RunCleanupRows(CGUIDialog& d) {
    for (const ConfirmRow& r : kConfirms)
        if (r.dialog == d.m_nID)
            if (CGUIButton* b = d.GetButton(r.button)) b->m_nKeptValue = 0;
    switch (d.m_nID) {
    case 40000:
        if (CGUIControl* c = d.FindControl(16014)) c->SetVisible(false);
        break;
    case 50526: ResetListPick(d, 50527); break;
    case 71605: ResetListPick(d, 71612); break;
    case 71300: ResetMessenger(d); break;
    case 70000: ResetEventList(d); break;
    case 70692: ResetAuctionBuy(d); break;
    case 70712: ResetAuctionSell(d); break;
    case 70755: ResetRecycle(d); break;
    case 70773: ResetAuctionItems(d); break;
    case 70928: ResetLookChange(d); break;
    default: break;
    }
}

}  // namespace closing
