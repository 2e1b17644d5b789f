/*
 * Answers clicks in the NPC store's buy and repurchase windows, in the league form and in a group
 * of small question boxes. Three dispatchers choose the action by control id and take the control
 * by reference, so they can null it once its dialog is closed or its temporary controls are
 * removed. The two store windows share the view and request flags, and leaving the store resets
 * these together with the picks and lists. Item questions close their dialog first and then use
 * the slot remembered in g_ItemUseRemembered, which does not depend on the dialog.
 */
#include "ui/events/items/ShopButtons.h"
#include "ui/handlers/session/ChannelMove.h"

#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/NpcSellList.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CommonUI.h"
#include "ui/GameChecks.h"
#include "ui/GameDialogs.h"
#include "ui/ItemUseState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/HandlerUtilities.h"
#include "ui/events/npc/ExchangeCount.h"
#include "world/jProject.h"
#include "ui/handlers/npc/NpcStoreOpening.h"
#include "ui/handlers/npc/NpcStorePurchase.h"
#include "ui/handlers/npc/NpcStoreState.h"

uint8_t g_bNpcShopScriptOpen = 0;
int32_t g_nShopGoodsPick = 0;
int16_t g_sShopGoodsPick = 0;
ShopItemRef g_ShopItemRef;
// Becomes 1 only when button 24212 closes a premium dialog that was showing.
uint8_t g_bPremiumNoticeClosed = 0;

