#pragma once
// TODO(ui): the handler operations the dispatcher calls before their own dialogs' handlers
// exist; each goes with the handlers that give its operation.
#include <cstdint>
#include <vector>

// The selection handler of the combo boxes 70142, 70699, 70724-70732 and 70760; none of those
// combos is built yet, so a selection changes nothing.
void OnComboSelection(int controlId);

// The gender change's refusals on states no landed code keeps yet: a worn item whose data flag
// forbids it (or the fifth worn value set), the party state count, the war windows' event flag
// and the player's two interaction states.
struct GenderChangeChecksPending {
    bool bWornItemFlagged = false;
    int nPartyStateCount = 0;
    bool bEventFlag = false;
    int anInteractionState[2] = {};
};
extern GenderChangeChecksPending g_GenderChangeChecksPending;

// TODO(protocol): what the guild messages will keep of the guild war for the guild window's
// buttons: the companion count of war state 3, the second war state value, the war-busy flag;
// and the guild fund the benefit purchases compare with.
struct GuildWarChecksPending {
    int32_t nCompanionCount = 0;
    int32_t nSecondWarState = 0;
    uint8_t bWarBusy = 0;
    int64_t i64GuildFund = 0;
};
extern GuildWarChecksPending g_GuildWarChecksPending;
// TODO(ui): what the other-guild dialog's filling keeps for its join request (the other guild's
// faction, -1 none; the stored name; the one-shot request flag), and what the castle-war entry
// reads of the war record, the in-game scene and the local player (the record's kind byte,
// three scene state flags, the player's flag byte and state value).
struct GuildJoinChecksPending {
    int32_t nOtherFaction = -1;
    char16_t szStoredName[20] = {};
    uint8_t bRequest = 0;
    uint8_t byCastleRecordKind = 0;
    uint8_t abSceneFlag[3] = {};
    uint8_t byPlayerFlag = 0;
    int32_t nPlayerState = 0;
};
extern GuildJoinChecksPending g_GuildJoinChecksPending;


class CGUIControl;

// The OK of kind 37076: for a row button 12120-12126 of the skill window, while check box
// 12002 is checked and the row's value is neither -1 nor 3, request 746 (the row's value, the
// row index, the page-3 slot of item 8841016).
void SendSkillRowItemReq(int rowButtonId);
// The OK of kind 37572: the ridden pet item (7830011 in page 5) lets the ride go first, then
// the prepared record is sent.
void SendPreparedItemReq();
// The OK of kind 37607: the item use of the kept page and the slot the box holds; refused with
// notice 1020007 while the player's skill block holds.
void UseCastItem(CGUIControl* control);
// The OK of kind 37616: the item use of the pending item when the inventory has room; a
// pending item without a page gives box 1110073.
void UseAskedItem();

// TODO(ui): the answers' operations whose own windows come later (the name search of edit box
// 70937), the slot dialog 75041's start and the title list's two row requests (list 800101):
// each counts its calls until it is built.
struct AnswerCallsPending {
    int nNameSearches = 0;
    int nSlotDialogStarts = 0, nListRowEquips = 0, nListRowClears = 0;
};
extern AnswerCallsPending g_AnswerCallsPending;
void SearchByName();
void StartSlotDialog75041();
void SendListRowEquip();
void SendListRowClear();

