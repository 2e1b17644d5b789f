// The close of a dialog: the league form's flag, the dialog's own steps, the shared clean-up,
// then the dialog hidden. The first chain of per-dialog steps lives here too.
#include "gui/CGUIButton.h"
#include "features/CPvpLeague.h"
#include "features/yut/CYutNori.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "ui/GameDialogs.h"
#include "ui/InvenGridState.h"
#include "ui/StaticRenderStatus.h"
#include "ui/events/items/InvenButtons.h"
#include "ui/events/windows/CloseButton.h"
#include "ui/events/windows/CloseSteps.h"

namespace closing {

void HideDialog(int id) {
    if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

void EmptySlots(CGUIDialog& dialog, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (CGUISlot* s = dialog.GetSlot(id)) s->SetSlot(-1, -1, -1);
}

void ClearEdit(CGUIDialog& dialog, int id) {
    if (CGUIIMEEditBox* e = dialog.GetIMEEditBox(id)) e->SetText(u"");
}

void EmptyCombo(CGUIDialog& dialog, int id) {
    if (CGUIComboBox* c = dialog.GetComboBox(id)) c->RemoveAllItems();
}

void SetStaticText(CGUIDialog& dialog, int id, const char16_t* text) {
    if (CGUIStatic* s = dialog.GetStatic(id)) s->SetText(text);
}

void HideControls(CGUIDialog& dialog, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (CGUIControl* c = dialog.FindControl(id)) c->SetVisible(false);
}

namespace {

constexpr int kInventory = 11000, kEventPanels[] = {35400, 29508, 29510, 29516};

int FirstFrameWidth(const CGUIDialog& d) { return MyStage::SpriteFrameWidth(d.m_pBackgroundSprite, 0); }

// The inventory goes back to its closed form: nothing held, its own width, the side list put
// away on its first page, the basic equipment view.
void CloseInventory(CGUIDialog& inv) {
    EndInspectMode();
    g_HeldItem.Reset();
    inv.SetSize(FirstFrameWidth(inv) + 31, inv.m_height);
    inv.UpdateBoundingBox();
    if (g_MyStage.m_bDrawerOpen) {
        g_MyStage.m_bDrawerOpen = 0;
        g_MyStage.m_bDrawerMoving = 0;
        HideControls(inv, 11062, 11065);
        HideControls(inv, 11060, 11061);
        g_ConvenientPage = 0;
    }
    CGUIRadioButton* expanded = inv.GetRadioButton(11084);
    if (expanded && expanded->m_bChecked) {
        if (CGUIRadioButton* basic = inv.GetRadioButton(11083)) basic->SetCheckedInternal(true, true, false);
        expanded->SetCheckedInternal(false, false, false);
        CInvenWindow::ShowBasicSlots();
    }
}

void CloseEventPanel() {
    g_bEventPanelOpen = false;
    if (!g_MyStage.m_EventList.empty()) g_MyStage.OnEventClick();
    for (int id : kEventPanels) HideDialog(id);
}

}  // namespace

void RunFirstChain(CGUIDialog& d) {
    switch (d.m_nID) {
    case kInventory: return CloseInventory(d);
    case 10000: return EndInspectMode();
    // Closed, the warehouse forgets the other character's storage it showed.
    case 24000: g_bSecondStorage = 0; return;
    case 71642: return g_YutNori.Release();
    case 73001: return g_MyStage.HideEventPages();
    case 71687: return EmptySlots(d, 71689, 71693);
    case 71987: return EmptySlots(d, 71992, 72001);
    case 71919:
        for (int id = 71940; id <= 71964; ++id)
            if (CGUIButton* b = d.GetButton(id)) {
                b->SetVisible(false);
                b->m_nKeptValue = id - 71940;
            }
        return;
    case 35400:
    case 29508:
    case 29510:
    case 29516:
    case 30031: return CloseEventPanel();
    default: return;
    }
}

}  // namespace closing

void OnCloseButtonEvent(int, int controlId, CGUIControl*& control) {
    if (!control || !control->m_pDialog) return;
    CGUIDialog& dialog = *control->m_pDialog;
    g_PvpLeague.m_bFormOpen = 0;
    closing::RunFirstChain(dialog);
    if (!closing::RunSecondChain(dialog, control, controlId)) return;
    // The clean-up may remove temporary controls: a temporary clicked control is let go first.
    if (control) {
        control->m_bMouseOver = false;
        if (!control->m_bKeep) control = nullptr;
    }
    closing::RunCleanupRows(dialog);
    CGUIDialog::ClearFocus();
    dialog.SetVisible(false);
    if (CGUIDialog* mail = FindGameDialog(70100)) closing::ClearEdit(*mail, 70120);
}