namespace {

constexpr int kBuyWindow = 27000, kRepurchaseWindow = 27006;
constexpr int kGoodsList = 27004, kRepurchaseList = 27008;
constexpr int kRepurchaseMap = 1951;
constexpr int kSoulAnswerRequest = 617, kRepurchaseRequest = 755, kOfferRequest = 363;
constexpr int kItemPage = 3;

// The goods lists are multi-column lists in the buy and repurchase windows.
void EmptyList(CGUIDialog& d, int id) {
    // A missing control or one of another class fails the cast and is passed over.
    if (auto* list = dynamic_cast<CGUIListBoxMCol*>(d.GetControl(id, GUI_CONTROL_LISTBOX_MCOL))) list->RemoveAllItems();
}

// Hidden with its focus taken; the focus-out of its controls runs.
void PutAway(CGUIDialog& d) {
    if (d.IsVisible()) d.OnFocusOut();
    d.m_bFocus = false;
    d.SetVisible(false);
}

void HideInputBox() {
    CGUIDialog& box = g_InputBoxDialog2;
    // Leaving early keeps the hover pointer as it is when the box was not showing.
    if (!box.IsVisible()) return;
    g_pControlMouseOver = nullptr;
    box.m_bFocus = false;
    box.SetVisible(false);
}

// The clicked control's dialog put away: focus, the control's hover, hidden.
void CloseClickedDialog(CGUIControl* control) {
    if (!control) return;
    control->m_bMouseOver = false;
    // A control without a dialog loses only its hover mark.
    if (CGUIDialog* d = control->m_pDialog) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

// The remembered page-3 slot of the question being answered, or -1 outside the page.
int PendingItemSlot() {
    // The upper bound is exclusive: the last slot accepted is kInvenSlots - 1. Both senders of
    // request 111 rely on -1 to send nothing.
    const int slot = g_ItemUseRemembered.nCell;
    return slot >= 0 && slot < MyInfoState::kInvenSlots ? slot : -1;
}

// Builds request 111 itself, page at byte 12 and slot at byte 13, and sends it through
// SendItemUseReq. SendPendingItemUse puts the same two fields in but goes through
// SendFieldRequest.
void UsePendingItem() {
    const int slot = PendingItemSlot();
    if (slot < 0) return;
    uint8_t r[16];
    if (!InitRecord(111, r, sizeof r)) return;
    r[12] = kItemPage;
    r[13] = static_cast<uint8_t>(slot);
    g_FieldServer.SendItemUseReq(r);
}

void SendPendingItemUse() {
    const int slot = PendingItemSlot();
    if (slot >= 0) SendFieldRequest(111, {{12, 1, kItemPage}, {13, 1, slot}});
}

}  // namespace

// Works whichever of the two windows is showing and also when either is missing. Lists, picks and
// flags are reset together, so the next visit does not start with goods or a pick from this one.
void LeaveNpcShop(CGUIControl* control) {
    if (CGUIDialog* r = FindGameDialog(kRepurchaseWindow)) {
        PutAway(*r);
        EmptyList(*r, kRepurchaseList);
    }
    if (CGUIDialog* b = FindGameDialog(kBuyWindow)) {
        b->m_bFocus = false;
        b->SetVisible(false);
        EmptyList(*b, kGoodsList);
    }
    g_nShopGoodsPick = 0;
    g_sShopGoodsPick = 0;
    HideInputBox();
    CloseClickedDialog(control);
    g_bShopReqReady = 0;
    g_bNpcShopScriptOpen = 0;
    g_bSellListOpen = 0;
    // ShowRepurchaseWindow sets this to 0; leaving puts it back to 1, so that view does not carry
    // over to the next visit.
    g_bShopView = 1;
}

// Swaps the buy window for the repurchase window and asks the server for its contents with request
// 755. The buy window is hidden but its list is not emptied here.
void ShowRepurchaseWindow(CGUIControl* control) {
    // On this map the click is ignored before any window or flag has changed.
    if (g_pProject && g_pProject->m_nMapNumber == kRepurchaseMap) return;
    CGUIDialog* repurchase = FindGameDialog(kRepurchaseWindow);
    CGUIDialog* buy = FindGameDialog(kBuyWindow);
    if (repurchase) repurchase->SetVisible(true);
    g_ShopItemRef = {};
    HideInputBox();
    if (control) control->m_bMouseOver = false;
    if (buy) {
        buy->m_bFocus = false;
        buy->SetVisible(false);
    }
    g_bShopView = 0;
    g_bShopReqReady = 0;
    SendFieldRequest(kRepurchaseRequest, {{12, 4, -1}, {16, 4, 0}});
    if (repurchase) {
        // The repurchase window takes over the buy window's place, so the swap does not jump on
        // the screen. UpdateRects comes after the move.
        if (buy) repurchase->SetLocation(buy->m_x, buy->m_y);
        repurchase->SetVisible(true);
        repurchase->UpdateRects();
    }
}

// The form borrows the exchange count dialog, which other modes use too, so the controls left in
// it are removed first.
void ToggleLeagueForm(CGUIControl* control) {
    CloseClickedDialog(control);
    CGUIDialog& form = ExchangeCountDialog();
    form.m_bFocus = false;
    form.RemoveAllControls();
    bool open = g_PvpLeague.m_bFormOpen != 0;
    // If the dialog last served another mode, the form counts as closed whatever its flag says,
    // and this click opens it. In the league's own mode a flag of 1 becomes 0 and the dialog is
    // hidden.
    if (g_nExchangeWindowMode != kLeagueFormMode) {
        g_nExchangeWindowMode = kLeagueFormMode;
        open = false;
    }
    // The slot record is cleared on opening and on closing alike.
    ClearRecord48(g_PvpLeague.m_abFormSlotRecord);
    g_PvpLeague.m_bFormOpen = open ? 0 : 1;
    // The form's own controls are the league's, which no description gives: the window is shown
    // empty while the form is open.
    form.SetVisible(g_PvpLeague.m_bFormOpen != 0);
}

// The clicked dialog is only required to exist; it is not closed here. Request 363 goes out only
// when pages 3 and 1 each have a free slot.
void AcceptNpcOffer(CGUIControl* control) {
    if (!control || !control->m_pDialog) return;
    // Page 3 is asked first: a full page 3 gives its notice and page 1 is not looked at.
    if (!HasFreeInventorySlot(g_MyInfoState.m_aInven[2], 3)) return;
    if (!HasFreeInventorySlot(g_MyInfoState.m_aInven[0], 1)) return;
    SendFieldRequest(kOfferRequest);
}

void ConfirmSoulPanelQuestion(CGUIControl*& control) {
    g_pControlMouseOver = nullptr;
    if (control && control->m_pDialog) {
        CGUIDialog* box = control->m_pDialog;
        // The box's user value says which question is answered, and only its low byte is sent: 258
        // would go out as 2.
        SendFieldRequest(kSoulAnswerRequest, {{12, 1, box->m_nUserValue & 0xFF}});
        box->m_bFocus = false;
        box->SetVisible(false);
        // Nulled before the temporary controls are removed, since the clicked control may be one
        // of them.
        control = nullptr;
        box->RemoveTempControls();
    }
    RefuseBox(1131013);
    control = nullptr;
}

void ToggleBeginnerGuide() {
    // The first entry's page is asked for at once; without a browser host the panel opens alone.
    g_MyStage.ToggleGuideBook(0, 0, 1);
}

void OnNpcShopEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 27001: BuyNpcStoreItem(control); return;
    case 27002:
        LeaveNpcShop(control);
        control = nullptr;
        return;
    case 27005: ShowRepurchaseWindow(control); return;
    case 27009: SwitchToShopView(control); return;
    default:
        // The tab buttons follow one another, so 27011 selects tab 1 and 27015 tab 5.
        if (controlId >= 27011 && controlId <= 27015) SelectNpcStoreTab(controlId - 27010);
        return;
    }
}

void OnLeagueFormEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    // The application is the league's own, with its own refusals, and no request is given for
    // it: the chosen option stays with the league.
    case 24225: return;
    case 24226:
    case 24232:
        // The open flag must fall along with the dialog; left at 1, the next ToggleLeagueForm
        // would take the form as open and hide it instead of showing it.
        g_PvpLeague.m_bFormOpen = 0;
        CloseControlDialog(control);
        return;
    case 24231:
        ToggleLeagueForm(control);
        control = nullptr;
        return;
    default:
        // Buttons 24227 to 24230 store options 1 to 4.
        if (controlId >= 24227 && controlId <= 24230) g_PvpLeague.m_nFormOption = controlId - 24226;
        return;
    }
}

// Many of these cases close the clicked dialog before acting. What they need afterwards comes from
// globals such as g_ItemUseRemembered, not from the control.
void OnSmallQuestionEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 24212: {
        g_pControlMouseOver = nullptr;
        CGUIDialog& premium = g_Dialog24211;
        if (premium.IsVisible()) {
            premium.m_bFocus = false;
            premium.SetVisible(false);
            g_bPremiumNoticeClosed = 1;
        }
        return;
    }
    case 24161: AcceptNpcOffer(control); return;
    case 24162:
        if (control && control->m_pDialog) {
            // The dialog is kept in its own pointer because the control is given up before the
            // temporary controls go; the static text is set after that.
            CGUIDialog* d = control->m_pDialog;
            control = nullptr;
            d->RemoveTempControls();
            if (CGUIStatic* s = d->GetStatic(49500)) s->SetText(GetStringText(1140204));
        }
        control = nullptr;
        return;
    case 18048: ConfirmSoulPanelQuestion(control); return;
    case 19041:
        CloseControlDialog(control);
        UsePendingItem();
        return;
    case 24316:
        CloseControlDialog(control);
        SendPendingItemUse();
        return;
    case 24311:
        CloseControlDialog(control);
        ToggleBeginnerGuide();
        return;
    case 24320:
        // The stored notices are cleared even when their dialog is not showing.
        g_MyStage.ClearStoredNotices();
        if (g_Dialog24317.IsVisible()) {
            CGUIDialog::ClearFocus();
            g_Dialog24317.SetVisible(false);
        }
        control = nullptr;
        return;
    case 28009:
        CloseControlDialog(control);
        JoinEventChannel();
        return;
    case 19029:
    case 24333: CloseControlDialog(control); return;
    default: return;
    }
}