// TODO(ui): the operations of the NPC dialog's buttons whose own windows come later: each
// counts its calls (and keeps its argument) until its window is built.
struct NpcButtonCallsPending {
    int nRankingWindow = 0;
    int nWeddingMoneyEntry = 0;
    int nNpcShop = 0;
    int32_t nNpcShopId = 0;
    int nEnchantResultHidden = 0;
    int nOxQuizEntered = 0;
    int32_t nLastWindowButton = 0;
};
extern NpcButtonCallsPending g_NpcButtonCallsPending;
// The ranking window on its first tab, with the ranking request sent a second time.
void OpenRankingWindow();
// The gift-money entry (dialog 33000).
void OpenWeddingMoneyEntry();
// The NPC shop window for the shop id the button keeps (box 1010196 while it is open).
void OpenNpcStore(CGUIControl* control);
// The entry ticket item of an instance NPC; the output is left alone for other NPCs (no NPC
// is known to have one yet).
void GetIndunTicketItem(int32_t npcId, int32_t& item);
// The value of the instance-list entry of a key; -1 when none matches (the list is empty).
int32_t InstanceListValue(int32_t key);
// The two messenger flags that bar the temple warp (set by messenger replies).
extern uint8_t g_abMessengerWarpFlag[2];
// The local player's six activity counters, numbered 1-6.
extern int32_t g_anActivityCounter[6];
// TODO(features): the item-enchant result panel hidden when shown, and the OX quiz object's
// entered flag.
void HideItemEnchantResultPanel();
void MarkOxQuizEntered();
// TODO(ui): the NPC talks of the job change (script "saychjob") and of the skills to learn
// ("saycanleanskill"): the speech emptied, the temporary buttons gone, the script run with the
// button's NPC id.
void ShowJobChangeTalk(CGUIControl* control);
void ShowLearnableSkillTalk(CGUIControl* control);
// TODO(ui): the NPC buttons' windows of the dialog handlers: each keeps the id of the button
// that asked for it (g_NpcButtonCallsPending.nLastWindowButton) until its window is built.
void OpenMixtureWindow(CGUIControl* control);
void OpenRepairEnchantWindow(CGUIControl* control);
void OpenOldUserGift(CGUIControl* control);
void AskYangTempleWarp(CGUIControl* control);
void OpenHellEntrance(CGUIControl* control);
void OpenAuctionWindow(CGUIControl* control);
void OpenRecycleWindow(CGUIControl* control);
// TODO(features): the upgrade service object's two start operations (service panel modes
// 500012 and 500013), which check the panel's slots and their costs themselves; counted until
// the object exists.
struct UpgradeServicePending {
    int nFirstStarts = 0, nSecondStarts = 0;
};
extern UpgradeServicePending g_UpgradeServicePending;
void StartUpgradeServiceFirst();
void StartUpgradeServiceSecond();

// TODO(ui): what the inventory window's buttons read of the windows and features that own it,
// until those windows set it themselves: the busy states that refuse a sort (four windows:
// 1016008, an action in progress: 1020007, a blocked sort: 1074395) and the side list, and the
// Taehwa slot's state (1 opening, 2 open), level and lock.
struct InvenButtonStatePending {
    uint8_t abSortBusy[4] = {};
    uint8_t bActionBusy = 0;
    uint8_t bSortBlocked = 0;
    uint8_t abSideListBusy[6] = {};
    int32_t nTaehwaState = 0;
    int32_t nTaehwaLevel = 0;
    uint8_t bTaehwaLocked = 0;
};
extern InvenButtonStatePending g_InvenButtonStatePending;
// TODO(features): the HUD panel object behind the gift box window 70563: its gift flag and its
// count of gifts still pending.
struct GiftBoxPanelPending {
    uint8_t bGiftFlag = 0;
    int32_t nPendingGifts = 0;
};
extern GiftBoxPanelPending g_GiftBoxPanelPending;
// TODO(ui): the NPC shop windows' own operations: the least that the buttons of these windows
// need until the windows are built.
// The shop windows' buy, category and back-to-shop buttons, counted with what they were given.
struct NpcStoreCallsPending {
    int nBuys = 0;
    int32_t nBuyShop = 0;
    int nLastBuyButton = 0;
    int nTabSelections = 0;
    int nLastTab = 0;
    int nShopViews = 0;
};
extern NpcStoreCallsPending g_NpcStoreCallsPending;
void BuyNpcStoreItem(CGUIControl* control, int32_t shopCode);
void SelectNpcStoreTab(int radioId);
void SwitchToShopView();
// TODO(features): the league entry form inside dialog 24100: the chosen option (1-4), the
// form-open flag, the slot record, and its builds, closes and applications counted.
struct PvpLeagueFormPending {
    int32_t nOption = 0;
    bool bFormOpen = false;
    uint8_t abSlotRecord[48] = {};
    int nBuilds = 0, nCloses = 0, nApplies = 0;
    int32_t nAppliedOption = 0;
};
extern PvpLeagueFormPending g_PvpLeagueForm;
void BuildPvpLeagueForm();
void ClosePvpLeagueForm();
void ApplyPvpLeague(int32_t option);

