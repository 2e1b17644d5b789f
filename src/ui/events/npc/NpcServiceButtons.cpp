// The NPC dialog's service buttons that are neither the plain script families nor the
// multi-step flows: the warehouse clerk, quest acceptance, key items, the soul box, the seal
// gamble, skill learning, the parcel service, the gift and event questions, the server move,
// the dungeon and shop buttons, and the pet mini-game's escape and exit answers.
#include "ui/events/npc/NpcServiceButtons.h"

#include <algorithm>
#include <initializer_list>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "features/CInfinityDungeon.h"
#include "features/EventExchange.h"
#include "features/CPvpLeague.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "game/Warehouse.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIManager.h"
#include "media/device/SafeFormat.h"
#include "media/sound/CMSound.h"
#include "platform/Crt.h"
#include "protocol/LoginState.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "stage/SkillLearnOpen.h"
#include "stage/WebWindow.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/CommonUI.h"
#include "ui/NpcSellList.h"
#include "data/DataLookups.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "scenes/MyCharSelect.h"
#include "ui/GameChecks.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/events/minigames/YutBoard.h"
#include "ui/handlers/quests/NpcQuestAnswers.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/ParcelService.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/events/npc/SportsExchange.h"
#include "gui/CGUISlider.h"
#include "ui/handlers/travel/NpcTrips.h"
#include "ui/handlers/items/ItemUseConfirmations.h"

int32_t g_nRunUserEntry = 0;
NpcServiceKept g_NpcServiceKept;
std::string g_strAssassinEventPage;
int32_t g_nPetGameEscapeValue = 0;
uint8_t g_bSoulBoxRequestPending = 0;

namespace npcservice {

constexpr int kWarehouse = 24000, kJewelWindow = 35200, kListWindow = 30032, kSkillList = 30035;
constexpr int kExchangeWindow = 24100, kRefineWindow = 71687, kUpgradeSlots = 75041;

// The sum of an item's counts on a page (1-5) and the last slot that holds it (-1 none).
int CountOnPage(int page, int32_t item, int* lastSlot = nullptr) {
    // The slot is reset before the page check, so a page out of range gives a count of 0 and a
    // slot of -1.
    if (lastSlot) *lastSlot = -1;
    if (page < 1 || page > MyInfoState::kInvenPages) return 0;
    int total = 0;
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i) {
        const _ITEM_INFO& s = g_MyInfoState.m_aInven[page - 1][i];
        if (s.nItemID != item) continue;
        // A negative count adds nothing, yet its slot is still reported as the last one. Test the
        // total before using the slot, as AskKeyItem does.
        total += std::max<int>(s.sCount, 0);
        if (lastSlot) *lastSlot = i;
    }
    return total;
}

// The first usable slot of a page whose stack of the item holds at least `count`; -1 none.
int SlotWithCount(int page, int32_t item, int count) {
    // The clamp keeps the loop inside the slot array whatever the lookup returns. The page itself
    // is not checked, so it must be from 1 to kInvenPages; the calls below pass 2.
    const int slots = std::clamp(GetInvenSlotCount(page), 0, MyInfoState::kInvenSlots);
    for (int i = 0; i < slots; ++i) {
        const _ITEM_INFO& s = g_MyInfoState.m_aInven[page - 1][i];
        // One stack must hold the whole count. Two stacks of 60 do not meet a count of 100, though
        // CountOnPage would add them up to 120.
        if (s.nItemID == item && s.sCount >= count) return i;
    }
    return -1;
}

// The slider's value goes to PlayVoice as it is; without the slider the volume is 0.
int VoiceVolume() {
    auto* slider = dynamic_cast<CGUISlider*>(g_OptionDialog.GetControl(17016, GUI_CONTROL_SLIDER));
    return slider ? slider->GetValue() : 0;
}

