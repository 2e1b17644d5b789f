/*
 * Turns clicks in the quest windows into requests to the field server and changes the windows at
 * once, without waiting for an answer. Accept, give up and completion share one record builder,
 * while the reward box and quest book requests go out as short field lists. The item quest steps
 * first check the time limit, the reward choice, the bag space and the goal items, and send
 * nothing when a check fails. A timed quest also has a running timer and a panel, which these
 * steps start and clear together with the quest. Control ids the main handler doesn't know are
 * passed on to the quest book's handler.
 */
#include "ui/events/windows/QuestButtons.h"

#include <algorithm>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/windows/MenuBar.h"
#include "ui/events/windows/WindowsKit.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

int32_t g_nQuestBoxCount = 0;
uint8_t g_bQuestTrackerCollapsed = 0, g_bQuestTrackerExpanded = 1;
int32_t g_anQuestBookValue[2] = {0, 0};

namespace {

constexpr int kGoalItemsKept = 4;
constexpr int kRewardBoxPage = 3;

void QuestButtonsShow(CGUIDialog& d, int id, bool show) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(show);
}

// A quest request of 16 or 24 bytes with the quest id at 12 and the sequence word.
void SendQuestRecord(uint16_t id, int questId, int32_t reward = 0, int pvp = 0) {
    uint8_t r[24] = {};
    const uint32_t size = RecordSize(id);
    // A size outside 16 to 24 bytes, or a record that can't be set up, ends here with nothing
    // sent, so the copies below stay inside the buffer.
    if (size < 16 || size > sizeof r || !InitRecord(id, r, size)) return;
    WriteGameHeader(r, kGameMagic, id, static_cast<uint16_t>(size), g_PacketSeq);
    const uint16_t q = static_cast<uint16_t>(questId);
    std::memcpy(r + 12, &q, sizeof q);
    // The optional fields follow the record's size: 16 bytes carry the quest id alone, 20 add the
    // reward at 16, and 24 add the points at 20.
    if (size >= 20) std::memcpy(r + 16, &reward, sizeof reward);
    // Only the low 16 bits survive: 70000 would go out as 4464.
    const uint16_t points = static_cast<uint16_t>(pvp);
    if (size >= 24) std::memcpy(r + 20, &points, sizeof points);
    if (id == 122) g_FieldServer.SendReq122(r);
    else if (id == 123) g_FieldServer.SendReq123(r);
    else g_FieldServer.SendReq124(r);
}

void CloseDialog(CGUIDialog& d) {
    d.m_bFocus = false;
    CGUIDialog::ClearFocus();
    d.SetVisible(false);
}

void HideTimerPanel() {
    CloseDialog(GameWindow(16011));
    GameWindow(16011).RemoveTempControls();
}

int32_t TimeLimitOf(int quest) { return g_MyInfoState.m_QuestData[quest].limitTime; }

// The tracker form shown at the right edge under the top bar.
void PlaceTracker(CGUIDialog& d) {
    // The left edge is derived from the width, so the right sides meet: a screen of 1280 and a
    // form of 300 give x 980.
    d.SetLocation(GetScreenWidth() - d.m_width, GameWindow(28000).m_height);
    d.UpdateRects();
}

void ExpandTracker() {
    GameWindow(16053).SetVisible(true);
    GameWindow(16060).SetVisible(false);
    PlaceTracker(GameWindow(16053));
    CGUIDialog::ClearFocus();
    // The focus flag is set after ClearFocus, so that call can't take it away again.
    GameWindow(16053).m_bFocus = true;
    g_bQuestTrackerCollapsed = 0;
    g_bQuestTrackerExpanded = 1;
}

void CollapseTracker() {
    GameWindow(16053).SetVisible(false);
    GameWindow(16060).SetVisible(true);
    PlaceTracker(GameWindow(16060));
    g_bQuestTrackerCollapsed = 1;
    g_bQuestTrackerExpanded = 0;
}

void AskRewardBox() {
    // Both checks come before the request: a count of 4 is refused at once, and a count of 5 still
    // needs an empty slot on page 3.
    if (g_nQuestBoxCount < 5) return RefuseBox(1140442);
    if (FindEmptyInvenSlot(kRewardBoxPage) < 0) return RefuseBox(1016087);
    SendFieldRequest(216, {{12, 2, 79}});
}

