#pragma once
// TODO(ui): the handler operations the dispatcher calls before their own dialogs' handlers
// exist; each goes with the handlers that give its operation.
#include <cstdint>
#include <vector>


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


#include "ui/NameSearch.h"

// TODO(ui): the operations of the NPC dialog's buttons whose own windows come later: each
// counts its calls (and keeps its argument) until its window is built.
struct NpcButtonCallsPending {
    int nEnchantResultHidden = 0;
};
extern NpcButtonCallsPending g_NpcButtonCallsPending;
// The entry ticket item of an instance NPC; the output is left alone for other NPCs (no NPC
// is known to have one yet).
void GetIndunTicketItem(int32_t npcId, int32_t& item);
// The value of the instance-list entry of a key; -1 when none matches (the list is empty).
int32_t InstanceListValue(int32_t key);
// The two messenger flags that bar the temple warp (set by messenger replies).
extern uint8_t g_abMessengerWarpFlag[2];
// The local player's six activity counters, numbered 1-6.
extern int32_t g_anActivityCounter[6];
// TODO(features): the item-enchant result panel hidden when shown.
void HideItemEnchantResultPanel();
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






// TODO(ui): whether a game room may be opened here (it shows its own refusal line); every place
// allows it until the message box operations give the rule.
bool CanOpenMiniGameRoom();
// TODO(stage): the stage's NPC target cleared before some quests are given up; counted.
extern int g_nNpcTargetClearsPending;
void ClearNpcTarget();

// TODO(ui): what the shop button and the item-use confirmations read of the local player, its
// state record and the feature windows before those keep it: the player's blocking flag, its
// state values W, X, Y1-Y3 and Z1-Z3, its busy byte and the two flags and the byte that bar a
// buff item; the state record's byte cell and its page-5 side values; the gamble window's
// state value, the map's attached object's flag, the couple record's second state, the chat
// room options' ticked invitation and the global input lock.
struct ItemHandlersStatePending {
    uint8_t bBlocking = 0;
    int32_t nW = 0;
    uint8_t bX = 0;
    int8_t nY1 = 0, nY2 = 0;
    int32_t nY3 = 0;
    uint8_t bZ1 = 0, bZ2 = 0, bZ3 = 0;
    uint8_t bBusy = 0;
    uint8_t abBuffBar[3] = {};
    uint8_t bInfoByteCell = 0;
    int32_t anPage5Side[72] = {};
    int32_t nGambleStateValue = 0;
    uint8_t bAttachedObjectFlag = 0;
    int32_t nCoupleSecondState = 0;
    uint8_t bChatRoomInviteTicked = 0;
    uint8_t bInputLock = 0;
};
extern ItemHandlersStatePending g_ItemHandlersStatePending;
