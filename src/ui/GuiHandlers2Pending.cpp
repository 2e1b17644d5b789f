// TODO(ui): replaced by the handlers that give these operations.
#include "ui/GuiHandlers2Pending.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <string>

#include "core/MapNumbers.h"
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
#include "ui/events/PreparedRequest.h"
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

void OnComboSelection(int) {}


GenderChangeChecksPending g_GenderChangeChecksPending;
GuildWarChecksPending g_GuildWarChecksPending;
GuildJoinChecksPending g_GuildJoinChecksPending;






namespace {

constexpr int kSkillRowWindow = 12000;
constexpr int kFirstSkillRowButton = 12120, kLastSkillRowButton = 12126;
constexpr int32_t kSkillRowItem = 8841016;
constexpr int32_t kRiddenPetItem = 7830011;

// The first page-3 slot holding the item; 255 when none does.
uint8_t Page3SlotOf(int32_t itemId) {
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot)
        if (g_MyInfoState.m_aInven[2][slot].nItemID == itemId) return static_cast<uint8_t>(slot);
    return 255;
}

}  // namespace

void SendSkillRowItemReq(int rowButtonId) {
    if (rowButtonId < kFirstSkillRowButton || rowButtonId > kLastSkillRowButton) return;
    CGUIDialog* skills = FindGameDialog(kSkillRowWindow);
    const CGUICheckBox* box = skills ? skills->GetCheckBox(12002) : nullptr;
    if (!box || !box->GetChecked()) return;
    // TODO(ui): the row's skill value and state are the skill window's; until its handlers
    // keep them request 746 is not sent (row index and the item's slot logged).
    g_Log.Write("Skill row %d item request (slot %u): the row's values are not kept yet",
                rowButtonId - kFirstSkillRowButton, static_cast<unsigned>(Page3SlotOf(kSkillRowItem)));
}

void SendPreparedItemReq() {
    const PreparedRequest& r = g_PreparedRequest;
    if (!r.IsValid()) {
        r.Send();  // logs the refusal
        return;
    }
    // TODO(ui): the quick-slot entries holding the item are cleared (request 168 each) by the
    // quick-slot handlers' operation.
    if (r.Page() == 5 && r.Slot() < MyInfoState::kInvenSlots &&
        g_MyInfoState.m_aInven[4][r.Slot()].nItemID == kRiddenPetItem)
        g_MyInfoState.ToggleRidePet(true);
    r.Send();
}

void UseCastItem(CGUIControl* control) {
    // TODO(ui): the player-state refusals and the item's casting time on the stage come with
    // the quick-slot item operations.
    const CGUIDialog* box = control ? control->m_pDialog : nullptr;
    if (!box) return;
    SendItemUse(g_nUsePage, box->m_nUserValue);
}

void UseAskedItem() {
    // TODO(ui): the costume items' look preview is prepared by the preview window's operation.
    const ItemRef& pending = g_PendingUseItem;
    if (!HasInventorySpace(0) || pending.nSlot == 0xFF) return;
    if (pending.nPage == 0xFF) {
        RefuseBox(1110073);
        return;
    }
    SendItemUse(pending.nPage, pending.nSlot);
}

// TODO(ui): the NPC dialog buttons' later windows.
NpcButtonCallsPending g_NpcButtonCallsPending;
uint8_t g_abMessengerWarpFlag[2] = {};
int32_t g_anActivityCounter[6] = {};

void OpenRankingWindow() {
    ++g_NpcButtonCallsPending.nRankingWindow;
    SendFieldRequest(837);
}
void OpenWeddingMoneyEntry() { ++g_NpcButtonCallsPending.nWeddingMoneyEntry; }
void OpenNpcStore(CGUIControl* control) {
    if (AnyDialogVisible({27000})) {
        RefuseBox(1010196);
        return;
    }
    ++g_NpcButtonCallsPending.nNpcShop;
    const auto* button = dynamic_cast<const CGUIButton*>(control);
    g_NpcButtonCallsPending.nNpcShopId = button ? button->m_nKeptValue : 0;
}
void GetIndunTicketItem(int32_t, int32_t&) {}
int32_t InstanceListValue(int32_t) { return -1; }
void HideItemEnchantResultPanel() { ++g_NpcButtonCallsPending.nEnchantResultHidden; }
void MarkOxQuizEntered() { ++g_NpcButtonCallsPending.nOxQuizEntered; }

