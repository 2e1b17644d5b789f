/*
 * Decides what a press of the shop button leads to, and later sends the item request if the player
 * agrees. OnShopMenuButton runs the shared refusals first, then the held-id refusals, and branches
 * on whether g_HeldItem carries an id. The chains stop at the first condition that matches, so
 * their order decides which message the player sees. HeldItemChain stores page and slot in
 * g_ShopItemRequest before it asks, and ConfirmShopItem reads them back from that record. The
 * press itself sends no shop request: that waits for ConfirmShopItem.
 */
#include "features/oxquiz/COXQuiz.h"
#include "ui/handlers/items/ShopMenuButton.h"

#include <cstring>

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CChaosServerWar.h"
#include "features/CCoupleUI.h"
#include "features/CChaosWar.h"
#include "features/CDivination.h"
#include "features/CGtEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CKBQuiz.h"
#include "features/CLottery.h"
#include "features/CTeamMatch.h"
#include "features/CTraGrEvent.h"
#include "features/fatewar/CFateWar.h"
#include "features/CSeanceAlbum.h"
#include "features/FeatureStates.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/NoticeResults.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "world/jProject.h"
#include "ui/CWindowMode.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/PreviewMap.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/items/ItemPanelStart.h"

// Carries the page and slot from the question to its answer: HeldItemChain clears g_HeldItem once
// the question is up, and ConfirmShopItem takes no arguments.
ShopItemRequest g_ShopItemRequest;
// Written together with each Keep in HeldItemChain, so the flag and the page in the record belong
// to the same item.
uint8_t g_bShopItemFromPage3 = 0;

namespace shopbutton {

constexpr uint16_t kShopItemRequest = 244, kQuickSlotRequest = 168;
constexpr int kHeldQuestion = 37572, kMallQuestion = 37523;
constexpr int32_t kRiddenPetItem = 7830011;

void Red(int text) { NoticeLine(text, 255, 0, 0, 1600); }
void Orange(int text) { NoticeLine(text, 255, 175, 0, 1600); }

// A dialog that does not exist counts as not shown, so callers need no null check.
bool Shown(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->IsVisible();
}

bool ServerWarPlace() {
    return CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage);
}

// Both ends count: StageIn(21, 28) takes 21 and 28 and refuses 20 and 29.
bool StageIn(int lo, int hi) { return g_nStage >= lo && g_nStage <= hi; }

// The first two states count only when positive, the third whenever it is not zero. Without a
// player the answer is false.
bool MovingState() {
    const jObject_MyPlayer* me = g_pMyPlayer;
    return me && (me->m_cUseStateY1 > 0 || me->m_cUseStateY2 > 0 || me->m_nUseStateY3 != 0);
}

bool Blocking() { return g_pMyPlayer && g_pMyPlayer->m_bUseBlocking == 1; }

// The panel modes that refuse, by the active window mode; 0 when none does.
int PanelRefusal(std::initializer_list<std::pair<int, int>> rows) {
    // The mode is looked at only while dialog 800000 is visible, so a hidden panel cannot refuse.
    // The first row with the active mode supplies the text.
    if (!Shown(800000)) return 0;
    const int mode = GetActiveWindowMode();
    for (const auto& [m, text] : rows)
        if (mode == m) return text;
    return 0;
}

