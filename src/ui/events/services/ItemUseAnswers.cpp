/*
 * Carries out the answers to item-use questions and feature windows. OnItemUseAnswer switches on
 * the control id, and most cases close or hide the answered box and then send a request, ask a
 * further question or call a feature function. The slot an item use refers to was remembered
 * earlier in g_ItemUseRemembered.nCell and its page in g_nUsePage; UseRemembered joins the two
 * into the item-use request. Those values must therefore still describe the asked item when the
 * answer arrives.
 */
#include "ui/events/services/ItemUseAnswers.h"

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CLottery.h"
#include "features/CPvpLeague.h"
#include "features/CTutorial.h"
#include "features/CWhisperOfMonster.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIListBox.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/npc/NpcServiceButtons.h"
#include "ui/events/services/ItemServiceSlots.h"
#include "ui/events/services/CashPurchase.h"
#include "ui/NameSearch.h"
#include "ui/handlers/travel/PortalConfirmations.h"
#include "ui/handlers/travel/RoomRequests.h"

namespace {

// Used both by the question at 70883 and by the slot search at 70884, so the two stay on the same
// item.
constexpr int32_t kTicketItem = 8871712;

void HideNpcDialogOfAnswer() {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
}

// The revival menu shown again (with its companion on the maps that have one), or hidden.
void ShowRevivalMenuOfAnswer(bool show) {
    g_Dialog70575.SetVisible(show);
    // The companion is shown only on its maps but hidden wherever it is visible, so it cannot stay
    // behind after a map change.
    if (show && IsRevivalCompanionMap()) g_Dialog71070.SetVisible(true);
    if (!show && g_Dialog71070.IsVisible()) g_Dialog71070.SetVisible(false);
}

// A status-mode answer: the box closed, the NPC dialog hidden, the request sent.
void SendStatusMode(CGUIControl*& control, int32_t mode) {
    CloseControlDialog(control);
    HideNpcDialogOfAnswer();
    SendFieldRequest(658, {{12, 4, mode}});
}

// The partner question of kind 70331: its text by the player's relation state, with the
// player's name through the checked formatter.
void AskPartner() {
    if (!g_pMyPlayer) return;
    // States 0 and 1 pick a text; another state leaves it empty and the box still opens.
    const uint8_t state = kRelationValues.byState;
    std::u16string text;
    if (state == 0 || state == 1)
        text = FormatFilled(services::TextOf(state == 0 ? 1074343 : 1074342), {std::u16string(g_MyInfoState.m_szName)});
    ShowMessageBox(text, 70331, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// The partner is named by the user value dialog 11000 holds at the time of the answer.
void SendPartnerRequest() { SendFieldRequest(361, {{12, 4, g_Dialog11000.m_nUserValue}}); }

bool InventoryTabThree() {
    const CGUIInvenListBox* grid = FindInvenGrid();
    // Tab indices count from 0, so index 2 is the third tab. Without an inventory grid the answer
    // is false.
    return grid && grid->GetTabIndex() == 2;
}

void UseRemembered(int slot) {
    // A remembered slot of -1, or one past the page, sends nothing.
    if (slot < 0 || slot >= MyInfoState::kInvenSlots) return;
    SendItemUse(g_nUsePage, slot);
}

// The first slot of page 3 holding the ticket item that may move; -1 when none.
int TicketSlot() {
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot) {
        const _ITEM_INFO& r = g_MyInfoState.m_aInven[2][slot];
        // Both tests must pass, so a ticket with byFlag set is passed over and the search goes on
        // to the next one.
        if (r.nItemID == kTicketItem && r.byFlag == 0) return slot;
    }
    return -1;
}

// Without a local player the answer is not busy.
bool LocalPlayerBusy() { return g_pMyPlayer && g_pMyPlayer->m_byBusyA != 0; }

void SendRelationAnswer(int32_t answer) {
    // The mode chooses the request number, 662 for mode 3 and 528 otherwise; the answer field is
    // the same in both.
    SendFieldRequest(kRelationValues.nMode == 3 ? 662 : 528, {{12, 4, answer}});
}

void SendWhisperAnswer(CGUIControl*& control, bool host) {
    CloseControlDialog(control);
    // The check box is read before its window is hidden, so the sent value is what the player saw.
    const bool checked = host ? g_WhisperOfMonster.IsHostResultCheckBoxChecked() : g_WhisperOfMonster.IsResultCheckBoxChecked();
    if (host) g_WhisperOfMonster.HideHostResultWindow();
    else g_WhisperOfMonster.HideResultWindow();
    SendFieldRequest(1021, {{12, 4, checked ? 1 : 0}});
}

// The chat room left: the messenger told, the room window put away with its member list.
void LeaveChatRoom(CGUIControl*& control) {
    // The messenger is told even when the room window is not visible; the early return below skips
    // just the window's clean-up.
    g_MessengerServer.SendReq3208();
    HideControlDialog(control);
    CGUIDialog& room = g_Dialog71542;
    if (!room.IsVisible()) return;
    // The focus is dropped before the window is hidden, so no control of the hidden room keeps the
    // keyboard.
    g_pControlFocus = nullptr;
    room.m_bFocus = false;
    room.SetVisible(false);
    g_bChatRoomMinimised = false;
    g_bChatRoomSecondFlag = false;
    if (auto* members = static_cast<CGUIListBox*>(room.GetControl(71545, GUI_CONTROL_LISTBOX))) members->RemoveAllItems();
}

}  // namespace

void SendHoldItem(int32_t itemId) {
    const int usable = GetInvenSlotCount(4);
    // Runs over the usable slots of page 4, which is m_aInven[3], and stops at the first stack
    // that fits, so one answer sends at most one request.
    for (int slot = 0; slot < usable && slot < MyInfoState::kInvenSlots; ++slot) {
        const _ITEM_INFO& r = g_MyInfoState.m_aInven[3][slot];
        if (r.nItemID != itemId || r.sCount < 1) continue;
        SendFieldRequest(216, {{12, 2, 30}, {14, 1, 4}, {19, 1, slot}, {24, 4, 1}});
        return;
    }
}

void WarpToEventMap(CGUIControl*& control) {
    // Leaving the tutorial: its steps and locks end before the warp out.
    if (!g_pTutorial) return;
    SendFieldRequest(1010, {{12, 1, 0}});
    SendFieldRequest(1010, {{12, 1, 1}});
    g_pTutorial->Reset();
    CloseControlDialog(control);
    SendWarpTo(1, 1, 2580, 1147, 0, 0);
}

void OnItemUseAnswer(int, int controlId, CGUIControl*& control) {
    CEventCeremonyPanel& panel = g_EventCeremonyPanel;
    switch (controlId) {
    case 70332: AskPartner(); break;
    case 70333:
    case 70687: SendPartnerRequest(); break;
    case 70334:
        CloseControlDialog(control);
        RefuseBox(1052018);
        break;
    case 70338: SendHoldItem(8999021); break;
    case 70339: SendHoldItem(8999020); break;
    case 70341:
        CloseControlDialog(control);
        // Both kept values must be set, although the request carries only the item.
        if (g_NpcServiceKept.nGiftItem > 0 && g_NpcServiceKept.nGiftButton > 0)
            SendFieldRequest(908, {{12, 4, 99}, {16, 4, g_NpcServiceKept.nGiftItem}});
        break;
    case 70365: LeaveChatRoom(control); break;
    case 70466:
        CloseControlDialog(control);
        ConfirmOXQuizExit();
        break;
    case 70467: CloseControlDialog(control); break;
    case 70506:
    case 70507:
        CloseControlDialog(control);
        // Only the accepting answer also hides dialog 71300; 70507 leaves it as it is and sends 0.
        if (controlId == 70506 && g_Dialog71300.IsVisible()) g_Dialog71300.SetVisible(false);
        SendRelationAnswer(controlId == 70506 ? 1 : 0);
        break;
    case 70512:
        CloseControlDialog(control);
        // A use needs a mode other than 0, a sub-state other than 1 and a remembered slot; failing
        // one of them gives the refusal.
        if (kRelationValues.nMode != 0 && kRelationValues.nSubState != 1 && g_ItemUseRemembered.nCell >= 0)
            UseRemembered(g_ItemUseRemembered.nCell);
        else
            RefuseBox(1041083);
        break;
    case 70517:
        CloseControlDialog(control);
        UseRelationItem();
        break;
    case 70582:
    case 70583:
        ShowRevivalMenuOfAnswer(controlId == 70582);
        HideControlDialog(control);
        break;
    case 70607:
        ConfirmFactionFieldEntry();
        HideControlDialog(control);
        break;
    case 70610:
        ConfirmPetFusion();
        HideControlDialog(control);
        break;
    case 70608:
    case 70611: HideControlDialog(control); break;
    case 70613: WarpToEventMap(control); break;
    case 70615:
        CloseControlDialog(control);
        HideNpcDialogOfAnswer();
        SendFieldRequest(660, {{12, 4, 3}});
        break;
    case 70617: SendStatusMode(control, 2); break;
    case 70618:
        // With 0 or 1 refusals counted mode 3 is sent, from 2 on mode 2, the same mode as answer
        // 70617.
        SendStatusMode(control, panel.m_nFirstRefusals > 1 ? 2 : 3);
        panel.m_nFirstAnswer = 2;
        break;
    case 70620: SendStatusMode(control, 5); break;
    // The second question works the same way: 0 or 1 refusals send mode 4, from 2 on mode 5, as
    // 70620 does.
    case 70621: SendStatusMode(control, panel.m_nSecondRefusals < 2 ? 4 : 5); break;
    case 70623:
        CloseControlDialog(control);
        ConfirmEquipApply();
        break;
    case 70630:
    case 70632:
    case 70634:
        CloseControlDialog(control);
        ConfirmPortalWarp(controlId);
        break;
    case 70671: SendWhisperAnswer(control, true); break;
    case 70679: SendWhisperAnswer(control, false); break;
    case 70686:
        if (g_pMyPlayer) AskBox(1074375, 70685);
        break;
    case 70808:
        CloseControlDialog(control);
        SendFieldRequest(1815, {{12, 4, 0}});
        break;
    case 70810:
        // These dialogs are hidden before the league test, so they go away even when the join is
        // refused.
        for (int id : {29100, 17051, 17000}) HideDialogIfShown(id);
        // The league refuses a second join while its match dialog is up.
        if (g_PvpLeague.m_MatchDialog.IsVisible()) WhiteNotice(1065145);
        else SendFieldRequest(1816, {{12, 4, 1}});
        CloseControlDialog(control);
        break;
    case 70886:
        SendFieldRequest(1816, {{12, 4, 0}});
        CloseControlDialog(control);
        break;
    case 70828:
        // The balance must exceed 1100; at exactly 1100 no question appears.
        if (CashThirdBalance() > 1100) AskBox(1131038, 70831);
        break;
    case 70829: break;
    case 70832:
    case 70833: CloseControlDialog(control); break;
    case 70835:
    case 71069:
        CloseControlDialog(control);
        UseRemembered(g_ItemUseRemembered.nCell);
        break;
    case 70877:
        HideControlDialog(control);
        g_Lottery.SendClaim(1);
        break;
    case 70883:
        // The question is asked only when the item manager has a name for the ticket.
        if (g_ItemManager.GetName(kTicketItem)) AskBox(1073119, 70882);
        break;
    case 70884: {
        // Tested before the box is closed, so a busy player keeps the question and can answer it
        // again.
        if (LocalPlayerBusy()) return RefuseBox(1020007);
        CloseControlDialog(control);
        const int slot = TicketSlot();
        // The slot was found on page 3 while UseRemembered sends g_nUsePage, so the request names
        // the ticket only when that page is 3.
        if (slot >= 0) UseRemembered(slot);
        break;
    }
    case 70890:
        CloseControlDialog(control);
        CheckEquipGrade();
        break;
    case 70898:
        CloseControlDialog(control);
        UseItemWithQuantity();
        break;
    case 70903:
        CloseControlDialog(control);
        CheckItemPair();
        break;
    case 70888:
    case 70900:
        CloseControlDialog(control);
        // The tab is tested again at answer time, because the player may have switched it while
        // the question was open.
        if (InventoryTabThree()) UseRemembered(g_ItemUseRemembered.nCell);
        break;
    case 70904:
        CloseControlDialog(control);
        if (!InventoryTabThree()) break;
        // Unlike 70884 the box is already closed here, so a busy player has to start the use
        // again.
        if (LocalPlayerBusy()) RefuseBox(1020007);
        else UseRemembered(g_ItemUseRemembered.nCell);
        break;
    // The box is not closed here because SendWorldMapMove does so on both of its paths.
    case 70906: SendWorldMapMove(control); break;
    case 70925:
        CloseControlDialog(control);
        BuyFromPersonalShop();
        break;
    case 70927:
        SendFindItemUse();
        CloseControlDialog(control);
        break;
    case 70936: SearchByName(); break;
    case 71075:
        CloseControlDialog(control);
        SendFieldRequest(815, {{12, 1, g_ItemUseRemembered.nCell}});
        break;
    default: break;
    }
}
