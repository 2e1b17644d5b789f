// Cancel (800015) of the service panel, and the cash purchase window a service option opens.
#include <iterator>

#include "core/ItemRef.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/items/ItemProcessSteps.h"
#include "ui/InvenGridState.h"
#include "ui/events/npc/ServicePanel.h"

namespace itemprocess {
namespace {

// A missing control is skipped, and a text id without a string shows as empty, so SetText never
// receives null.
void Caption(CGUIDialog& panel, int id, int textId) {
    CGUIStatic* s = panel.GetStatic(id);
    if (!s) return;
    const char16_t* text = GetStringText(textId);
    s->SetText(text ? text : u"");
}

// The captions a mode's run changed go back to the mode's own.
void RestoreCaptions(CGUIDialog& panel, int mode) {
    // These modes return from their own case, so they reach neither the test for a pending item
    // nor the reset of the held item below.
    switch (mode) {
    case 500008: Caption(panel, 800009, 300001), Caption(panel, 800013, 300042); return;
    case 500014:
    case 500021: Caption(panel, 800009, 300002), Caption(panel, 800013, 300005); return;
    case 500015: Caption(panel, 800010, 300001); return;
    case 500016: Caption(panel, 800009, 1034007), Caption(panel, 800013, 1034011); return;
    default: break;
    }
    // Past the switch only 500009 to 500013 and 500061 go on; the captions of any other mode stay
    // as they are.
    if (!(mode >= 500009 && mode <= 500013) && mode != 500061) return;
    // While an item is still kept for use, both the caption and the held item are left alone.
    if (g_PendingUseItem.nItemID > 0) return;
    int hint = 0;
    switch (mode) {
    case 500009:
    case 500061: hint = 300072; break;
    case 500010: hint = 300006; break;
    case 500011: hint = 1080018; break;
    case 500012: hint = 1080095; break;
    case 500013: hint = 1074190; break;
    default: break;
    }
    Caption(panel, 800013, hint);
    g_HeldItem.Reset();
}

}  // namespace

void Cancel(CGUIControl* control) {
    // Both the common run and a mode's own run raise g_bServicePanelBusy, so this one test blocks
    // Cancel during either.
    if (!control || !control->m_pDialog || control->m_pDialog->m_nID != kPanel || g_bServicePanelBusy) return;
    CGUIDialog& panel = *control->m_pDialog;
    // All seven slots are looked up before anything changes; if one is missing, neither the
    // captions nor the slots are touched.
    CGUISlot* slots[7] = {};
    for (int i = 0; i < 7; ++i)
        if (!(slots[i] = panel.GetSlot(kMain + i))) return;
    const int mode = GetActiveWindowMode();
    RestoreCaptions(panel, mode);
    // Emptied slots hold no inventory place any more, so the items they locked may move again.
    const int first = mode == 500027 ? 1 : 0, last = mode == 500027 ? 4 : 6;
    // Mode 500027 empties only kMain + 1 to kMain + 4; every other mode empties kMain to kMain +
    // 6.
    for (int i = first; i <= last; ++i) slots[i]->SetSlot(-1, -1, -1);
}

}  // namespace itemprocess

void OpenItemPurchaseWindow(int kind) {
    if (kind != 1 && kind != 2) return;
    CGUIDialog& window = g_Dialog70000;
    auto* list = dynamic_cast<CGUIListBoxSCol*>(window.GetControl(70001, GUI_CONTROL_LISTBOX_SCOL));
    if (auto* check = dynamic_cast<CGUICheckBox*>(window.GetControl(70003, GUI_CONTROL_CHECKBOX)))
        check->SetChecked(false);
    window.SetVisible(true);
    CGUIDialog::ClearFocus();
    // The window is already visible here, so without the list it still opens, just with no item
    // put in.
    if (!list) return;
    list->RemoveAllItems();
    list->AddItemId(kind == 1 ? 8849041 : 8849042);
    window.UpdateRects();
}