// The inventory beside a window at (x less its width, 150) in its basic equipment view.
void ShowInventoryAt(int right) {
    CGUIDialog& inv = g_Dialog11000;
    // An expanded inventory is reset before the basic view is checked and the width is read, so
    // that the position below is worked out from the window in its basic view.
    if (auto* expanded = inv.GetRadioButton(11084); expanded && expanded->GetChecked()) ResetInventoryExpandView();
    if (auto* basic = inv.GetRadioButton(11083)) basic->SetCheckedInternal(true, true, true);
    inv.SetVisible(true);
    inv.SetLocation(right - inv.m_width, 150);
    inv.UpdateRects();
}

void OpenStoreWithClerk(CGUIControl*& control) {
    // The NPC id is taken from the clicked control before its dialog is hidden, because the voice
    // is chosen from it at the end.
    const int32_t npc = KeptValueOf(control);
    HideControlDialog(control);
    ToggleWarehouse();
    ShowInventoryAt(316);
    if (!g_pMSound) return;
    // The random 0 or 1 picks one of the NPC's two recordings. An NPC that ClerkVoicePath does not
    // know gives null, and the window opens without a voice.
    if (const char* voice = ClerkVoicePath(npc, plat::Rand() % 2)) g_pMSound->PlayVoice(0, voice, VoiceVolume(), 0);
}

void ShowJewelWindow(CGUIControl*& control) {
    const int32_t kept = KeptValueOf(control);
    HideControlDialog(control);
    CGUIDialog& d = g_Dialog35200;
    // The order matters: a shop's place in this array is the offset of its picture from static
    // 35201. For example 4213005 is at index 1, so 35202 is shown while 35201 and 35203 are
    // hidden. Any other kept value leaves the three statics as they were.
    constexpr int32_t kShops[3] = {4214005, 4213005, 4215005};
    const int32_t* hit = std::find(std::begin(kShops), std::end(kShops), kept);
    if (hit != std::end(kShops)) {
        for (int i = 0; i < 3; ++i)
            if (CGUIStatic* s = d.GetStatic(35201 + i)) s->SetVisible(i == hit - kShops);
    }
    d.SetVisible(true);
}

// A key item counted on page 4: none, the refusal; some, the question with its page and slot kept.
void AskKeyItem(int32_t item, int noneText, int askText, int kind) {
    // With several stacks the last matching slot is the one kept. The page and slot are stored
    // before the question is shown, since its answer comes in a later event that no longer has
    // these locals.
    int last = -1;
    if (CountOnPage(4, item, &last) <= 0) return RefuseBox(noneText);
    g_NpcServiceKept.nKeyPage = 4;
    g_NpcServiceKept.nKeySlot = last;
    AskBox(askText, kind);
}

// The soul box buttons are open on channel index 5 or in a start-up mode other than 0.
bool SoulBoxChannel() { return g_MyCharSelect.GetChannelIndex() == 5 || g_nLaunchMode != 0; }

void StartRunUser() {
    // The entry is marked before the checks, so it stays 1 even when one of the refusals below
    // ends the start.
    g_nRunUserEntry = 1;
    if (g_nTimedQuestActive > 0) return RefuseBox(1032003);
    // The order of the two tests matters: CancelToggleSkillsIfFree acts on the player's skills and
    // runs only once there is inventory space. Failure of either one leads to the same refusal,
    // 1022030.
    if (HasInventorySpace(888) && CancelToggleSkillsIfFree()) return AskBox(1140040, 49077);
    RefuseBox(1022030);
}

// The clicked control may be one of the temporary controls: it is forgotten before they go.
void HideWithTempControls(CGUIControl*& control) {
    if (!control || !control->m_pDialog) return;
    // The dialog is remembered first because the control pointer is cleared before the dialog is
    // used again. The mouse-over pointer is cleared as well, since it may point to one of the
    // controls about to be removed. The caller's pointer is null afterwards.
    CGUIDialog* d = control->m_pDialog;
    HideControlDialog(control);
    control = nullptr;
    g_pControlMouseOver = nullptr;
    d->RemoveTempControls();
}

