// The answers of 37652-38069 that are not warps: the messenger's questions, the guild window's
// war questions, the OX quiz entry, the option file, the event item choice, the home page of
// the login answer, the item uses the inventory asked about, the relayed proposal, and the NPC
// dialog's shop button.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/QuitFlag.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "platform/CodePage.h"
#include "platform/OpenAddress.h"
#include "protocol/RequestResults.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "ui/GameLookups.h"
#include "features/CashShop.h"
#include "stage/RewardChoice.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/PreparedRequest.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/handlers/npc/NpcStoreOpening.h"
#include "ui/handlers/guild/GuildWarButtons.h"

std::string g_strHomePageAddress = "http://127.0.0.1/";

namespace npcanswers {

constexpr int kGuildWindow = 14714;

// Hides the box: its kept value goes, the mouse-over control stays.
void HideBox(CGUIControl*& control) {
    if (control && control->m_pDialog) control->m_pDialog->m_nUserValue = 0;
    HideControlDialog(control);
}

void SendBare(uint16_t opcode) {
    MSG_REQ_BARE r;
    r.wId = opcode;
    g_MessengerServer.SendBareRequest(r);
}

void AnswerInvitation(int answer, CGUIControl*& control) {
    HideBox(control);
    g_nMessageBoxKind = -1;
    MSG_REQ_3302 r;
    r.Init();
    r.Set<int32_t>(4, answer);
    g_MessengerServer.SendReq3302(r);
}

// The guild leads its alliance (or not): the master of a guild in an alliance.
bool AllianceMaster(int leader) {
    return g_nMemberGrade == 10 && g_GuildValues.nGuildId >= 0 && g_GuildValues.nAllianceId >= 0 &&
           g_GuildValues.nRole == leader;
}

void DeclareAllianceWar(CGUIControl*& control) {
    HideBox(control);
    if (!AllianceMaster(1)) {
        RefuseBox(1051094);
        return;
    }
    CGUIDialog* guild = FindGameDialog(kGuildWindow);
    if (!guild) return;
    constexpr int kBoxes[3] = {14933, 14936, 14939}, kNames[3] = {14931, 14934, 14937};
    for (int i = 0; i < 3; ++i) {
        auto* box = dynamic_cast<CGUICheckBox*>(guild->GetControl(kBoxes[i], GUI_CONTROL_CHECKBOX));
        if (!box || !box->GetChecked()) continue;
        CGUIStatic* name = guild->GetStatic(kNames[i]);
        if (!name || !name->m_szText[0]) return;
        MSG_REQ_3314 r;
        r.Init();
        r.SetName(2, name->m_szText, plat::text::kCpAnsi);
        g_MessengerServer.SendReq3314(r);
        return;
    }
}

// The event item choice: the first page-3 slot of the item, choice 14-17.
void SendEventChoice(int id, CGUIControl*& control) {
    const int slot = FirstSlotHolding(3, 8871708);
    if (slot >= 0) SendFieldRequest(484, {{12, 4, 3}, {16, 4, slot}, {20, 4, 14 + (id - 37947) / 2}});
    CloseNpcDialog();
    HideControlDialog(control);
}

// The OK answers that use the item the inventory asked about: the question's kind, the page
// (0: the page of the last use), and whether the request goes before the box closes or is
// only hidden.
struct ItemUseAnswer {
    int id, askedBy, page;
    bool sendFirst, hideOnly;
};
constexpr ItemUseAnswer kItemUseAnswers[] = {
    {37706, 37705, 0, false, false}, {37725, 37724, 0, false, false}, {37748, 37747, 0, true, false},
    {37852, 37851, 0, false, false}, {37968, 37967, 0, true, false},  {38056, 38057, 0, true, true},
    {38061, 38060, 3, false, false},
};

// The slot the question is about: the cell the inventory remembered when it asked this very
// question, else the one kept on the box (-1 when none).
int AskedSlot(const ItemUseAnswer& a, const CGUIControl* control) {
    if (g_ItemUseRemembered.nKind == a.askedBy) return g_ItemUseRemembered.nCell;
    const CGUIDialog* box = control && control->m_pDialog ? control->m_pDialog : &g_MessageBoxDialog;
    return box->m_nUserValue;
}

bool AnswerItemUse(int id, CGUIControl*& control) {
    for (const ItemUseAnswer& a : kItemUseAnswers) {
        if (a.id != id) continue;
        const int slot = AskedSlot(a, control);
        const int page = a.page ? a.page : g_nUsePage;
        const bool send = control && slot >= 0 && slot < MyInfoState::kInvenSlots && page >= 1 &&
                          page <= MyInfoState::kInvenPages;
        if (send && a.sendFirst) SendItemUse(page, slot);
        if (a.hideOnly) HideControlDialog(control);
        else CloseControlDialog(control);
        if (send && !a.sendFirst) SendItemUse(page, slot);
        return true;
    }
    return false;
}

// The registration item: refused from the twelfth registration on, else used from the first
// page-3 slot that holds it and may move.
void UseRegistrationItem(CGUIControl*& control) {
    const int32_t item = g_ItemUseRemembered.nItemID;
    if (g_nItem8849037Count >= 12) {
        ShowMessageBox(GetStringText(1074396), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    if (item == 8849037 || item == 8890236) {
        const int slots = std::clamp(GetInvenSlotCount(3), 0, MyInfoState::kInvenSlots);
        for (int i = 0; i < slots; ++i) {
            const _ITEM_INFO& r = g_MyInfoState.m_aInven[2][i];
            if (r.nItemID != item || ItemNoMove(r)) continue;
            SendItemUse(3, i);
            break;
        }
    }
    if (g_MessageBoxDialog.IsVisible()) HideControlDialog(control);
}

// The reward of the chosen row, or the kept request at once with no reward list open.
void TakeChosenReward(CGUIControl*& control) {
    CloseControlDialog(control);
    SendRewardRequest(ChosenRewardItem(37703, GetCashShop()), g_PreparedRequest.abRecord);
}

// The answer to a relayed proposal, with the proposer's name, which is not kept for another.
void AnswerRelayedProposal(int answer, CGUIControl*& control) {
    char16_t (&name)[20] = g_MessengerServer.Community().m_szProposer3919;
    char16_t kept[21] = {};
    std::memcpy(kept, name, sizeof name);
    MSG_REQ_3921 r;
    r.Init();
    r.Set<int32_t>(2, answer);
    r.SetName(6, kept, plat::text::kCpAnsi);
    g_MessengerServer.SendReq3921(r);
    std::memset(name, 0, sizeof name);
    CloseControlDialog(control);
}

}  // namespace npcanswers

bool OnNpcMessageAnswer(int id, CGUIControl*& control) {
    using namespace npcanswers;
    if (AnswerItemUse(id, control)) return true;
    switch (id) {
    case 37652: case 37662: case 37665: case 37668: case 37671: case 37674: case 37677: case 37680: case 37683:
    case 37686: case 37689: HideBox(control); return true;
    case 37702: case 37721: case 37858: CloseControlDialog(control); return true;
    case 37774: OnMessageBoxAnswer(EVENT_BUTTON_CLICKED, 31003, control); return true;
    case 37777: case 37790: case 37798: case 37807: OnMessageBoxAnswer(EVENT_BUTTON_CLICKED, 31002, control); return true;
    case 37654: AnswerInvitation(0, control); return true;
    case 37655: AnswerInvitation(1, control); return true;
    case 37657: DeclareAllianceWar(control); return true;
    case 37659:
        HideBox(control);
        if (!AllianceMaster(0)) RefuseBox(1051093);
        else SendBare(3316);
        return true;
    case 37661:
        ConfirmLevelGatedRequest();
        HideBox(control);
        return true;
    case 37701:
        CloseControlDialog(control);
        g_PreparedRequest.Send();
        return true;
    case 37664: HideBox(control), SendBare(3508); return true;
    case 37667: HideBox(control), SendBare(3510); return true;
    case 37670: HideBox(control), SendBare(3520); return true;
    case 37685: SendBare(3516), CloseControlDialog(control); return true;
    case 37688: SendBare(3518), CloseControlDialog(control); return true;
    case 37720:
        CloseControlDialog(control);
        CloseNpcDialog();
        if (g_pOXQuiz) g_pOXQuiz->Join();
        else SendFieldRequest(498, {{12, 1, 1}});
        return true;
    case 37811:
        SaveOptionData();
        if (g_OptionDialog.IsVisible()) g_OptionDialog.SetVisible(false);
        CloseControlDialog(control);
        return true;
    case 37940:
        if (g_MessageBoxDialog.IsVisible()) HideBox(control);
        return true;
    case 37947: case 37949: case 37951: case 37953: SendEventChoice(id, control); return true;
    case 38069: {
        // The page opens when the desktop can; the game ends either way.
        const bool opened = plat::dialog::OpenUrl(g_strHomePageAddress);
        g_Log.Write("Home page %s: %s", opened ? "opened" : "unavailable", g_strHomePageAddress.c_str());
        SetGameExit(1);
        return true;
    }
    case 37704: TakeChosenReward(control); return true;
    case 37938: UseRegistrationItem(control); return true;
    case 37965: AnswerRelayedProposal(0, control); return true;
    case 37966: AnswerRelayedProposal(1, control); return true;
    case 49008: OpenNpcStore(control); return true;
    default: return false;
    }
}