namespace {
void RunNpcTalkScript(const char* function, CGUIControl* control) {
    const auto* button = dynamic_cast<const CGUIButton*>(control);
    if (!button) return;
    const int npc = button->m_nKeptValue;
    g_NpcDialog.SetSpeechText(u"");
    g_NpcDialog.RemoveTempControls();
    CGUIDialog::ClearFocus();
    if (g_pLuaState) LuaDispatcher call(g_pLuaState, function, 0, npc);
    g_NpcDialog.UpdateRects();
}
}  // namespace

void ShowJobChangeTalk(CGUIControl* control) { RunNpcTalkScript("saychjob", control); }
void ShowLearnableSkillTalk(CGUIControl* control) { RunNpcTalkScript("saycanleanskill", control); }

namespace {
void KeepWindowButton(CGUIControl* control) { g_NpcButtonCallsPending.nLastWindowButton = control ? control->m_nID : 0; }
}  // namespace

void OpenMixtureWindow(CGUIControl* control) { KeepWindowButton(control); }
void OpenRepairEnchantWindow(CGUIControl* control) { KeepWindowButton(control); }
void OpenOldUserGift(CGUIControl* control) { KeepWindowButton(control); }
void AskYangTempleWarp(CGUIControl* control) { KeepWindowButton(control); }
// The dungeon entry dialog on its first category, the NPC dialog put away.
void OpenHellEntrance(CGUIControl* control) {
    KeepWindowButton(control);
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    if (CGUIDialog* d = FindGameDialog(37899)) d->SetVisible(true);
    SelectHellTab(37901);
}
// The least of the opening: the inventory put away, the first search asked for (802, all its
// conditions empty) and the buy window shown; its category combo stays as it was built.
void OpenAuctionWindow(CGUIControl* control) {
    KeepWindowButton(control);
    HideDialogIfShown(11000);
    SendFieldRequest(802);
    if (CGUIDialog* buy = FindGameDialog(70692)) buy->SetVisible(true);
}
void OpenRecycleWindow(CGUIControl* control) { KeepWindowButton(control); }

UpgradeServicePending g_UpgradeServicePending;
void StartUpgradeServiceFirst() { ++g_UpgradeServicePending.nFirstStarts; }
void StartUpgradeServiceSecond() { ++g_UpgradeServicePending.nSecondStarts; }
InvenButtonStatePending g_InvenButtonStatePending;
GiftBoxPanelPending g_GiftBoxPanelPending;
NpcStoreCallsPending g_NpcStoreCallsPending;

void BuyNpcStoreItem(CGUIControl* control, int32_t shopCode) {
    ++g_NpcStoreCallsPending.nBuys;
    g_NpcStoreCallsPending.nBuyShop = shopCode;
    g_NpcStoreCallsPending.nLastBuyButton = control ? control->m_nID : 0;
}
void SelectNpcStoreTab(int radioId) {
    ++g_NpcStoreCallsPending.nTabSelections;
    g_NpcStoreCallsPending.nLastTab = radioId;
}
void SwitchToShopView() { ++g_NpcStoreCallsPending.nShopViews; }

PvpLeagueFormPending g_PvpLeagueForm;

void BuildPvpLeagueForm() { ++g_PvpLeagueForm.nBuilds; }
void ClosePvpLeagueForm() { ++g_PvpLeagueForm.nCloses; }
void ApplyPvpLeague(int32_t option) {
    ++g_PvpLeagueForm.nApplies;
    g_PvpLeagueForm.nAppliedOption = option;
}