void AnswerCouponQuestion(CGUIControl*& control) {
    CGUIDialog::ClearFocus();
    // The button is released here while the pointer still holds; HideWithTempControls sets it to
    // null.
    if (auto* b = dynamic_cast<CGUIButton*>(control)) b->m_bPressed = false;
    HideWithTempControls(control);
    if (FirstSlotHolding(4, 8980053) < 0) return RefuseBox(1140169);
    // Item id 0 is looked for on pages 1 and 3, so both pages need a slot without an item.
    if (FirstSlotHolding(1, 0) < 0 || FirstSlotHolding(3, 0) < 0) return RefuseBox(110021);
    // The counter groups are tested one after another so that the first one not clear decides the
    // message. Groups 1 and 6 share text 1022036 but stay apart, because group 5, with its own
    // text, is tested between them. The request goes out once the four tests have passed.
    if (!ActivityCountersClear({1})) return RefuseBox(1022036);
    if (!ActivityCountersClear({5})) return RefuseBox(1016107);
    if (!ActivityCountersClear({6})) return RefuseBox(1022036);
    if (!ActivityCountersClear({2, 3})) return RefuseBox(1100072);
    SendFieldRequest(519);
}

void OpenEventPage() {
    g_WebPageDialog.SetVisible(true);
    g_bWebWindowOpen = 1;
    // The page is placed 250 left of and 254 above the screen's centre: on a 1024 by 768 screen
    // that is 262, 130.
    g_MyStage.OpenWebWindow(g_strAssassinEventPage.c_str(), GetScreenWidth() / 2 - 250, GetScreenHeight() / 2 - 254);
}

void AskHellWarp(int id) {
    // The index picks both the text and the question kind, which moves in steps of 2. Button 49171
    // gives 1, so text 1064072 and kind 37948. Buttons 49173 and 49174 both give 3, so they ask
    // the same question, 1064074 with kind 37952.
    const int i = id == 49174 ? 3 : id - 49170;
    if (FirstSlotHolding(3, 8871708) < 0) return RefuseBox(1110071);
    AskBox(1064071 + i, 37946 + 2 * i);
}

void OpenSkillLearnList() {
    CGUIDialog& d = g_Dialog30032;
    // The mode is set before OpenSkillLearn runs, and it stays at 2 if that call returns 0 or less
    // and the button ends in a refusal. The NPC dialog is closed only after the list could be
    // opened.
    d.m_nUserValue = 2;
    if (OpenSkillLearn() <= 0) return RefuseBox(1090054);
    CloseNpcDialog();
    // This is a toggle: if the window was already visible the click hides it, and the focus and
    // first-row selection below are skipped.
    d.SetVisible(!d.IsVisible());
    if (!d.IsVisible()) return;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
    d.m_bFocus = true;
    if (auto* list = dynamic_cast<CGUIListControl*>(d.GetControl(kSkillList, GUI_CONTROL_LISTCONTROL))) list->SelectItem(0);
}

void AskExchangeCancel() {
    // An open exchange window is cleared of its temporary controls and hidden first; the question
    // is asked whether or not it was open.
    if (g_Dialog24100.IsVisible()) {
        g_Dialog24100.RemoveTempControls();
        g_Dialog24100.SetVisible(false);
    }
    AskBox(1042008, 49280);
}

void SendExchangeResult(CGUIControl*& control) {
    CloseControlDialog(control);
    // Here -1 stands for no selected row, also when the list is not found, and a lower value is
    // raised to -1.
    int row = -1;
    if (auto* list = dynamic_cast<CGUIListControl*>(g_Dialog24100.GetControl(24145, GUI_CONTROL_LISTCONTROL)))
        row = list->GetSelectedIndex(-1);
    if (row < -1) row = -1;
    // Holding one of these five items on any inventory page adds 10 to the row, once, however many
    // are held. Row 2 is sent as 12 with such an item and as 2 without.
    for (int32_t item : {7940051, 8010051, 8030051, 8060051, 8070051}) {
        bool held = false;
        for (int page = 1; page <= MyInfoState::kInvenPages && !held; ++page) held = CountOnPage(page, item) > 0;
        if (held) {
            row += 10;
            break;
        }
    }
    // The row is sent as a 4-byte value at offset 12, right behind the 12-byte record header.
    SendFieldRequest(605, {{12, 4, row}});
}

