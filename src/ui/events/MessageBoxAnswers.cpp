// The generic answer and cancel buttons of the game message box (dialog 31000), and the
// kind-specific answers that need no state of their own.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "core/QuitFlag.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/input/CKeyConfig.h"
#include "net/PacketRecords.h"
#include "platform/OpenAddress.h"
#include "protocol/CCharSelServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/TradeMessages.h"
#include "scenes/MyCharSelect.h"
#include "features/CashShop.h"
#include "stage/RewardChoice.h"
#include "stage/MyStageMouse.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/PreparedRequest.h"

std::string g_strSupportPageAddress = "http://127.0.0.1/support.html";

namespace {

constexpr int kInputBoxDialog = 33000;
constexpr int kExchangeTradeWindow = 25000;

// Request 14 of the character-select connection: the selected character and a choice.
void SendCharacterRequest14(int32_t choice) {
    uint8_t record[20];
    if (!InitRecord(14, record, sizeof record)) return;
    const int32_t selected = g_MyCharSelect.m_nSelectedSlot;
    std::memcpy(record + 12, &selected, sizeof selected);
    std::memcpy(record + 16, &choice, sizeof choice);
    g_CharSelServer.SendReq14(record);
}

// Whether the box shows the string table's text of an id.
bool BoxSays(int textId) {
    CGUIStatic* shown = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
    const char16_t* want = GetStringText(textId);
    return shown && want && shown->GetText() && std::u16string(shown->GetText()) == want;
}

// The local refusals of the party invitation's accept, in their order; 0 when none holds.
int PartyAcceptRefusal() {
    const int war = g_MyInfoState.m_nGuildWarState;
    if (war == 1 || war == 2) return 1061054;
    if (CTeamMatch::IsMatchMap(1)) return 1063036;
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return 1065197;
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage)) return 1065207;
    return 0;
}

bool BoxOpen(const CGUIControl* control) {
    return control && control->m_pDialog && control->m_pDialog->IsVisible();
}

}  // namespace

void OnMessageBoxAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 31004:
    case 37642: {
        // Quits only when the box was up: a stray click on a hidden box does nothing.
        const bool open = BoxOpen(control);
        CloseControlDialog(control);
        if (open) SetGameExit(1);
        break;
    }
    case 37643: {
        const bool open = BoxOpen(control);
        CloseControlDialog(control);
        if (!open) break;
        SetGameExit(1);
        // No browser here: the desktop's opener gets the address when it can, the log keeps it.
        const bool opened = plat::dialog::OpenUrl(g_strSupportPageAddress);
        g_Log.Write("Support page %s: %s", opened ? "opened" : "unavailable", g_strSupportPageAddress.c_str());
        break;
    }
    case 30028:
        SendFieldRequest(591, {{12, 1, 0}});
        CloseControlDialog(control);
        break;
    case 31007:
    case 31011:
        // 31007 closes first, 31011 hides; both then tell the character select's server.
        if (controlId == 31007)
            CloseControlDialog(control);
        else
            HideControlDialog(control);
        SendCharacterRequest14(controlId == 31011 ? 1 : 0);
        break;
    case 31012:
        SendFieldRequest(823, {{12, 1, 1}});
        HideControlDialog(control);
        break;
    case 37036:
        g_pControlMouseOver = nullptr;
        // The slot the question kept is given up with it, so that the next question keeps its own.
        if (control && control->m_pDialog) control->m_pDialog->m_nUserValue = 0;
        HideControlDialog(control);
        break;
    case 31003:
        CloseControlDialog(control);
        // Whatever the question was about is forgotten, whichever Part asked it.
        SelectedPlayerIndex = -1;
        g_MessageBoxDialog.m_nUserValue = -1;
        g_PendingUseItem.nPage = g_PendingUseItem.nSlot = 0xFF;
        break;
    case 31010:
        HideControlDialog(control);
        g_MyCharSelect.StartGame();
        break;
    case 37004:
        if (const int text = PartyAcceptRefusal()) {
            RefuseBox(text);
            break;
        }
        SendFieldRequest(156, {{12, 4, 1}});
        CloseControlDialog(control);
        break;
    case 37002:
    case 37003: {
        // The trade request's answer: accept (1) or refuse (0), the item on the mouse let go.
        HideDialogIfShown(kInputBoxDialog);
        if (g_HeldItem.nItemID != -1) g_HeldItem.Reset();
        const bool accept = controlId == 37002;
        SendFieldRequest(147, {{12, 4, accept ? 1 : 0}, {16, 4, -1}});
        CloseControlDialog(control);
        break;
    }
    case 37005:
        SendFieldRequest(156, {{12, 4, 0}});
        CloseControlDialog(control);
        break;
    case 37041:
    case 37051:
    case 37558:
    case 37559:
    case 37564:
    case 37575: {
        // The slot the question is about is the box's kept value.
        const int slot = g_MessageBoxDialog.m_nUserValue;
        CloseControlDialog(control);
        SendItemUse(g_nUsePage, slot);
        break;
    }
    case 37024:
        CloseControlDialog(control);
        if (HasInventorySpace(0)) SendFieldRequest(2050);
        break;
    case 37610:
        SendFieldRequest(331);
        HideControlDialog(control);
        break;
    case 31002:
        // The exchange's refusal gives back the entry it was about.
        if (const int entry = g_MyInfoState.m_byField152;
            BoxSays(1016015) && AnyDialogVisible({kExchangeTradeWindow}) && entry < 12)
            g_MyInfoState.m_aswSlotPairA[entry].Init();
        CloseControlDialog(control);
        g_MessageBoxDialog.m_nUserValue = -1;
        break;
    case 37571: {
        CloseControlDialog(control);
        // A box of reward items needs room for what it holds.
        SendRewardRequest(ChosenRewardItem(37570, GetCashShop()), g_PreparedRequest.abRecord);
        break;
    }
    case 37546:
    case 37548:
    case 37549:
        CloseControlDialog(control);
        // The edited keys are kept (OK) or given up (37549); either way the window closes.
        if (controlId == 37549) {
            g_KeyConfig.Revert();
        } else {
            g_KeyConfig.Apply();
            g_KeyConfig.FillSlotKeyCaps();
        }
        g_KeyConfig.CloseWindow();
        break;
    case 37615:
        g_TeamMatch.LeaveMatch(-1, -1);
        g_TeamMatch.Reset();
        CloseControlDialog(control);
        break;
    case 37601: QuitGameSequence(control); break;
    case 37603: GoToCharacterSelectSequence(control); break;
    default:
        // 31005 and the kind-specific cancels close the box.
        CloseControlDialog(control);
        break;
    }
}