namespace {
void ToggleWindowPending(int id) {
    CGUIDialog* d = FindGameDialog(id);
    if (!d) return;
    d->SetVisible(!d->IsVisible());
    if (d->IsVisible()) d->m_bFocus = true;
    d->UpdateRects();
}
}  // namespace

void ToggleCharacterWindow() { ToggleWindowPending(10000); }
void ToggleInventoryWindow() { ToggleWindowPending(11000); }
void ToggleSkillWindow() { ToggleWindowPending(12000); }
void ToggleMessengerWindow() { ToggleWindowPending(71300); }
void ShowGuildCafeNotice() { RefuseBox(1010002); }
void ToggleMonsterDictionary() { ToggleWindowPending(50201); }
void ToggleEmoticonSettings() { ToggleWindowPending(14500); }
void RequestPersonalShop() { SendFieldRequest(205); }
void ToggleMiniGameList() { ToggleWindowPending(29201); }
void ToggleSeanceAlbum() { CSeanceAlbum::s_bOpen = !CSeanceAlbum::s_bOpen; }

// --- the messenger window's actions (TODO(ui)) ---
std::vector<CommunityCallPending> g_CommunityCallsPending;

namespace {
void RecordCommunityCall(const char* name, int32_t arg = 0) { g_CommunityCallsPending.push_back({name, arg}); }

CGUIListControl* CommunityRoomList() {
    CGUIDialog* d = FindGameDialog(71300);
    return d ? static_cast<CGUIListControl*>(d->GetControl(71483, GUI_CONTROL_LISTCONTROL)) : nullptr;
}
}  // namespace

void DeleteAllLetters() { RecordCommunityCall("DeleteAllLetters"); }
void DeleteCheckedLetters() { RecordCommunityCall("DeleteCheckedLetters"); }
void AnswerLetter() { RecordCommunityCall("AnswerLetter"); }
void DeleteCheckedLettersConfirmed() { RecordCommunityCall("DeleteCheckedLettersConfirmed"); }
void DeleteAllLettersConfirmed() { RecordCommunityCall("DeleteAllLettersConfirmed"); }
void ShowReceivedLetterItem(int row) { RecordCommunityCall("ShowReceivedLetterItem", row); }
void ShowSentLetterItem(int row) { RecordCommunityCall("ShowSentLetterItem", row); }
void WhisperToFriend() { RecordCommunityCall("WhisperToFriend"); }
void DeleteFriend() { RecordCommunityCall("DeleteFriend"); }
void RequestFriendEquipInfo() { RecordCommunityCall("RequestFriendEquipInfo"); }
void OpenLetterToFriend() { RecordCommunityCall("OpenLetterToFriend"); }
void RequestPartyFromMenu() { RecordCommunityCall("RequestPartyFromMenu"); }
void RequestFriendGuildInfo() { RecordCommunityCall("RequestFriendGuildInfo"); }
void InviteFriendToNewChatRoom() { RecordCommunityCall("InviteFriendToNewChatRoom"); }
void KickPartyMember() { RecordCommunityCall("KickPartyMember"); }
void OpenPartyInviteEntry() { RecordCommunityCall("OpenPartyInviteEntry"); }
void ConfirmPartyCommission() { RecordCommunityCall("ConfirmPartyCommission"); }
void OpenBlockNameEntry() { RecordCommunityCall("OpenBlockNameEntry"); }
void UnblockSelected() { RecordCommunityCall("UnblockSelected"); }
void BlockSelectedFriend() { RecordCommunityCall("BlockSelectedFriend"); }
void EntrustLeader() { RecordCommunityCall("EntrustLeader"); }
void OpenChatRoomOptions() { RecordCommunityCall("OpenChatRoomOptions"); }
void RestoreChatRoomWindow() { RecordCommunityCall("RestoreChatRoomWindow"); }
void SendChatRoomRowAction() { RecordCommunityCall("SendChatRoomRowAction"); }
void ConfirmChatRoomMemberAction() { RecordCommunityCall("ConfirmChatRoomMemberAction"); }
void SendChatRoomMemberAction() { RecordCommunityCall("SendChatRoomMemberAction"); }
void OpenChatRoomInviteEntry() { RecordCommunityCall("OpenChatRoomInviteEntry"); }
void SubmitChatRoomInvite() { RecordCommunityCall("SubmitChatRoomInvite"); }
void ShowSearchSubPage1() { RecordCommunityCall("ShowSearchSubPage1"); }
void ShowSearchSubPage2() { RecordCommunityCall("ShowSearchSubPage2"); }
void RegisterForSearch() { RecordCommunityCall("RegisterForSearch"); }
void WithdrawFromSearch() { RecordCommunityCall("WithdrawFromSearch"); }
void ApplyToSearchEntry() { RecordCommunityCall("ApplyToSearchEntry"); }
void FillDependentCombo(int comboId) { RecordCommunityCall("FillDependentCombo", comboId); }
void ShowFollowerList() { RecordCommunityCall("ShowFollowerList"); }
void FollowerRowAction(int row) { RecordCommunityCall("FollowerRowAction", row); }
void OpenFollowerInviteEntry() { RecordCommunityCall("OpenFollowerInviteEntry"); }
void SubmitFollowerInvite() { RecordCommunityCall("SubmitFollowerInvite"); }
void ConfirmExpelFollower() { RecordCommunityCall("ConfirmExpelFollower"); }
void ExpelFollower() { RecordCommunityCall("ExpelFollower"); }
void OpenFollowerView() { RecordCommunityCall("OpenFollowerView"); }
void ShowFollowerViewGraduates() { RecordCommunityCall("ShowFollowerViewGraduates"); }

