// TODO(ui): replaced by the handlers that give these operations.
#include "ui/GuiHandlers2Pending.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <string>

#include "core/MapNumbers.h"
#include "features/CSeanceAlbum.h"
#include "features/GuiFeaturesPending.h"
#include "core/CLog.h"
#include "core/ItemRef.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatLine.h"
#include "ui/GameChecks.h"
#include "ui/InvenGridState.h"
#include "ui/events/LeavingSequences.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "ui/NpcDialogPending.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/features/StyleChange.h"
#include "ui/ItemUseState.h"
#include "core/TextUtil.h"
#include "gui/CGUIComboBox.h"
#include "protocol/MessengerCommunity.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/community/MemberSearch.h"
#include "ui/events/features/GuildBenefits.h"



GenderChangeChecksPending g_GenderChangeChecksPending;





namespace {

constexpr int kGuildWindow = 14714;
constexpr int kGuildMemberList = 14099;
constexpr size_t kMemberNameColumn = 2;

// The name of the selected member row; false without a selected row.
bool SelectedGuildMember(std::u16string& name) {
    CGUIDialog* guild = FindGameDialog(kGuildWindow);
    auto* list = guild ? static_cast<CGUIListControl*>(guild->GetControl(kGuildMemberList, GUI_CONTROL_LISTCONTROL))
                       : nullptr;
    if (!list || list->m_nSelected < 0) return false;
    const ListCtrlItem* row = list->GetItem(list->m_nSelected);
    if (!row) return false;
    name = row->vecText.size() > kMemberNameColumn ? row->vecText[kMemberNameColumn] : u"";
    return true;
}

}  // namespace

int32_t g_nPendingGuildValue = -1;