// Steps 1-18 of the button; true when one refused (its message shown, or silence).
bool CommonRefusal() {
    // Each "return Red(...), true" shows the message and then yields true through the comma
    // operator; a bare "return true" refuses without a word.
    const int t = g_nTheme;
    if (Shown(17026)) return Red(1130107), true;
    if (Shown(70692) || Shown(70712) || Shown(70773)) return true;
    if (IsPreviewMap()) return Red(1100123), true;
    if (IsLeagueArenaMap2() || g_GtEvent.GetState() == 1) return true;
    // The stage range is shared by two themes with different conditions. Theme 15, stage 24
    // refuses at once; theme 10, stage 24 refuses only while g_FateWar is in state 1 and the
    // channel index is 5.
    const bool warStages = StageIn(21, 28);
    if ((t == 15 && warStages) ||
        (g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5 && t == 10 && warStages))
        return Red(1063025), true;
    if (g_pTraGrEvent && IsTraGrMap()) return Red(1065264), true;
    // With the state at 1 the refusal is a red line. On the same map in another state the press
    // gets past here and meets the later IsWarMap check, which shows the same text 1065197 in a
    // box. The server war check below is paired with a later one in the same way.
    if (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(t, g_nStage)) return Red(1065197), true;
    if (CInfinityDungeon::IsDungeonMap()) return Red(1074285), true;
    if (g_ChaosServerWar.GetState() == 1 && ServerWarPlace()) return Red(1065207), true;
    if (g_MyStage.m_nQuickButtonCountdown > 0) return true;
    if ((t == 110 && StageIn(60, 68)) || (t == 100 && (g_nStage == 41 || g_nStage == 42)) || t == 104)
        return RefuseBox(1130066), true;
    if (g_pMyPlayer && g_pMyPlayer->m_nUseStateW > 0) return true;
    // From here on a press changes the screen even if a later check refuses it: the open album
    // gets a mouse event, dialog 30016 is hidden and dialog 37000 may be closed. A new check that
    // should leave these alone belongs above this line.
    if (g_SeanceAlbum.IsOpen()) g_SeanceAlbum.HandleMouse(70532, 514, 0, 0);
    HideDialogIfShown(30016);
    if (g_pMyPlayer && g_pMyPlayer->m_bUseStateX) return RefuseBox(1020007), true;
    if (CGUIDialog* d = FindGameDialog(37000)) {
        // Dialog 37000 is closed only when at least one of the four controls exists in it; whether
        // that control is visible does not matter.
        bool holds = false;
        for (int id : {37003, 37005, 37007, 37009}) holds = holds || d->FindControl(id) != nullptr;
        if (holds) {
            d->SetVisible(false);
            d->OnFocusOut();
        }
    }
    if (t == 23 && (g_nStage == 16 || g_nStage == 17)) return Red(1130103), true;
    if (t == 35 && (g_nStage == 2 || g_nStage == 3)) return Red(1064041), true;
    if (CTeamMatch::IsMatchMap(1)) return RefuseBox(1063034), true;
    if (CChaosWar::IsWarMap(t, g_nStage)) return RefuseBox(1065197), true;
    if (ServerWarPlace()) return RefuseBox(1065207), true;
    if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) return RefuseBox(1061050), true;
    if (g_nCastleWarState >= 2) return RefuseBox(1060033), true;
    if (g_bFeatureBusy) return RefuseBox(1065033), true;
    if (g_MyInfoState.m_abyModeFlag[0] == 2 || g_nSecondTradeState == 2) return RefuseBox(1040007), true;
    if (g_abPlayerBusy[0] > 0) return RefuseBox(1130011), true;
    if (g_HeldQuickSlot.nID > 0) return RefuseBox(1090037), true;
    if (t == 102) return RefuseBox(1065043), true;
    return false;
}

void Clear() { g_HeldItem.Reset(); }

// A slot outside the inventory reads as 0, which HeldIdRefusal takes as nothing to refuse, so the
// array is not indexed out of range.
int32_t Page5SideValue(int slot) {
    return slot >= 0 && slot < MyInfoState::kInvenSlots ? g_MyInfoState.m_anPage5Side[slot] : 0;
}

// Held ids the shop never takes; the pick goes first.
bool HeldIdRefusal() {
    const int32_t id = g_HeldItem.nItemID;
    const int page = static_cast<int8_t>(g_HeldItem.nPage), slot = g_HeldItem.nSlot;
    int text = 0;
    // The first matching group decides the text: id 9210500 gives 1113067 on whatever page it
    // lies, while on page 5 any id gives it when the slot's side value is above 0.
    if (itemuse::In(id, 9210000, 9210999) || itemuse::In(id, 9212000, 9212999) || (page == 5 && Page5SideValue(slot) > 0))
        text = 1113067;
    else if (itemuse::In(id, 9231011, 9239999))
        text = 1110019;
    else if (id == 8960021 || id == 8996309)
        text = 1131036;
    // Text 0 means no group matched, and the press goes on to the chains.
    if (!text) return false;
    Clear();
    RefuseBox(text);
    return true;
}

// For refusals that also end the pick. Where HeldItemChain calls plain RefuseBox or NoticeLine
// instead, the item stays held.
void RefuseAndClear(int text) {
    RefuseBox(text);
    Clear();
}

