// The second chain of closing a dialog: the windows whose close talks to a server or may refuse.
#include "features/CProtectCharm.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "protocol/CMessengerServer.h"
#include "protocol/PersonalShopMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "ui/NpcSellList.h"
#include "ui/GuiUtilities.h"
#include "ui/StaticMouse.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/items/PersonalShopKit.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/events/items/TradeButtons.h"
#include "ui/events/windows/CloseSteps.h"
#include "ui/events/windows/OptionsDialog.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace closing {

namespace {

constexpr int kShopCountEntry = 15200;
// These are the first and last id of a range, not two single slots: ClosePreview empties 800001 to
// 800007.
constexpr int kPreviewSlots[2] = {800001, 800007};
constexpr int kPreviewCombo = 800017, kRecommendPanel = 800018, kEnchantBar = 70891;

// Removes the dialog's temporary controls; the clicked control is forgotten first when it is
// one of them.
void RemoveTemp(CGUIDialog& d, CGUIControl*& control) {
    // The reference is the caller's own pointer, so setting it to null also keeps
    // OnCloseButtonEvent from touching a control that is removed below.
    if (control && !control->m_bKeep) {
        control->m_bMouseOver = false;
        control = nullptr;
    }
    // Dropped without asking what it points at, since it could be one of the controls about to go.
    g_pControlMouseOver = nullptr;
    d.RemoveTempControls();
}

void EmptyList(CGUIDialog& d, int id) {
    if (auto* l = static_cast<CGUIListBox*>(d.GetControl(id, GUI_CONTROL_LISTBOX))) l->RemoveAllItems();
}

// The three shop flags the NPC shop's close puts back: the buy page in use, no repurchase list,
// no script holding the shop.
void ResetShopFlags() {
    g_bShopView = 1;
    g_bShopReqReady = 0;
    g_bNpcShopScriptOpen = 0;
    g_bSellListOpen = 0;
}

bool ClosePersonalShop(CGUIDialog& d, CGUIControl*& control) {
    // The lock is tested before anything changes, so a refused close leaves the shop's state as it
    // was. The false result stops OnCloseButtonEvent before its clean-up and before it hides the
    // dialog.
    if (g_nPShopLock > 0) {
        RedNotice(1010186);
        return false;
    }
    // Only a player whose sign is open has the title cleared, request 209 sent and the temporary
    // controls removed; the steps after this block run for every close that is not refused.
    if (g_pMyPlayer && g_pMyPlayer->m_bSignOpen) {
        ClearEdit(d, pshop::kTitleEdit);
        g_MyInfoState.ClearShopItems();
        SendFieldRequest(209);
        RemoveTemp(d, control);
    }
    g_MyStage.m_KeyGame.nShopState = 0;
    g_nPShopViewedOwner = -1;
    SendFieldRequest(215);
    g_nPShopNpcId = -1;
    SendFieldRequest(435, {{12, 4, -1}});
    // Step 2 survives the close, and so does any step while the dialog's user value is 0.
    if (d.m_nUserValue != 0 && g_nPShopStep != 2) g_nPShopStep = 0;
    HideDialog(kShopCountEntry);
    g_MyInfoState.ClearShopItems();
    g_HeldSelection.Reset();
    return true;
}

void CloseTrade(CGUIDialog& d, CGUIControl*& control) {
    tradewin::CancelTrade();
    RemoveTemp(d, control);
}

void CloseChatRoom(CGUIDialog& d) {
    g_MessengerServer.SendReq3208();
    // Toggled rather than hidden: if 71540 was hidden, closing the chat room brings it up.
    if (CGUIDialog* room = FindGameDialog(71540)) room->SetVisible(!room->IsVisible());
    EmptyList(d, 71545);
    d.m_bFocus = false;
}

void ClosePreview() {
    CGUIDialog* panel = FindGameDialog(800000);
    if (panel) {
        EmptySlots(*panel, kPreviewSlots[0], kPreviewSlots[1]);
        EmptyCombo(*panel, kPreviewCombo);
    }
    // The recommend panel's slots are emptied only while it is visible; a hidden panel keeps what
    // it holds.
    if (CGUIDialog* recommend = FindGameDialog(kRecommendPanel); recommend && recommend->IsVisible()) {
        EmptySlots(*recommend, 800025, 800027);
        recommend->SetVisible(false);
    }
    HideDialog(kEnchantBar);
    // Runs even when neither panel was found, so the session state and the charm's sprites do not
    // depend on the windows.
    g_MyInfoState.ResetSessionState();
    g_ProtectCharm.ReleaseSprites();
}

}  // namespace

// A dialog without a case simply continues to the clean-up. Among these steps only the personal
// shop's can return false; a new step that refuses must do so before it changes any state.
bool RunSecondChain(CGUIDialog& d, CGUIControl*& control, int controlId) {
    switch (d.m_nID) {
    case 27000:
        LeaveNpcShop(control);
        // The shop's close hid the window and may have removed the clicked control.
        control = nullptr;
        // True all the same, so the caller still runs the clean-up rows, clears the focus and
        // hides the dialog.
        return true;
    case 70826:
        if (g_pGembleSystem) g_pGembleSystem->Reset();
        return true;
    case pshop::kWindow: return ClosePersonalShop(d, control);
    case 36000:
        g_bOtherEquipHover = false;
        // The id and the pointer are dropped together, so that neither refers to a player the
        // other has forgotten.
        g_MyStage.m_nPickedPlayerId = -1;
        g_MyStage.m_pPickedPlayer = nullptr;
        return true;
    case 25000: CloseTrade(d, control); return true;
    case 17026:
        RestoreOptionControls();
        ResendOptionRequests();
        return true;
    case 71542: CloseChatRoom(d); return true;
    case 70593: ClearEdit(d, 70595); return true;
    case 18044:
        // Only the close button, id 1, puts the flags back; another button that closes this window
        // through the same handler leaves them alone.
        if (controlId == 1) ResetShopFlags();
        return true;
    case 800000: ClosePreview(); return true;
    default: return true;
    }
}

}  // namespace closing
