/*
 * Passes button events on to the feature objects that own the windows: the login scene,
 * g_pTraGrEvent and g_pChaosWarAttackDialog. OnEventRoutingEvent works in two stages, first the
 * ids that do not need the attendance window, then those that do, which are dropped while it is
 * absent. Questions asked through AskBox return here as a second event one id above their kind.
 * Only the code entry's cancel, the list confirmation and the opening of the donation page are
 * carried out in this code.
 */
#include "ui/events/minigames/EventRouting.h"

#include <string>

#include "core/ItemRef.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosWarAttackDialog.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "net/CPacket.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/CChannelServer.h"
#include "scenes/MyLogin.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/handlers/session/OtpEntry.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

constexpr int kCodeBox = 71686, kCodeChars = 32;
constexpr int kEventRoutingInventory = 11000, kMenuBar = 29100, kInventoryButton = 29102, kItemTabRadio = 11002;
constexpr int32_t kApplicationItem = 8860121;
constexpr int kApplicationPage = 3;

// Looks the box up through the dialog the clicked control belongs to, so a null control or one
// without a dialog gives null, which WipeCodeBox accepts.
CGUIIMEEditBox* CodeBox(CGUIControl* control) {
    CGUIDialog* d = control ? control->m_pDialog : nullptr;
    return d ? static_cast<CGUIIMEEditBox*>(d->GetControl(kCodeBox, GUI_CONTROL_EDITBOX)) : nullptr;
}

// The typed characters are overwritten before the box is emptied, as the password's are.
void WipeCodeBox(CGUIIMEEditBox* box) {
    if (!box) return;
    for (char16_t& c : box->m_Buffer.m_text) c = 0;
    box->Clear();
}

void HideEntry(CGUIControl* control) {
    if (CGUIDialog* d = control ? control->m_pDialog : nullptr) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

// page counts from 1. The loop is held by both the usable slot count and the array size, so an
// item in a slot the player cannot use is not found.
bool PageHolds(int page, int32_t item) {
    const int usable = GetInvenSlotCount(page);
    for (int s = 0; s < usable && s < MyInfoState::kInvenSlots; ++s)
        if (g_MyInfoState.m_aInven[page - 1][s].nItemID == item) return true;
    return false;
}

void ShowDonationPage(CChaosWarAttackDialog& window) {
    window.ShowDonationTab();
    CGUIDialog* inv = FindGameDialog(kEventRoutingInventory);
    // An inventory that is already open stays on its current tab, and m_bInventoryOpenedHere is
    // left as it was. The flag is set only when the inventory is being opened from here.
    if (!inv || inv->IsVisible()) return;
    window.m_bInventoryOpenedHere = 1;
    // The inventory is opened by sending a click to the menu bar's own button, so it takes the
    // same path as a click by the player. The tab is chosen after that.
    if (CGUIDialog* bar = FindGameDialog(kMenuBar))
        if (CGUIControl* b = bar->FindControl(kInventoryButton)) bar->SendEvent(EVENT_BUTTON_CLICKED, true, b);
    g_ChosenItem.Reset();
    SelectInventoryTab(kItemTabRadio);
}

}  // namespace

void CancelOtpEntry(CGUIControl* control) {
    WipeCodeBox(CodeBox(control));
    HideEntry(control);
    CGUIDialog& login = g_MyLogin.m_LoginDialog;
    // Both login boxes are wiped like the code box, so nothing typed survives the cancel. Focus is
    // requested last, once the entry is hidden and the buttons are released.
    for (int id : {30004, 30005})
        if (auto* e = static_cast<CGUIIMEEditBox*>(login.GetControl(id, GUI_CONTROL_EDITBOX))) WipeCodeBox(e);
    g_MyLogin.SetButtonsPressed(false);
    if (CGUIControl* account = login.GetControl(30004, GUI_CONTROL_EDITBOX)) login.RequestFocus(account);
}

void SendListConfirm() {
    // Three 4-byte values at offsets 12, 16 and 20, the last a constant 1. They are read before
    // the pending flag is dropped.
    SendFieldRequest(965, {{12, 4, g_sSelItemKey}, {16, 4, g_sSelItemKind}, {20, 4, 1}});
    g_bStoreBuyConfirmed = false;
}

void OnEventRoutingEvent(int event, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71684: SendOtpCode(); return;
    case 71685: CancelOtpEntry(control); return;
    case 71686:
        // Enter in the code box acts as Enter in the login boxes.
        if (event == EVENT_EDITBOX_STRING) g_MyLogin.OnKeyDown(plat::win::MainWindow(), plat::WM_KEYDOWN, 13, 0);
        return;
    case 71699: CloseControlDialog(control); return;
    case 71913:
        // The question goes first: the refusal shows in the same message box.
        CloseControlDialog(control);
        if (g_pTraGrEvent) g_pTraGrEvent->SendJoinRequest();
        return;
    case 72002: AskBox(1060085, 72003); return;
    case 72005:
        // The question is asked only while the item lies in a usable slot of page 3; its OK
        // arrives as 72007 and sends the application.
        if (PageHolds(kApplicationPage, kApplicationItem)) AskBox(1060084, 72006);
        else RefuseBox(1060083);
        return;
    case 72011:
        SendListConfirm();
        CloseControlDialog(control);
        return;
    default: break;
    }
    // Every case from here on calls into this window, so one check covers them all.
    CChaosWarAttackDialog* window = g_pChaosWarAttackDialog;
    if (!window) return;
    switch (controlId) {
    case 71986:
        // Dialog 40000 is put away before the window opens, and the topmost dialog is looked up
        // only after Open has run.
        HideDialogIfShown(40000);
        window->Open(true);
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->m_bFocus = true;
        break;
    case 71988: window->ShowRankingTab(); break;
    case 71989: ShowDonationPage(*window); break;
    case 71990: window->ShowApplicationTab(); break;
    case 72004:
        CloseControlDialog(control);
        window->ConfirmDonation();
        break;
    case 72007:
        CloseControlDialog(control);
        window->SendApplication();
        break;
    default: break;
    }
}