void OpenChatRoomCreate() {
    RecordCommunityCall("OpenChatRoomCreate");
    CGUIDialog* d = FindGameDialog(71490);
    if (!d) return;
    g_bChatRoomCreateMode = true;
    g_bChatRoomOptionsPending = true;
    if (CGUIStatic* limit = d->GetStatic(71492)) limit->SetText(u"10");
    for (int id : {71493, 71536})
        if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->Clear();
    d->SetVisible(true);
    d->UpdateRects();
}

void JoinChatRoom() {
    RecordCommunityCall("JoinChatRoom");
    CGUIListControl* list = CommunityRoomList();
    const int row = list ? list->m_nSelected : -1;
    if (!list || !list->GetItem(row)) return RefuseBox(1044020);
    if (row < kRoomEntries && g_ChatRoom.abLocked[row]) return RefuseBox(1044023);
    AskBox(1043018, 71537);
}

void JoinSelectedChatRoom() {
    RecordCommunityCall("JoinSelectedChatRoom");
    CGUIListControl* list = CommunityRoomList();
    const ListCtrlItem* item = list ? list->GetItem(list->m_nSelected) : nullptr;
    if (!item || item->vecText.size() < 2) return;
    MSG_REQ_3204 r;
    r.Init();
    r.Set<int32_t>(4, plat::Wtoi(item->vecText[0].c_str()) - 1);
    r.Set<int32_t>(8, 4);
    r.SetText(16, 64, item->vecText[1].c_str(), g_nCodePage);
    g_MessengerServer.SendReq3204(r);
}

void OpenFeeRatioDialog() {
    RecordCommunityCall("OpenFeeRatioDialog");
    CGUIDialog* d = FindGameDialog(71580);
    CGUIComboBox* combo = d ? d->GetComboBox(71582) : nullptr;
    if (!combo) return;
    combo->RemoveAllItems();
    static constexpr const char16_t* kRatios[kFeeRatios] = {u"0%", u"1%", u"2%", u"3%", u"4%", u"5%"};
    for (int i = 0; i < kFeeRatios; ++i) combo->AddItem(i, kRatios[i]);
    combo->SetSelectedByIndex(0);
    d->SetVisible(true);
    d->UpdateRects();
}