// The held amount of an item over every slot of its page.
int HeldInPage(int32_t item, int page) {
    // Pages count from 1 but the array from 0. A page outside the range holds nothing, which also
    // keeps the index below valid.
    if (page < 1 || page > MyInfoState::kInvenPages) return 0;
    // The smaller of the two slot counts bounds the loop, so a large count can't run past the
    // array.
    const int slots = std::min(GetInvenSlotCount(page), MyInfoState::kInvenSlots);
    int held = 0;
    for (int i = 0; i < slots; ++i)
        if (g_MyInfoState.m_aInven[page - 1][i].nItemID == item) held += g_MyInfoState.m_aInven[page - 1][i].sCount;
    return held;
}

// A page is full when each of its slots has a positive item id. An invalid page or one without
// slots counts as not full, so it doesn't block a reward here.
bool PageFull(int page) {
    if (page < 1 || page > MyInfoState::kInvenPages) return false;
    const int slots = std::min(GetInvenSlotCount(page), MyInfoState::kInvenSlots);
    for (int i = 0; i < slots; ++i)
        if (g_MyInfoState.m_aInven[page - 1][i].nItemID <= 0) return false;
    return slots > 0;
}

// Request 863 with a mode and a value, or 864 with the check box's state.
void SendQuestBookValue(int mode, int32_t value) { SendFieldRequest(863, {{12, 1, mode}, {16, 4, value}}); }

int SelectedTreeQuest() {
    CGUIListBoxTree* tree = GameWindow(15335).GetListBoxTree(CGUIListBoxTree::kQuestListTree);
    const QuestTreeRow* row = tree ? tree->GetItem(tree->m_nSelected) : nullptr;
    // Zero covers a missing tree as well as no selected row, and the caller tests for more than
    // zero.
    return row ? row->nQuestId : 0;
}

void OnQuestBookButton(int controlId) {
    switch (controlId) {
    case 15349:
        // Mode 1 needs both a selected quest in the tree and a kept first value; if either is
        // missing the player gets the refusal.
        if (SelectedTreeQuest() > 0 && g_anQuestBookValue[0] > 0)
            SendQuestBookValue(1, g_anQuestBookValue[0]);
        else
            RefuseBox(1032270);
        return;
    case 15350:
        if (g_anQuestBookValue[1] <= 0) return;
        SendQuestBookValue(3, g_anQuestBookValue[1]);
        // The buttons change right after the request is sent, so the window doesn't show whether
        // the server agreed.
        QuestButtonsShow(GameWindow(15335), 15349, true);
        QuestButtonsShow(GameWindow(15335), 15350, false);
        return;
    case 15351:
        if (g_anQuestBookValue[1] <= 0) return;
        SendQuestBookValue(2, g_anQuestBookValue[1]);
        QuestButtonsShow(GameWindow(15335), 15349, true);
        QuestButtonsShow(GameWindow(15335), 15350, false);
        QuestButtonsShow(GameWindow(15335), 15351, false);
        return;
    case 15359: {
        const CGUICheckBox* box = GameWindow(15335).GetCheckBox(15359);
        // A checked box sends 2, and an unchecked or missing one sends 1.
        SendFieldRequest(864, {{12, 1, box && box->GetChecked() ? 2 : 1}});
        return;
    }
    default: return;
    }
}

}  // namespace

void OpenQuestBook(CGUIControl* control) {
    const int t = g_nTheme, s = g_nStage;
    // Both refusals come before the league windows are touched, so a refused click leaves them as
    // they were.
    if (CChaosServerWar::IsWarLobby(t, s) || CChaosServerWar::IsWarMap(t, s)) return RefuseBox(1065207);
    if (IsTraGrMap()) return RedNotice(1065264);
    // The league entry form and the match dialog would stand over the quest list.
    g_PvpLeague.m_bFormOpen = 0;
    g_PvpLeague.m_MatchDialog.SetVisible(false);
    ToggleQuestWindow(control);
}

void SendQuestAccept(int questId) { SendQuestRecord(122, questId); }
void SendQuestGiveUp(int questId) { SendQuestRecord(123, questId); }
void SendQuestComplete(int questId, int32_t value, int pvp) { SendQuestRecord(124, questId, value, pvp); }

void AcceptItemQuest() {
    const int q = g_MyInfoState.LoadQuestItemRewards();
    if (q == 0) return;
    const int32_t limit = TimeLimitOf(q);
    // Just one timed quest can run at a time. A quest without a limit is still accepted while
    // another one's timer runs.
    if (g_nTimedQuestActive >= 1 && limit >= 1) return RefuseBox(1032006);
    SendQuestAccept(q);
    g_MyInfoState.m_QuestData[q].info = 0;
    if (limit >= 1) {
        // The id is kept because completion compares with it to decide whether the running timer
        // belongs to the finished quest.
        g_nTimedQuestId = q;
        g_MyInfoState.StartTimedQuest(limit);
        GameWindow(16011).SetVisible(true);
    }
}