void OpenParcelFromNpc() {
    // Both refusals come before CloseNpcDialog, so a refused player still has the NPC dialog open.
    if (g_MyInfoState.m_abyModeFlag[0] != 0 || g_Dialog25000.IsVisible()) return RefuseBox(1010194);
    if (g_Dialog15000.IsVisible()) return RefuseBox(1042025);
    CloseNpcDialog();
    OpenParcelService();
}

void AskGift(int id, CGUIControl* control) {
    // The item and button are kept in globals because the answer to question 70340 arrives as a
    // separate event, without the button that was clicked here.
    g_NpcServiceKept.nGiftItem = KeptValueOf(control);
    g_NpcServiceKept.nGiftButton = id;
    const char16_t* pattern = GetStringText(1140407);
    const char16_t* item = GetItemName(g_NpcServiceKept.nGiftItem);
    // A missing name or pattern is replaced by an empty text, so the question still appears and no
    // null pointer reaches the formatting.
    const std::u16string name = item ? item : u"";
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {name}), 70340);
}

void AskFlowerEvent(int id, CGUIControl*& control) {
    // Button 49333 goes with item 8999021 and question 70336, button 49334 with item 8999020 and
    // question 70337. Without the item on page 4 the click does nothing and the dialog stays open.
    const int32_t item = id == 49333 ? 8999021 : 8999020;
    if (CountOnPage(4, item) <= 0) return;
    HideControlDialog(control);
    AskBox(1042041, id == 49333 ? 70336 : 70337);
}

// The dungeon ranking from its first page.
void ShowInfinityDungeonRanks() {
    // The page label is set back to 1 to match the page asked for in the request, since an earlier
    // visit may have left another number there.
    if (CGUIStatic* s = g_InfinityDungeonRankLists.m_RankPageWindow.GetStatic(71086)) s->SetText(u"1");
    SendFieldRequest(820, {{12, 4, 1}});
}

void AskServerMove(int id) {
    // The target, 10 for button 49348 and 1 for 49349, is stored before the question is asked, so
    // it remains set whatever the player answers. The same value fills the question's text.
    g_byTargetServer = static_cast<uint8_t>(id == 49348 ? 10 : 1);
    const char16_t* pattern = GetStringText(100035);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {int64_t{g_byTargetServer}}), 28008);
}

void OpenLeagueRanking(CGUIControl*& control) {
    HideWithTempControls(control);
    OpenLeagueRankingWindow();
    SendFieldRequest(954);
}

// The inventory shown on its item tab for the refining and upgrade windows, the clicked window
// hidden unless it is the inventory, whose side list goes instead.
void ShowInventoryForItemWindow(CGUIControl*& control) {
    CGUIDialog& inv = g_Dialog11000;
    // An inventory that is already open keeps its place and tab. One opened here gets its right
    // edge at x 295.
    if (!inv.IsVisible()) {
        inv.SetVisible(true);
        inv.SetLocation(295 - inv.m_width, 150);
        if (auto* items = inv.GetRadioButton(11001)) items->SetCheckedInternal(true, true, true);
        inv.UpdateRects();
    }
    if (!control || !control->m_pDialog) return;
    if (control->m_pDialog != &inv) {
        HideControlDialog(control);
        return;
    }
    // The side list is made of statics 11062 to 11065 and buttons 11060 and 11061. They are hidden
    // one by one because the window they belong to has to stay open.
    for (int id = 11062; id <= 11065; ++id)
        if (CGUIStatic* s = inv.GetStatic(id)) s->SetVisible(false);
    for (int id : {11060, 11061})
        if (CGUIButton* b = inv.GetButton(id)) b->SetVisible(false);
}

void OpenEquipRefine(CGUIControl*& control) {
    CGUIDialog& d = g_Dialog71687;
    if (!d.IsVisible()) {
        // The text is set only when the window opens; a window already visible keeps what it
        // shows.
        if (CGUIStatic* s = d.GetStatic(71688)) s->SetText(GetStringText(1083041) ? GetStringText(1083041) : u"");
        d.SetVisible(true);
    }
    ShowInventoryForItemWindow(control);
}

