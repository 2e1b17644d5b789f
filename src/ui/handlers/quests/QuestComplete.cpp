/*
 * Checks whether the reward quest can be handed in, sends the completion and clears what the quest
 * left behind locally. Goals and rewards come from script functions, and the items owned are
 * counted on the inventory page each goal item belongs to. Every refusal returns before the
 * completion request, so the timer and the quest 861 values are touched only after it has been
 * sent.
 */
#include "ui/handlers/quests/QuestComplete.h"

#include <algorithm>

#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/events/windows/WindowsKit.h"
#include "ui/handlers/quests/QuestWindowKit.h"

namespace {

constexpr int kQcGoalsKept = 10;

struct QcCompletionGoal {
    int32_t item = 0;
    int need = 0;
    int tab = 0;
    int owned = 0;
};

// Pages count from 1 while m_aInven counts from 0, hence the tab - 1 in the loops below.
bool QcUsablePage(int tab) { return tab >= 1 && tab <= MyInfoState::kInvenPages; }

// The clamp keeps the loops inside the slot array whatever slot count is reported.
int QcPageSlots(int tab) { return std::clamp(GetInvenSlotCount(tab), 0, MyInfoState::kInvenSlots); }

int QcOwnedOnPage(int32_t item, int tab) {
    if (!QcUsablePage(tab)) return 0;
    int owned = 0;
    for (int s = 0; s < QcPageSlots(tab); ++s) {
        const _ITEM_INFO& slot = g_MyInfoState.m_aInven[tab - 1][s];
        // Stacks add up: 30 in one slot and 25 in another give 55, enough for a need of 50.
        if (slot.nItemID == item) owned += slot.sCount;
    }
    return owned;
}

// A page is full when none of its slots has item id 0. A tab outside the valid pages counts as not
// full and so refuses nothing, while a valid page with no slots counts as full.
bool QcPageFull(int tab) {
    if (!QcUsablePage(tab)) return false;
    for (int s = 0; s < QcPageSlots(tab); ++s)
        if (g_MyInfoState.m_aInven[tab - 1][s].nItemID == 0) return false;
    return true;
}

int QcNpcOfQuest() {
    int npc = 0;
    LuaDispatcher call(g_pLuaState, "getNPCid", 1);
    call.PopInt(npc);
    return npc;
}

void QcCloseWindow(CGUIDialog& d) {
    d.m_bFocus = false;
    CGUIDialog::ClearFocus();
    d.SetVisible(false);
    d.RemoveTempControls();
}

}  // namespace

void OnQuestComplete() {
    const int q = g_nRewardQuestId;
    const int32_t chosen = g_anRewardSelection[0];
    const int kinds = QuestScriptInt("getRewardItemKind", q);
    const int pvp = QuestScriptInt("getRewardPvpPoint", q);
    const int npc = QcNpcOfQuest();
    // A choice is demanded only when there are at least two kinds of reward; with one kind or none
    // the request sends 0, apart from the festival case below.
    if (kinds > 1 && chosen < 0) return NoticeLine(1074173, 255, 0, 0, 1600);

    QcCompletionGoal goals[kQcGoalsKept];
    const int n = QuestScriptInt("getGoalItemKind", q);
    for (int i = 1; i <= n; ++i) {
        const int item = QuestScriptInt("getGoalItem", q, i);
        const int need = QuestScriptInt("getGoalItemCount", q, i);
        if (item > 0 && i <= kQcGoalsKept) goals[i - 1] = {item, need, g_ItemManager.GetInvenTab(item, -1), 0};
    }
    for (QcCompletionGoal& g : goals)
        if (g.item > 0) g.owned = QcOwnedOnPage(g.item, g.tab);

    // A selection outside 0-3 counts as nothing picked, which keeps the index into g_QuestReward
    // in range.
    const bool picked = chosen >= 0 && chosen <= 3;
    const int32_t pickedItem = picked ? g_QuestReward[chosen].nId : 0;
    if (picked && QcPageFull(g_ItemManager.GetInvenTab(pickedItem, -1))) return RefuseBox(110021);

    // Needs of 5 and 3 with 5 and 2 owned give met = 1 against n = 2, and the quest is refused.
    // Testing need > 0 keeps the unused entries of the array out of the count.
    const int met = static_cast<int>(
        std::count_if(std::begin(goals), std::end(goals), [](const QcCompletionGoal& g) { return g.need > 0 && g.need <= g.owned; }));
    if (met != n) return NoticeLine(1074231, 255, 50, 50, 1600);

    if (g_PktQuestMeetNpc.Get<int32_t>(12) != 0) g_FieldServer.SendReq125(g_PktQuestMeetNpc.Data());

    // A picked entry with id -1 names no single item, so there must be room on the page of each
    // reward item the script lists.
    if (picked && pickedItem == -1) {
        const int more = QuestScriptInt("getRewardItemKind", q);
        for (int i = 1; i <= more; ++i)
            if (QcPageFull(g_ItemManager.GetInvenTab(QuestScriptInt("getRewardItem", q, i), -1))) return RefuseBox(110021);
    }

    int32_t value = pickedItem;
    const bool festival = q == 1487 || q == 1488;
    // The order of the branches decides: quest 1487 at NPC 4314020 sends 1 even when there is a
    // single reward kind. With several kinds and a pick, the id of the picked item goes out.
    if (festival && npc == 4314020) value = 1;
    else if (festival && npc == 4314021) value = 0;
    else if (kinds == 1) value = 0;
    // Nothing to choose and nothing chosen: the request still needs a value.
    else if (!picked) value = 0;
    SendQuestComplete(q, value, pvp);

    if (q == 861) {
        g_MyInfoState.m_bQuest861Active = 0;
        g_MyInfoState.m_nQuest861Count = 0;
    }
    // Only the finished quest's own countdown is cleared; the ids are compared by their low 16
    // bits.
    if (g_MyInfoState.m_nPendingQuestTicks > 0 &&
        static_cast<uint16_t>(g_MyInfoState.m_nPendingQuestID) == static_cast<uint16_t>(q)) {
        g_MyInfoState.ClearTimedQuest();
        QcCloseWindow(GameWindow(questkit::kTimerWindow));
    }
    QcCloseWindow(g_NpcDialog);
    if (CGUIControl* b = g_NpcDialog.FindControl(CNpcDialog::kRewardButton)) b->SetVisible(false);
}