// TODO(ui): the info menu's windows, until their own handlers come: each shows its window when
// hidden (with the focus) and hides it when shown; the guild cafe shows box 1010002 and the
// personal shop sends request 205.
void ToggleCharacterWindow();      // 10000
void ToggleInventoryWindow();      // 11000
void ToggleSkillWindow();          // 12000
void ToggleMessengerWindow();      // 71300
void ShowGuildCafeNotice();
void ToggleMonsterDictionary();    // 50201
void ToggleEmoticonSettings();     // 14500
void RequestPersonalShop();
void ToggleMiniGameList();         // 29201
// The album opened or closed.
void ToggleSeanceAlbum();

// TODO(ui): the messenger window's actions whose operations come with the second handler part
// (letters, friends, party, block list, chat rooms, search and mentor pages): each records its
// name and argument in order until it is built. Those a room needs to be made and joined do
// the least of their work.
struct CommunityCallPending {
    const char* szName;
    int32_t nArg;
};
extern std::vector<CommunityCallPending> g_CommunityCallsPending;
void DeleteAllLetters();
void DeleteCheckedLetters();
void AnswerLetter();
void DeleteCheckedLettersConfirmed();
void DeleteAllLettersConfirmed();
void ShowReceivedLetterItem(int row);
void ShowSentLetterItem(int row);
void WhisperToFriend();
void DeleteFriend();
void RequestFriendEquipInfo();
void OpenLetterToFriend();
void RequestPartyFromMenu();
void RequestFriendGuildInfo();
void InviteFriendToNewChatRoom();
void KickPartyMember();
void OpenPartyInviteEntry();
void ConfirmPartyCommission();
void OpenBlockNameEntry();
void UnblockSelected();
void BlockSelectedFriend();
void EntrustLeader();
void OpenChatRoomOptions();
void RestoreChatRoomWindow();
void SendChatRoomRowAction();
void ConfirmChatRoomMemberAction();
void SendChatRoomMemberAction();
void OpenChatRoomInviteEntry();
void SubmitChatRoomInvite();
void ShowSearchSubPage1();
void ShowSearchSubPage2();
void RegisterForSearch();
void WithdrawFromSearch();
void ApplyToSearchEntry();
void FillDependentCombo(int comboId);
void ShowFollowerList();
void FollowerRowAction(int row);
void OpenFollowerInviteEntry();
void SubmitFollowerInvite();
void ConfirmExpelFollower();
void ExpelFollower();
void OpenFollowerView();
void ShowFollowerViewGraduates();
// Button 71487: the room options (71490) for a new room: create mode, limit "10", password and
// title emptied, the dialog shown.
void OpenChatRoomCreate();
// Button 71488: box 1044020 without a selected room of list 71483, else question 1043018 of
// kind 71537 (a locked room's password entry is not built yet: box 1044023).
void JoinChatRoom();
// Its OK (71538): request 3204 for the selected room: its number (the first column less 1),
// limit 4, no password, its title.
void JoinSelectedChatRoom();
// Button 71579: the fee ratio dialog (71580) shown with its six items "0%" to "5%".
void OpenFeeRatioDialog();

// TODO(ui): the second handler part's operations that the NPC service buttons, the player menu
// and the item windows call: quest acceptance is whole; the others are counted with what they
// were given until their windows are built.
// The quest offer's accept button (quest id kept on it): box 1032006 for a timed quest while one
// runs; otherwise request 122 and, for a timed quest, its countdown and the timer window.
void AcceptOfferedQuest(CGUIControl* control);
struct NpcServiceCallsPending {
    int nSealGambles = 0, nSealUpdates = 0, nLastSealButton = 0;
    int nSportsExchanges = 0, nLastExchangeText = 0;
    int nOptionSelections = 0, nLastOptionButton = 0;
    int nMenuBarItemButtons = 0;
    int nFriendRequests = 0;
    int nRewardExchanges = 0, nLastRewardCount = 0;
};
extern NpcServiceCallsPending g_NpcServiceCallsPending;
// The seal gamble with a seal button: box 1010063 during a trade.
void OpenSealGamble(int controlId);
void UpdateSealGamble(int controlId);
void OpenSportsExchange(int firstRowText, int rows, int32_t itemId, CGUIControl* control);
void SelectExchangeOptionA(int controlId);
void SelectExchangeOptionB(int controlId);
void RunMenuBarItemButton();
void AddPickedToFriends();
// An item exchanged for a reward: box 1080101 when fewer than count are held on the page.
void ExchangeItemForReward(int page, int32_t itemId, int count, int argument);