void OpenItemUpgrade(CGUIControl*& control) {
    // The inventory must be shown and placed first, because the upgrade window takes its position
    // from it. With the inventory's right edge at 295 the window starts at 247, so the two overlap
    // by 48 pixels.
    ShowInventoryForItemWindow(control);
    CGUIDialog& inv = g_Dialog11000;
    CGUIDialog& d = g_Dialog75041;
    d.SetLocation(inv.m_x + inv.m_width - 48, inv.m_y);
    d.SetVisible(true);
    d.UpdateRects();
}

// 50002 and 50102: the pet mini-game's escape for the party leader, by money.
void EscapePetGame(int id, CGUIControl*& control) {
    CloseControlDialog(control);
    if (!PartyTable::InParty()) return RefuseBox(1050003);
    if (!g_PartyTable.LeaderIsMe()) return RefuseBox(1050031);
    // The first way, 50002, needs 2000 money and sends 1; the second, 50102, needs 1000, sends 2
    // and is refused unless the escape value is negative. An exact amount is enough. The money is
    // only compared here, not taken.
    const bool first = id == 50002;
    if (g_MyInfoState.m_i64Money < (first ? 2000 : 1000)) return RefuseBox(1071016);
    if (!first && g_nPetGameEscapeValue >= 0) return RefuseBox(1030070);
    SendFieldRequest(319, {{12, 4, first ? 1 : 2}});
}

void ExitPetGame(CGUIControl*& control) {
    CloseControlDialog(control);
    // Leaving is refused in phase 1 of a running game. The question's dialog is already closed by
    // then, but nothing else has changed.
    if (g_MiniGame.IsPlaying() && g_MiniGame.m_nPhase == 1) return RefuseBox(1010038);
    uint8_t bare[12];
    // Record 325 is sent before the local party state is cleared. If the record cannot be built it
    // is skipped, and the clean-up below still runs.
    if (InitHeaderOnlyRecord(325, bare, sizeof bare)) g_FieldServer.Send(bare, sizeof bare);
    g_PartyTable.Reset();
    PartyTable::SetInParty(false);
    g_Dialog50400.SetVisible(false);
    g_Dialog50407.SetVisible(false);
    for (int id : {50402, 50403})
        if (CGUIButton* b = g_Dialog50400.GetButton(id)) b->SetVisible(false);
    // With its two buttons hidden the window is cut down to a height of 36.
    g_Dialog50400.m_height = 36;
    if (auto* list = dynamic_cast<CGUIListControl*>(g_Dialog71300.GetControl(71338, GUI_CONTROL_LISTCONTROL)))
        list->RemoveAllItems();
    g_MiniGame.Reset();
    // The game state is reset before request 159 goes out, so an answer to it does not meet the
    // old game.
    SendFieldRequest(159);
}

}  // namespace npcservice

const char* ClerkVoicePath(int32_t npcId, int choice) {
    // Any choice other than 0 means the second recording. The paths are string literals, so the
    // caller must not free them and may keep them.
    const bool second = choice != 0;
    switch (npcId) {
    case 4213005: return second ? "sound/voice/moungju_bankclerk_2.mp3" : "sound/voice/moungju_bankclerk_1.mp3";
    case 4214005: return second ? "sound/voice/chungum_bankclerk_2.mp3" : "sound/voice/chungum_bankclerk_1.mp3";
    case 4215005: return second ? "sound/voice/yeongrim_bankclerk_2.mp3" : "sound/voice/yeongrim_bankclerk_1.mp3";
    case 4218005: return second ? "sound/voice/hanya_miho_2.mp3" : "sound/voice/hanya_miho_1.mp3";
    default: return nullptr;
    }
}