void GiveUpItemQuest(CGUIControl*& control) {
    const int q = g_MyInfoState.LoadQuestItemRewards();
    if (q == 0) return;
    if (TimeLimitOf(q) >= 1) {
        g_MyInfoState.ClearTimedQuest();
        GameWindow(16011).SetVisible(false);
    }
    SendQuestGiveUp(q);
    CloseControlDialog(control);
    // The item quest dialog is closed by name as well, since the pressed control may belong to a
    // different dialog, such as the question box.
    CloseDialog(GameWindow(16024));
}

void CompleteItemQuest() {
    // Completion works on the remembered quest id and reward choice and does not load them again,
    // so the player's pick stays in force.
    const int q = g_nQuestItemRewardQuestId;
    if (q <= 0) return;
    const int kinds = QuestScriptInt("getRewardItemKind", q);
    // With several rewards a negative choice means none was picked yet, and the player is asked to
    // pick before anything is sent.
    if (kinds > 1 && g_nQuestItemRewardChoice < 0) return NoticeLine(1074173, 255, 0, 0, 1600);

    // Only four goal items are kept: a quest with more can never be completed here.
    struct Goal {
        int32_t item;
        int need, page;
    } goals[kGoalItemsKept];
    int kept = 0;
    const int n = QuestScriptInt("getGoalItemKind", q);
    for (int i = 1; i <= n && kept < kGoalItemsKept; ++i) {
        const int item = QuestScriptInt("getGoalItem", q, i);
        if (item < 1) continue;
        // The bag page is looked up once per goal and kept with it, because the held amount is
        // counted on that page alone.
        goals[kept++] = {item, QuestScriptInt("getGoalItemCount", q, i), g_ItemManager.GetInvenTab(item, 1)};
    }

    // A choice of -1 gets this far only with at most one kind of reward, so the first reward entry
    // is taken for the space check.
    if (g_nQuestItemRewardChoice == -1) g_nQuestItemRewardChoice = 0;
    const int choice = g_nQuestItemRewardChoice;
    const int32_t rewardItem = choice >= 0 && choice < 4 ? g_QuestItemReward[choice].nId : -1;
    // The room for the reward is tested before the goal items, so a full page is reported first
    // even if items are missing too.
    if (rewardItem > 0 && PageFull(g_ItemManager.GetInvenTab(rewardItem, 1))) return RefuseBox(110021);

    int met = 0;
    // A goal counts as met when the page holds at least the needed amount. With needs of 5 and 3
    // and holdings of 5 and 2, one of two goals is met and the notice is shown.
    for (int i = 0; i < kept; ++i)
        if (goals[i].need > 0 && goals[i].need <= HeldInPage(goals[i].item, goals[i].page)) ++met;
    if (met != n) return NoticeLine(1074231, 255, 50, 50, 1600);

    // A single reward is sent as 0. With more kinds the chosen item's id goes out, and the -1 of
    // an invalid choice is raised to 0.
    SendQuestRecord(124, q, kinds == 1 ? 0 : std::max<int32_t>(rewardItem, 0));
    // The timer and its panel go only when this quest is the timed one; completing another quest
    // must not stop a running limit.
    if (g_nTimedQuestActive >= 1 && q == g_nTimedQuestId) {
        g_MyInfoState.ClearTimedQuest();
        HideTimerPanel();
    }
    CloseDialog(GameWindow(16024));
}

void OnQuestButtonEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 15336: OpenQuestBook(control); return;
    case 16036: AcceptItemQuest(); return;
    case 16037: AskBox(1032020, 16041); return;
    case 16038: CompleteItemQuest(); return;
    case 16042: GiveUpItemQuest(control); return;
    // Only the level tab adds these two, so they act on the level quest it shows.
    case 16050:
        SendQuestAccept(g_nLevelQuestId);
        QuestButtonsShow(GameWindow(16000), 16050, false);
        QuestButtonsShow(GameWindow(16000), 16051, true);
        return;
    case 16051:
        SendQuestGiveUp(g_nLevelQuestId);
        QuestButtonsShow(GameWindow(16000), 16051, false);
        QuestButtonsShow(GameWindow(16000), 16050, true);
        return;
    case 16054: ExpandTracker(); return;
    case 16055: CollapseTracker(); return;
    case 16063: AskRewardBox(); return;
    // Ids not listed here go to the quest book's handler, which ignores those it doesn't know
    // either.
    default: OnQuestBookButton(controlId); return;
    }
}
