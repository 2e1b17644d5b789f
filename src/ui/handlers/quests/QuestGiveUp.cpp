/*
 * Gives up the quest of the selected row, for the quest window and the journal alike. A quest
 * number above 0 goes through the refusals, then the request is sent and the quest's local traces
 * are cleared. The steps that tidy the window at the end also run for a row that holds no quest.
 */
#include "ui/handlers/quests/QuestGiveUp.h"

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/npc/QuestConversation.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/events/windows/WindowsKit.h"
#include "ui/handlers/quests/QuestWindowKit.h"

namespace {

bool GuInRange(int q, int lo, int hi) { return q >= lo && q <= hi; }

void GuHideNpcDialog() {
    g_NpcDialog.SetVisible(false);
}

}  // namespace

void GiveUpQuest(CGUIDialog& window, CGUIListBoxTree* tree, bool questWindow) {
    QuestTreeRow* row = tree ? tree->GetItem(tree->m_nSelected) : nullptr;
    // Without a tree or a selected row nothing is sent or redrawn.
    if (!row) return;
    const int q = row->nQuestId;
    if (q > 0) {
        // 1832-1836 are the item quests of that range that may be given up.
        if (GuInRange(q, 1801, 1900) && !GuInRange(q, 1832, 1836)) return AskBox(1032020, 16041);
        if (GuInRange(q, 1507, 1516) || q == 1528 || q == 1529 || GuInRange(q, 2258, 2267)) return RefuseBox(1032022);
        // These quests drop the NPC the player talks to.
        if (GuInRange(q, 1112, 1114) || q == 1340 || q == 1344) g_nTalkNpcId = 0;
        SendQuestGiveUp(q);
        if (q == 861) {
            g_MyInfoState.m_bQuest861Active = 0;
            g_MyInfoState.m_nQuest861Count = 0;
        }
        // AcceptQuest lets only one timed quest run, so the countdown is taken to be this quest's
        // without comparing ids.
        if (questkit::QuestTimeLimit(q) > 0) {
            g_MyInfoState.ClearTimedQuest();
            GameWindow(questkit::kTimerWindow).SetVisible(false);
        }
        GuHideNpcDialog();
    }
    // Dropped before the temporary controls go, since it may point at one of them.
    g_pControlMouseOver = nullptr;
    if (questWindow) {
        window.RemoveTempControls();
        window.m_bFocus = false;
        // The give-up button is itself a temporary control, so it has to be added again after the
        // removal.
        questkit::AddBottomButton(window, 16001, 228);
    }
    if (g_NpcDialog.m_bVisible) {
        row->nQuestId = 0;
        GuHideNpcDialog();
    }
    window.UpdateRects();
}

void GiveUpQuestInWindow() { GiveUpQuest(questkit::QuestWindow(), questkit::QuestWindowTree(), true); }