// --- the NPC service buttons' and the player menu's operations ---
NpcServiceCallsPending g_NpcServiceCallsPending;

void AcceptOfferedQuest(CGUIControl* control) {
    const auto* button = dynamic_cast<const CGUIButton*>(control);
    if (!button) return;
    const int q = button->m_nKeptValue;
    const auto it = g_MyInfoState.m_QuestData.find(q);
    const int32_t limit = it == g_MyInfoState.m_QuestData.end() ? 0 : it->second.limitTime;
    if (limit >= 1 && g_nTimedQuestActive > 0) return RefuseBox(1032006);
    SendQuestAccept(q);
    if (limit >= 1) {
        g_nTimedQuestId = q;
        g_MyInfoState.StartTimedQuest(limit);
        if (CGUIDialog* timer = FindGameDialog(16011)) timer->SetVisible(true);
    }
}

void OpenSealGamble(int id) {
    if (g_nTradeState != 0) return RefuseBox(1010063);
    ++g_NpcServiceCallsPending.nSealGambles;
    g_NpcServiceCallsPending.nLastSealButton = id;
}
void UpdateSealGamble(int id) {
    ++g_NpcServiceCallsPending.nSealUpdates;
    g_NpcServiceCallsPending.nLastSealButton = id;
}
void OpenSportsExchange(int firstRowText, int, int32_t, CGUIControl*) {
    ++g_NpcServiceCallsPending.nSportsExchanges;
    g_NpcServiceCallsPending.nLastExchangeText = firstRowText;
}
void SelectExchangeOptionA(int id) {
    ++g_NpcServiceCallsPending.nOptionSelections;
    g_NpcServiceCallsPending.nLastOptionButton = id;
}
void SelectExchangeOptionB(int id) { SelectExchangeOptionA(id); }


void RunMenuBarItemButton() { ++g_NpcServiceCallsPending.nMenuBarItemButtons; }
void AddPickedToFriends() { ++g_NpcServiceCallsPending.nFriendRequests; }
void ExchangeItemForReward(int page, int32_t itemId, int count, int) {
    int held = 0;
    if (page >= 1 && page <= MyInfoState::kInvenPages)
        for (const _ITEM_INFO& s : g_MyInfoState.m_aInven[page - 1])
            if (s.nItemID == itemId) held += s.sCount;
    if (held < count) return RefuseBox(1080101);
    ++g_NpcServiceCallsPending.nRewardExchanges;
    g_NpcServiceCallsPending.nLastRewardCount = count;
}

AnswerCallsPending g_AnswerCallsPending;
void SearchByName() { ++g_AnswerCallsPending.nNameSearches; }
void StartSlotDialog75041() { ++g_AnswerCallsPending.nSlotDialogStarts; }
void SendListRowEquip() { ++g_AnswerCallsPending.nListRowEquips; }
void SendListRowClear() { ++g_AnswerCallsPending.nListRowClears; }
AuctionCallsPending g_AuctionCallsPending;
namespace {
void SwapAuctionTab(int show, int hide) {
    if (CGUIDialog* h = FindGameDialog(hide)) h->SetVisible(false);
    if (CGUIDialog* s = FindGameDialog(show)) s->SetVisible(true);
}
}  // namespace
void ShowAuctionBuyTab() { SwapAuctionTab(70692, 70712); }
void ShowAuctionSellTab() {
    SwapAuctionTab(70712, 70692);
    SendFieldRequest(229);
}
void SendAuctionSearchReq() { ++g_AuctionCallsPending.nSearches; }
void SendAuctionRegisterReq() { ++g_AuctionCallsPending.nRegisters; }
void SendAuctionFinderSearchReq() { ++g_AuctionCallsPending.nFinderSearches; }
void NextAuctionBuyPage() { ++g_AuctionCallsPending.nBuyPages[0]; }
void PrevAuctionBuyPage() { ++g_AuctionCallsPending.nBuyPages[1]; }
void NextAuctionSellPage() { ++g_AuctionCallsPending.nSellPages[0]; }
void PrevAuctionSellPage() { ++g_AuctionCallsPending.nSellPages[1]; }
void NextAuctionFinderPage() { ++g_AuctionCallsPending.nFinderPages[0]; }
void PrevAuctionFinderPage() { ++g_AuctionCallsPending.nFinderPages[1]; }
void OpenAuctionOptionPurchase(int controlId) {
    ++g_AuctionCallsPending.nOptionPurchases;
    g_AuctionCallsPending.nLastOptionButton = controlId;
}
void SendListPurchase() { ++g_AuctionCallsPending.nListPurchases; }