// True means that the id belongs to this family, not that something was done: refusals and ignored
// clicks return true too. Several cases set the control to null, so the caller must test the
// pointer before using it again.
bool OnNpcServiceButton(int id, CGUIControl*& control) {
    using namespace npcservice;
    switch (id) {
    case 49011: OpenStoreWithClerk(control); return true;
    case 49012:
        // AcceptQuest still needs the clicked control, so it runs first. Both pointers are then
        // cleared before RemoveTempControls, which may delete the button they point to.
        AcceptQuest(control);
        control = nullptr;
        g_pControlMouseOver = nullptr;
        g_NpcDialog.RemoveTempControls();
        CloseNpcDialog();
        return true;
    case 49040: ShowJewelWindow(control); return true;
    case 49045: AskKeyItem(8990059, 1074054, 1074055, 49046); return true;
    case 49103: AskKeyItem(8990066, 1074052, 1074053, 49058); return true;
    case 49065:
        if (!SoulBoxChannel()) RefuseBox(1064039);
        else if (!g_bSoulBoxRequestPending) SendFieldRequest(415);
        return true;
    case 49066:
        if (!SoulBoxChannel()) RefuseBox(1064039);
        else if (SlotWithCount(2, 8510011, 100) >= 0) AskBox(1060056, 49068);
        else RefuseBox(1074058);
        return true;
    case 49067:
        // The stack is looked up again at the moment of sending, and the request carries page 2
        // and that slot. If no stack of 100 is left, nothing is sent and no message appears.
        if (const int s = SlotWithCount(2, 8510011, 100); s >= 0) SendFieldRequest(412, {{12, 4, 2}, {16, 4, s}});
        return true;
    case 49073: OpenExchangeChoice(1110044, 10, control); return true;
    case 49076: StartRunUser(); return true;
    case 49081: HideControlDialog(control); return true;
    // The trip request is built from the clicked control, so it comes before the dialog is closed.
    case 49096: SendNpcButtonTrip(49096, control); CloseControlDialog(control); return true;
    case 49104: CloseNpcDialog(); CloseControlDialog(control); return true;
    case 49140: AskBox(1140167, 49141); return true;
    case 49141: AnswerCouponQuestion(control); return true;
    case 49142: HideControlDialog(control); SendFieldRequest(520); return true;
    case 49145: OpenEventPage(); return true;
    case 49170: case 49171: case 49173: case 49174: AskHellWarp(id); return true;
    // These ids are claimed without any action, so the caller does not treat them as unknown.
    case 49180: case 49183: return true;
    case 49182: CloseNpcDialog(); HideControlDialog(control); return true;
    case 49188:
        if (CGUIButton* b = g_NpcDialog.GetButton(16014)) b->SetVisible(false);
        CloseControlDialog(control);
        return true;
    // The five rows are those of the first exchange item's five quantities (49071).
    case 49208: OpenSportsExchange(1110066, 5, 8980041, control); return true;
    case 49291: case 49315: CloseControlDialog(control); OpenGuideItemExchange(id == 49315); return true;
    case 49219: case 49220: HideControlDialog(control); return true;
    case 49232: case 49314: case 49355: OpenSkillLearnList(); return true;
    case 49272: AskExchangeCancel(); return true;
    case 49281: SendExchangeResult(control); return true;
    case 49282: ShowYutRules(); HideWithTempControls(control); return true;
    case 49294: OpenParcelFromNpc(); return true;
    case 49328: case 49329: case 49330: case 49331: case 49332: AskGift(id, control); return true;
    case 49333: case 49334: AskFlowerEvent(id, control); return true;
    case 49336: CloseControlDialog(control); return true;
    // The anniversary trade shops of every year are the one script exchange shop.
    case 49341: case 49354: case 49366: OpenEventExchange(); return true;
    case 49342: ShowInfinityDungeonRanks(); return true;
    case 49348: case 49349: AskServerMove(id); return true;
    case 49353: OpenNpcSellList(4300135); return true;
    case 49359: OpenLeagueRanking(control); return true;
    case 49377: OpenEquipRefine(control); return true;
    case 49421: OpenItemUpgrade(control); return true;
    default: break;
    }
    return false;
}

void OnPetGameAnswerEvent(int, int id, CGUIControl*& control) {
    using namespace npcservice;
    // The event argument is not used, and ids other than these three are ignored.
    if (id == 50004) return ExitPetGame(control);
    if (id == 50002 || id == 50102) EscapePetGame(id, control);
}