void AskGuildMemberQuestion() {
    if (g_MyInfoState.m_nGuildWarState != 0) {
        WhiteNotice(1051034);
        return;
    }
    if (g_nMemberGrade != 10) {
        RefuseBox(1051045);
        return;
    }
    std::u16string name;
    if (!SelectedGuildMember(name)) {
        RedNotice(1010201);
        return;
    }
    if (name.empty()) {
        RefuseBox(1051041);
        return;
    }
    if (plat::WcsIcmp(name.c_str(), g_MyInfoState.m_szName) == 0) {
        RefuseBox(1051088);
        return;
    }
    if (g_nPendingGuildValue != -1) {
        RefuseBox(1051023);
        return;
    }
    const char16_t* text = GetStringText(1051002);
    ShowMessageBox(name + (text ? text : u""), 37553, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void SendGuildMemberNameReq() {
    std::u16string name;
    if (SelectedGuildMember(name) && !name.empty()) {
        MSG_REQ_3156 r;
        r.Init();
        r.SetName(2, name.c_str(), plat::text::kCpAnsi);
        g_MessengerServer.SendReq3156(r);
    } else {
        RefuseBox(1051041);
    }
    g_MessengerServer.SendReq3102();
}

namespace {

constexpr int kWhisperNameBox = 37065;
constexpr int kWhisperNameChars = 40;

}  // namespace

bool WhisperToTypedName() {
    CGUIIMEEditBox* edit = g_MessageBoxDialog.GetIMEEditBox(kWhisperNameBox);
    char16_t name[kWhisperNameChars + 1] = {};
    if (edit) edit->GetText(name);
    if (std::char_traits<char16_t>::length(name) < 2) {
        RedNotice(1022005, 1000);
        return false;
    }
    CChatWindow::BeginWhisper(name);
    return true;
}

void CancelWhisperName() {
    g_MessageBoxDialog.RemoveControl(kWhisperNameBox);
    CChatWindow::BeginWhisper(u"");
    g_nChatMode = 0;
    SetChatTabChecks(7, 7, 0);
}

// TODO(ui): the NPC dialog buttons' later windows.
NpcButtonCallsPending g_NpcButtonCallsPending;
uint8_t g_abMessengerWarpFlag[2] = {};
int32_t g_anActivityCounter[6] = {};

void GetIndunTicketItem(int32_t, int32_t&) {}
int32_t InstanceListValue(int32_t) { return -1; }
void HideItemEnchantResultPanel() { ++g_NpcButtonCallsPending.nEnchantResultHidden; }
void MarkOxQuizEntered() { ++g_NpcButtonCallsPending.nOxQuizEntered; }

void RequestGuildOp3504() {
    if (g_MyInfoState.m_byLevel <= 79) return;
    MSG_REQ_BARE r;
    r.wId = 3504;
    g_MessengerServer.SendBareRequest(r);
}



UpgradeServicePending g_UpgradeServicePending;
void StartUpgradeServiceFirst() { ++g_UpgradeServicePending.nFirstStarts; }
void StartUpgradeServiceSecond() { ++g_UpgradeServicePending.nSecondStarts; }
InvenButtonStatePending g_InvenButtonStatePending;
GiftBoxPanelPending g_GiftBoxPanelPending;
namespace {
constexpr int kMoneyAllButton = 24013, kMoneyOkButton = 24014, kMoneyEdit = 24011;
constexpr int kMoneyCaption = 24012;

void OpenMoneyEntry(int32_t mode, int captionText) {
    CGUIDialog* entry = &g_MoneyInputDialog;
    for (int id : {kMoneyAllButton, kMoneyOkButton})
        if (CGUIButton* b = entry->GetButton(id)) b->m_nKeptValue = mode;
    if (captionText)
        if (CGUIStatic* caption = entry->GetStatic(kMoneyCaption)) caption->SetText(GetStringText(captionText));
    entry->SetVisible(true);
    if (CGUIIMEEditBox* edit = entry->GetIMEEditBox(kMoneyEdit)) {
        edit->SetText(u"");
        entry->RequestFocus(edit);
    }
}
}  // namespace

void OpenWarehouseDepositPopup() { OpenMoneyEntry(8, 1016012); }
void OpenWarehouseWithdrawPopup() { OpenMoneyEntry(9, 0); }

void FillWarehouseAmountAll(CGUIControl* button) {
    const auto* b = dynamic_cast<const CGUIButton*>(button);
    CGUIIMEEditBox* edit = g_MoneyInputDialog.GetIMEEditBox(kMoneyEdit);
    if (!b || !edit) return;
    int64_t all = 0;
    if (b->m_nKeptValue == 8)
        all = g_MyInfoState.m_i64Money;
    else if (b->m_nKeptValue == 9)
        all = g_MyInfoState.m_i64StoreMoney;
    else
        return;
    const std::string text = std::to_string(all);
    edit->SetText(std::u16string(text.begin(), text.end()).c_str());
}

PvpLeagueFormPending g_PvpLeagueForm;

void BuildPvpLeagueForm() { ++g_PvpLeagueForm.nBuilds; }
void ClosePvpLeagueForm() { ++g_PvpLeagueForm.nCloses; }
void ApplyPvpLeague(int32_t option) {
    ++g_PvpLeagueForm.nApplies;
    g_PvpLeagueForm.nAppliedOption = option;
}

void ToggleSeanceAlbum() { g_SeanceAlbum.Show(!g_SeanceAlbum.IsOpen()); }

// --- the NPC service buttons' and the player menu's operations ---
NpcServiceCallsPending g_NpcServiceCallsPending;

void OpenSportsExchange(int firstRowText, int, int32_t, CGUIControl*) {
    ++g_NpcServiceCallsPending.nSportsExchanges;
    g_NpcServiceCallsPending.nLastExchangeText = firstRowText;
}



AnswerCallsPending g_AnswerCallsPending;
void SearchByName() { ++g_AnswerCallsPending.nNameSearches; }
AuctionCallsPending g_AuctionCallsPending;
void OpenAuctionOptionPurchase(int controlId) {
    ++g_AuctionCallsPending.nOptionPurchases;
    g_AuctionCallsPending.nLastOptionButton = controlId;
}

SmallDialogCallsPending g_SmallDialogCallsPending;
void OpenDonationWindow() { ++g_SmallDialogCallsPending.nDonationWindows; }
void BuyGuildBenefit(int buttonId) {
    ++g_SmallDialogCallsPending.nBenefitPurchases;
    g_SmallDialogCallsPending.nLastBenefitButton = buttonId;
}
void PageGuildBenefitLog(int next) { ++g_SmallDialogCallsPending.nBenefitLogPages[next ? 1 : 0]; }
void ToggleGuildBenefitsPanel() {
    ++g_SmallDialogCallsPending.nBenefitPanelToggles;
    CGUIDialog* d = FindGameDialog(71151);
    if (!d) return;
    if (d->IsVisible()) return d->SetVisible(false);
    d->SetVisible(true);
    ShowGuildBenefitsTab(71155);
}
void ToggleGuildDonationPopup() {
    ++g_SmallDialogCallsPending.nDonationPopups;
    CGUIDialog* d = FindGameDialog(71164);
    if (!d) return;
    if (d->IsVisible()) return d->SetVisible(false);
    if (auto* e = d->GetIMEEditBox(71166)) e->SetText(u"");
    if (auto* c = static_cast<CGUIStatic*>(d->GetControl(71165, GUI_CONTROL_STATIC))) c->SetText(GetStringText(1051145));
    d->SetVisible(true);
}
void FillGuildDonationAll() {
    ++g_SmallDialogCallsPending.nDonationAll;
    CGUIDialog* d = FindGameDialog(71164);
    auto* e = d ? d->GetIMEEditBox(71166) : nullptr;
    if (!e) return;
    const std::string digits = std::to_string(g_MyInfoState.m_i64Money);
    std::u16string text(digits.begin(), digits.end());
    e->SetText(text.c_str());
}
FeatureWindowCallsPending g_FeatureWindowCallsPending;
void OnGambleWindowButton(int controlId) {
    ++g_FeatureWindowCallsPending.nGambleButtons;
    g_FeatureWindowCallsPending.nLastGambleButton = controlId;
}
void OnOXQuizAnswer(int controlId) {
    ++g_FeatureWindowCallsPending.nOXAnswers;
    g_FeatureWindowCallsPending.nLastOXAnswer = controlId;
}

MiniGameCallsPending g_MiniGameCallsPending;
void LookUpPendingCashItem() { ++g_MiniGameCallsPending.nCashLookups; }

bool CanOpenMiniGameRoom() { return true; }
int g_nNpcTargetClearsPending = 0;
void ClearNpcTarget() { ++g_nNpcTargetClearsPending; }

ItemHandlersStatePending g_ItemHandlersStatePending;
