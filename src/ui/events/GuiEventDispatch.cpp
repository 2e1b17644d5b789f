#include "ui/events/GuiEventDispatch.h"

#include <cstring>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/npc/QuestConversation.h"

// The player state keeps the flag: every processing run that ends clears it there.
uint8_t& g_bServicePanelBusy = g_MyInfoState.m_bItemProcessBusy;

namespace {

constexpr int kInfoBarDialog = 21000;
constexpr int kEnchantBarDialog = 70891;
constexpr int kCashRecommendPanel = 800018;
constexpr int kFirstCashRecommendSlot = 800025;
// Ids of the NPC dialog without a row of their own: a quest button, 40000 + quest id.
constexpr int kFirstQuestButton = 40001, kLastQuestButton = 49499;

void PlayClickSound(const CGUIControl& control) {
    if (control.m_pDialog && control.m_pDialog->m_nID == kInfoBarDialog) {
        PlayEffectSound(406, u"sound/Ui_Effect/UI_infoselect.wav", 0, 0);
        return;
    }
    // The monster dictionary's buttons play their own sounds.
    const int own = control.m_nID;
    if (own == 29106 || (own >= 50211 && own <= 50213)) return;
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

int RecommendKind(int id) {
    switch (id) {
    case 49010:
    case 30019: return 1;
    case 49091:
    case 70894: return 2;
    case 49042:
    case 70896: return 3;
    default: return 0;
    }
}

// Compares pointers only: a removed control is never read.
bool HoldsControl(CGUIDialog& dialog, const CGUIControl* control) {
    for (int i = 0; i < dialog.GetControlCount(); ++i)
        if (dialog.GetControlAt(i) == control) return true;
    return false;
}

}  // namespace

void RemapGuiControlId(int* controlId) {
    if (!controlId || *controlId < 11062 || *controlId > 11065) return;
    const TB_CONVENIENTFUNCTION& r = g_ConvenientPageSlots[*controlId - 11062];
    int32_t action = 0;
    uint32_t amount = 0;
    std::memcpy(&action, r.aby4, 4);
    std::memcpy(&amount, r.aby4 + 8, 4);
    if (ConvenientKindState(r, g_MyStage.m_acDrawerSlotState) != 255)
        *controlId = action;
    else if (amount != 0)
        *controlId += 4;
}

void ShowCashRecommendForButton(int controlId) {
    if (g_bServicePanelBusy) return;
    const int kind = RecommendKind(controlId);
    if (kind == 0) return;
    if (controlId == 30019 || controlId == 70894 || controlId == 70896) {
        if (CGUIDialog* bar = FindGameDialog(kEnchantBarDialog)) {
            if (!bar->IsVisible()) bar->SetVisible(true);
            bar->m_bFocus = true;
            bar->UpdateRects();
        }
    }
    CGUIDialog* panel = FindGameDialog(kCashRecommendPanel);
    if (!panel) return;
    for (int id = kFirstCashRecommendSlot; id < kFirstCashRecommendSlot + 3; ++id)
        if (CGUISlot* slot = panel->GetSlot(id)) slot->SetSlot(-1, -1, -1);
    // Asked once per opening: a panel already shown keeps its list.
    if (!panel->IsVisible()) {
        uint8_t request[12];
        if (InitRecord(kCashRecommendRequest, request, sizeof request)) g_FieldServer.Send(request, sizeof request);
        panel->SetVisible(true);
    }
    g_MyStage.SetCashRecommendSlots(kind);
    g_MyStage.SetCashRecommendTexts(kind);
    if (kind == 1) panel->m_bFocus = true;
    panel->UpdateRects();
}

bool HideControlDialog(CGUIControl*& control) {
    if (!control) return false;
    CGUIDialog* dialog = control->m_pDialog;
    CGUIDialog::ClearFocus();
    control->m_bMouseOver = false;
    // The control may be one of the temporary controls removed here: forget it first.
    control = nullptr;
    if (dialog) {
        dialog->SetVisible(false);
        dialog->RemoveTempControls();
    }
    return true;
}

bool CloseControlDialog(CGUIControl*& control) {
    g_pControlMouseOver = nullptr;
    return HideControlDialog(control);
}

void OnGUIEvent(int event, int controlId, CGUIControl* control) {
    if (control && event == EVENT_BUTTON_CLICKED) PlayClickSound(*control);
    if (control && event == EVENT_COMBOBOX_SELECTION_CHANGED) OnComboSelection(controlId);
    RemapGuiControlId(&controlId);
    ShowCashRecommendForButton(controlId);
    // Dialogs outlive their controls: the dialog is kept to learn afterwards whether the
    // handler removed the control (a new message box removes the buttons of the last one).
    CGUIDialog* dialog = control ? control->m_pDialog : nullptr;
    if (const GuiEventRow* row = FindGuiEventRow(controlId))
        row->handler(event, controlId, control);
    else if (controlId >= kFirstQuestButton && controlId <= kLastQuestButton)
        OnNpcQuestButton(controlId, control);
    else if (control && dialog == &g_MessageBoxDialog)
        // A box whose answer has no handler yet still closes: the player is never left with it.
        CloseControlDialog(control);
    if (control && dialog && HoldsControl(*dialog, control) && dialog->IsVisible()) dialog->UpdateRects();
}
