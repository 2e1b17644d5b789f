#include "ui/events/services/ItemUseAnswers.h"

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/GuiHandlers2Pending.h"
#include "ui/NpcDialogPending.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/services/ItemUseAnswersPending.h"

namespace {

constexpr int kRevivalMenu = 70575;

void HideNpcDialogIfShown() {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
}

// The box hidden with its focus and the button's mouse-over flag cleared; the mouse-over
// control stays.
void HideBox(CGUIControl*& control) { HideControlDialog(control); }

// The revival menu shown again (with its companion on the maps that have one), or hidden.
void ShowRevivalMenu(bool show) {
    g_Dialog70575.SetVisible(show);
    if (show && IsRevivalCompanionMap()) g_Dialog71070.SetVisible(true);
    if (!show && g_Dialog71070.IsVisible()) g_Dialog71070.SetVisible(false);
}

// A status-mode answer: the box closed, the NPC dialog hidden, the request sent.
void SendStatusMode(CGUIControl*& control, uint16_t id, int32_t mode) {
    CloseControlDialog(control);
    HideNpcDialogIfShown();
    SendFieldRequest(id, {{12, 4, mode}});
}

}  // namespace

void SendHoldItem(int32_t itemId) {
    const int usable = GetInvenSlotCount(4);
    for (int slot = 0; slot < usable && slot < MyInfoState::kInvenSlots; ++slot) {
        const _ITEM_INFO& r = g_MyInfoState.m_aInven[3][slot];
        if (r.nItemID != itemId || r.sCount < 1) continue;
        SendFieldRequest(216, {{12, 2, 30}, {14, 1, 4}, {19, 1, slot}, {24, 4, 1}});
        return;
    }
}

void WarpToEventMap(CGUIControl*& control) {
    if (!g_ItemUseAnswersPending.bEventObject) return;
    SendFieldRequest(1010, {{12, 1, 0}});
    SendFieldRequest(1010, {{12, 1, 1}});
    ++g_ItemUseAnswersPending.nEventStatesEnded;
    CloseControlDialog(control);
    SendWarpTo(1, 1, 2580, 1147, 0, 0);
}

void OnItemUseAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 70338: SendHoldItem(8999021); break;
    case 70339: SendHoldItem(8999020); break;
    case 70467: CloseControlDialog(control); break;
    case 70582:
    case 70583:
        ShowRevivalMenu(controlId == 70582);
        HideBox(control);
        break;
    case 70608:
    case 70611: HideBox(control); break;
    case 70613: WarpToEventMap(control); break;
    case 70615:
        CloseControlDialog(control);
        HideNpcDialogIfShown();
        SendFieldRequest(660, {{12, 4, 3}});
        break;
    case 70617: SendStatusMode(control, 658, 2); break;
    case 70620: SendStatusMode(control, 658, 5); break;
    case 70630:
    case 70632:
    case 70634:
        CloseControlDialog(control);
        WarpToFixedPoint((controlId - 70630) / 2);
        break;
    case 70808:
        CloseControlDialog(control);
        SendFieldRequest(1815, {{12, 4, 0}});
        break;
    case 70828:
        if (g_ItemUseAnswersPending.nCashThirdBalance > 1100) AskBox(1131038, 70831);
        break;
    case 70829: break;
    case 70832:
    case 70833: CloseControlDialog(control); break;
    case 70886:
        SendFieldRequest(1816, {{12, 4, 0}});
        CloseControlDialog(control);
        break;
    case 70925:
        CloseControlDialog(control);
        BuyFromPersonalShop();
        break;
    default: break;
    }
}