void HeldItemChain() {
    const int32_t id = g_HeldItem.nItemID;
    const int8_t page = static_cast<int8_t>(g_HeldItem.nPage), slot = static_cast<int8_t>(g_HeldItem.nSlot);
    const _ITEM_INFO r = itemuse::Rec(page, static_cast<uint8_t>(slot));
    if (ItemStateFlag(r) == 1) return RefuseAndClear(1016096);
    // An item of class kind 0 is refused either way; NotStorable only chooses the text and whether
    // the pick is dropped.
    if (g_ItemManager.GetClassValueKind(id) == 0) {
        if (itemuse::NotStorable(id)) return RefuseAndClear(1016096);
        return RefuseBox(1073024);
    }
    if (g_abEventBusy[0] > 0) return RefuseAndClear(1120006);
    if (g_abEventBusy[1] > 0) return RefuseAndClear(1120037);
    if (Blocking()) return RefuseAndClear(1130063);
    if (g_pMyPlayer && MovingState()) return RefuseAndClear(1030058);
    if (Shown(70385)) return RefuseAndClear(1130022);
    if (const int text = PanelRefusal({{500013, 1082015}, {500012, 1016095}, {500028, 1074089}}))
        return RefuseAndClear(text);
    // Kept before the question goes up, because its yes has only this record to learn the item
    // from.
    g_ShopItemRequest.Keep(page, slot);
    g_bShopItemFromPage3 = page == 3 ? 1 : 0;
    // State 2 was already refused in CommonRefusal, so this line meets the other non-zero states.
    // The item stays held.
    if (g_nSecondTradeState != 0 && itemuse::In(id, 8996000, 8996999)) return NoticeLine(1040047, 200, 0, 0, 1600);
    if (ItemLockState(r) > 0) return RefuseAndClear(1075006);
    const ItemRec8800000* data = g_ItemManager.FindItem8800000(id);
    // Items of class value 59 reach the question only when their ItemNoMove mark is set; an id
    // without data skips the test.
    if (data && data->classValue == 59 && !ItemNoMove(r)) return RefuseAndClear(1016096);
    AskBox(1016078, kHeldQuestion);
    Clear();
}

bool CoupleBusy() { return g_CoupleUI.m_nSecondState == 1; }

// Runs when nothing is held. Only a press that passes every check reaches the mall question at the
// end, so a new refusal has to stand above it.
void EmptyHandChain() {
    const int t = g_nTheme, s = g_nStage;
    if (IsDungeonTheme(t)) return RefuseBox(1130065);
    if (Blocking()) return RefuseBox(1100071);
    if (PetLink::IsLinked()) return RefuseBox(1030032);
    if (g_abEventBusy[0] > 0) return RefuseBox(1120007);
    if (g_abEventBusy[1] > 0) return RefuseBox(1120038);
    if (g_MyInfoState.m_bInfoByteCell == 1) return RefuseBox(1020048);
    if (g_pMyPlayer && g_pMyPlayer->m_cSpecialMode == 3) return RefuseBox(1100158);
    if (Shown(27000)) return RefuseBox(1130043);
    const CGUIDialog* minimap = FindGameDialog(28000);
    // The chat room window counts as open both when 71542 is shown and when it is minimised, which
    // the visible restore control 71504 on dialog 28000 tells. The const_cast is there because
    // FindControl is called on a pointer held as const.
    const CGUIControl* restore = minimap ? const_cast<CGUIDialog*>(minimap)->FindControl(71504) : nullptr;
    if (Shown(71542) || (restore && restore->GetVisible())) return RefuseBox(1043013);
    if (Shown(70385)) return RefuseBox(1080110);
    if (CDivination::IsOpen()) return RefuseBox(1033004);
    if (g_pProject && g_pProject->m_bAttachedObjectFlag) return RefuseBox(1100080);
    if (CTeamMatch::IsMatchMap(1)) return RefuseBox(1130017);
    if (Shown(35400)) return RefuseBox(1051051);
    if (g_pMyPlayer && MovingState()) return RefuseBox(1030058);
    if (const jObject_MyPlayer* me = g_pMyPlayer; me && (me->m_abUseStateZ[0] || me->m_abUseStateZ[1] || me->m_abUseStateZ[2]))
        return RefuseBox(1090110);
    if (g_nSelectionValue > 0) return RefuseBox(1022028);
    if (IsWhisperOfMonsterField(t, s) || IsWhisperOfMonsterLobby(t, s)) return RefuseBox(1130065);
    // The empty hand is refused in nine modes, the held item in three; mode 500012 is in both
    // lists but with different texts, 1080052 here and 1016095 there.
    if (const int text = PanelRefusal({{500007, 1081003}, {500008, 1070011}, {500009, 1080049}, {500044, 1113085},
                                       {500012, 1080052}, {500013, 1082015}, {500019, 1073053}, {500057, 1016097},
                                       {500061, 1080049}}))
        return RefuseBox(text);
    if (CoupleBusy()) return Orange(1041004);
    if (g_pGembleSystem && g_pGembleSystem->IsShow())
        return RefuseBox(g_pGembleSystem->m_nState != 0 ? 1130163 : 1130098);
    if (CLottery::IsEventMap()) return RefuseBox(1120156);
    if (COXQuiz::IsQuizMap()) return Orange(1140002);
    if (IsKBQuizMap()) return Orange(1032249);
    // 71490 is the chat room options dialog. It blocks the trip only when opened with ticked
    // friends, since OpenForCreation then sets the pending flag; opened for a plain new room it
    // does not.
    if (Shown(71490) && g_CommunityValues.bFriendInvitesPending) return ShowMessageBoxById(1043015, 0, true, 0, 0, 0, 0, -1);
    if (g_bItemUseRunning == 1) return ShowMessageBoxById(1130017, 0, true, 0, 0, 0, 0, -1);
    ShowMessageBoxById(190102, kMallQuestion, true, 0, 0, 0, 0, -1);
}