// TODO(ui): the auction's own operations of the second handler part, and the builder dialogs'
// list purchase: the tabs show their window and hide the other (the sell tab asks for the
// registered list, 229); the rest are counted, with the last option button, until built.
struct AuctionCallsPending {
    int nSearches = 0, nRegisters = 0, nFinderSearches = 0;
    int nBuyPages[2] = {}, nSellPages[2] = {}, nFinderPages[2] = {};  // next, previous
    int nOptionPurchases = 0, nLastOptionButton = 0;
    int nListPurchases = 0;
};
extern AuctionCallsPending g_AuctionCallsPending;
void ShowAuctionBuyTab();
void ShowAuctionSellTab();
void SendAuctionSearchReq();
void SendAuctionRegisterReq();
void SendAuctionFinderSearchReq();
void NextAuctionBuyPage();
void PrevAuctionBuyPage();
void NextAuctionSellPage();
void PrevAuctionSellPage();
void NextAuctionFinderPage();
void PrevAuctionFinderPage();
void OpenAuctionOptionPurchase(int controlId);
void SendListPurchase();

// TODO(ui): the operations of the dungeon entry dialog, the revival menu and the small event
// windows that their own handlers give later: each is counted (with its last argument). The category keeps its least: its radio checked and the warp button on
// the stage-warp category, the enter button on the others.
struct SmallDialogCallsPending {
    int nHellTabs = 0, nLastHellTab = 0, nHellPages = 0, nLastHellPage = 0;
    int nIndunEntries = 0, nIndunStageWarps = 0, nIndunCloses = 0;
    int nFactionChannelMoves = 0, nLookChanges = 0;
    int nEventOptions = 0, nLastEventOption = 0, nDonationWindows = 0;
};
extern SmallDialogCallsPending g_SmallDialogCallsPending;
void SelectHellTab(int radioId);
void SelectHellPage(int page);
void EnterIndun();
void WarpIndunStage();
void CloseIndunDialog();
void MoveToFactionBattleChannel();
void ApplyLookChange();
void SelectEventOption(int controlId);
void OpenDonationWindow();
// TODO(features): the gamble window's start and close buttons (70486, 70487) and the OX quiz
// window's answers (70453, 70454), counted with the last button until those windows exist.
struct FeatureWindowCallsPending {
    int nGambleButtons = 0, nLastGambleButton = 0, nOXAnswers = 0, nLastOXAnswer = 0;
};
extern FeatureWindowCallsPending g_FeatureWindowCallsPending;
void OnGambleWindowButton(int controlId);
void OnOXQuizAnswer(int controlId);

// TODO(ui): the mini-game windows' operations: the event choice radios (with the last), the
// member request 513, the input box's name and the cash shop's lookup of its pending special
// item, counted until they are built.
struct MiniGameCallsPending {
    int nChoiceRows = 0, nLastChoiceRow = 0, nMemberOps = 0, nInputNames = 0, nCashLookups = 0;
};
extern MiniGameCallsPending g_MiniGameCallsPending;
void SelectEventChoiceRow(int radioId);
void RequestMemberOp513();
void SubmitInputBoxName();
void LookUpPendingCashItem();
// TODO(ui): the event windows' operations of the second handler part: the item process of the
// open interaction window (1-5), the appearance window's opening, skin list and preview resets,
// the stone donation's amount entry and the ranking window's reward tab and lists; each is
// counted (with its last argument) until its window is built.
struct EventWindowCallsPending {
    int nWindowItemProcesses = 0, nLastWindowItemProcess = 0;
    int nBeautyShops = 0, nSkinLists = 0, nLookResets = 0, nLookClears = 0, nDonateEntries = 0;
    int nRewardTabs = 0, nRewardPointLists = 0, nRewardRankLists = 0;
};
extern EventWindowCallsPending g_EventWindowCallsPending;
void RunWindowItemProcess(int kind);
void OpenBeautyShop();
void ListSkinLooks();
void ResetLookPreview();
void ClearLookPreview();
void OpenDonateAmountEntry();
void ShowRewardTab();
void ShowRewardPointList();
void ShowRewardRankList();

// TODO(ui): whether a game room may be opened here (it shows its own refusal line); every place
// allows it until the message box operations give the rule.
bool CanOpenMiniGameRoom();