SmallDialogCallsPending g_SmallDialogCallsPending;
void SelectHellTab(int radioId) {
    ++g_SmallDialogCallsPending.nHellTabs;
    g_SmallDialogCallsPending.nLastHellTab = radioId;
    CGUIDialog* d = FindGameDialog(37899);
    if (!d || radioId < 37901 || radioId > 37904) return;
    for (int id = 37901; id <= 37904; ++id)
        if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetCheckedInternal(id == radioId, false, false);
    if (CGUIControl* warp = d->FindControl(37917)) warp->SetVisible(radioId == 37904);
    if (CGUIControl* enter = d->FindControl(37918)) enter->SetVisible(radioId != 37904);
}
void SelectHellPage(int page) {
    ++g_SmallDialogCallsPending.nHellPages;
    g_SmallDialogCallsPending.nLastHellPage = page;
}
void EnterIndun() { ++g_SmallDialogCallsPending.nIndunEntries; }
void WarpIndunStage() { ++g_SmallDialogCallsPending.nIndunStageWarps; }
void CloseIndunDialog() {
    ++g_SmallDialogCallsPending.nIndunCloses;
    HideDialogIfShown(37899);
    SelectHellTab(37901);
}
void MoveToFactionBattleChannel() { ++g_SmallDialogCallsPending.nFactionChannelMoves; }
void ApplyLookChange() { ++g_SmallDialogCallsPending.nLookChanges; }
void SelectEventOption(int controlId) {
    ++g_SmallDialogCallsPending.nEventOptions;
    g_SmallDialogCallsPending.nLastEventOption = controlId;
}
void OpenDonationWindow() { ++g_SmallDialogCallsPending.nDonationWindows; }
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
void SelectEventChoiceRow(int radioId) {
    ++g_MiniGameCallsPending.nChoiceRows;
    g_MiniGameCallsPending.nLastChoiceRow = radioId;
}
void RequestMemberOp513() { ++g_MiniGameCallsPending.nMemberOps; }
void SubmitInputBoxName() { ++g_MiniGameCallsPending.nInputNames; }
void LookUpPendingCashItem() { ++g_MiniGameCallsPending.nCashLookups; }

EventWindowCallsPending g_EventWindowCallsPending;
void RunWindowItemProcess(int kind) {
    ++g_EventWindowCallsPending.nWindowItemProcesses;
    g_EventWindowCallsPending.nLastWindowItemProcess = kind;
}
void OpenBeautyShop() { ++g_EventWindowCallsPending.nBeautyShops; }
void ListSkinLooks() { ++g_EventWindowCallsPending.nSkinLists; }
void ResetLookPreview() { ++g_EventWindowCallsPending.nLookResets; }
void ClearLookPreview() { ++g_EventWindowCallsPending.nLookClears; }
void OpenDonateAmountEntry() { ++g_EventWindowCallsPending.nDonateEntries; }
void ShowRewardTab() { ++g_EventWindowCallsPending.nRewardTabs; }
void ShowRewardPointList() { ++g_EventWindowCallsPending.nRewardPointLists; }
void ShowRewardRankList() { ++g_EventWindowCallsPending.nRewardRankLists; }

bool CanOpenMiniGameRoom() { return true; }