// Every quick slot showing the page-3 item is emptied, each with its own request.
void EmptyQuickSlotsOf(int32_t id) {
    // Without this guard an empty inventory cell with id 0 would match every quick slot whose id
    // is 0 and send a request for each.
    if (id <= 0) return;
    for (int row = 0; row < kQuickSlotRows; ++row) {
        for (int pos = 0; pos < kQuickSlotsPerRow; ++pos) {
            // A reference, so Reset below empties the entry in g_QuickSlots itself and not a copy.
            QuickSlotEntry& e = g_QuickSlots[row][pos];
            if (e.nID != id) continue;
            SendFieldRequest(kQuickSlotRequest, {{12, 2, row}, {14, 2, pos}});
            e.Reset();
        }
    }
}

}  // namespace shopbutton

// Copied out with memcpy because the record is a plain byte array, which may not be read through
// an int16_t pointer. Before the first Keep the bytes are zero and this returns 0.
int16_t ShopItemRequest::Page() const {
    int16_t v;
    std::memcpy(&v, abRecord + 12, sizeof v);
    return v;
}
int16_t ShopItemRequest::Slot() const {
    int16_t v;
    std::memcpy(&v, abRecord + 14, sizeof v);
    return v;
}
// InitRecord comes first because it prepares the whole record; the fields go in after it. Page 3
// and slot 7 put 3 into bytes 12-13 and 7 into bytes 14-15, the end of the 16 bytes.
void ShopItemRequest::Keep(int16_t page, int16_t slot) {
    InitRecord(shopbutton::kShopItemRequest, abRecord, sizeof abRecord);
    std::memcpy(abRecord + 12, &page, sizeof page);
    std::memcpy(abRecord + 14, &slot, sizeof slot);
}
bool ShopItemRequest::Send() const {
    // Never kept: the record of the start, with no page and no slot.
    if (ReadGameHeader(abRecord).wId != shopbutton::kShopItemRequest) {
        // The call below goes one level deep only, since Keep stamps the opcode this test looks
        // for. The local copy leaves g_ShopItemRequest as it was.
        ShopItemRequest fresh;
        fresh.Keep(-1, -1);
        return fresh.Send();
    }
    g_FieldServer.Send(abRecord, sizeof abRecord);
    return true;
}

void OnShopMenuButton() {
    using namespace shopbutton;
    if (CommonRefusal() || HeldIdRefusal()) return;
    if (g_HeldItem.nItemID > 0) return HeldItemChain();
    EmptyHandChain();
}

// The local effects come before the send: the pet toggle for a page 5 item, then the quick slots
// for a page 3 item. Each reads the inventory cell as it is now, not as it was when the question
// was asked.
void ConfirmShopItem() {
    using namespace shopbutton;
    const int page = g_ShopItemRequest.Page(), slot = g_ShopItemRequest.Slot();
    // Guards both inventory reads below; a slot out of range skips them, but the request is still
    // sent.
    const bool inPage = slot >= 0 && slot < MyInfoState::kInvenSlots;
    if (page == 5 && inPage) {
        // Pages count from 1 and m_aInven from 0, so page 5 is index 4 here and page 3 is index 2
        // below.
        const _ITEM_INFO& r = g_MyInfoState.m_aInven[4][slot];
        if (r.nItemID == kRiddenPetItem && !ItemNoMove(r)) g_MyInfoState.ToggleRidePet(true);
    }
    if (g_bShopItemFromPage3 && inPage) EmptyQuickSlotsOf(g_MyInfoState.m_aInven[2][slot].nItemID);
    g_ShopItemRequest.Send();
}
