/*
 * Answers buttons of the NPC dialog from the value each one keeps, an NPC for the two talk buttons
 * and a quest number for the accept button. The talk buttons clear the dialog and call a script
 * function with the NPC. Accepting goes through its refusals first, and only then sends the
 * request and changes the local quest state.
 */
#include "ui/handlers/quests/NpcQuestAnswers.h"

#include "game/AboveHeadPicture.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeaker.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "protocol/CMessengerServer.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/events/windows/WindowsKit.h"
#include "ui/handlers/quests/QuestWindowKit.h"

namespace {

// Null or a control that is not a button gives 0, which AcceptQuest ignores.
int NaKeptValue(CGUIControl* control) {
    const auto* button = dynamic_cast<const CGUIButton*>(control);
    return button ? button->m_nKeptValue : 0;
}

void NaTalkAgain(const char* function, CGUIControl* button) {
    const int npc = NaKeptValue(button);
    g_NpcDialog.SetSpeechText(u"");
    NpcSpeaker who;
    if (FindNpcSpeaker(npc, who) && who.say) who.say->clear();
    // The mouse may be over one of the temporary controls, so the pointer is dropped before they
    // are removed. The NPC was read from the button at the start for the same reason.
    g_pControlMouseOver = nullptr;
    g_NpcDialog.RemoveTempControls();
    g_NpcDialog.m_bFocus = false;
    CGUIDialog::ClearFocus();
    if (g_pLuaState) {
        LuaDispatcherBase call(g_pLuaState, function, 1, 0);
        call.PushInt(npc);
        call.Call();
    }
    g_NpcDialog.UpdateRects();
}

// The head picture each of these quests shows over the player once taken.
int NaHeadPictureOf(int q) {
    switch (q) {
    case 1101: return 2;
    case 1102: return 0;
    case 1103: return 1;
    case 1104: return 3;
    case 1106: return 13;
    case 1107: return 14;
    case 1112: return 4;
    // Picture 0 is a real one (quest 1102), so "none" has to be -1 and the caller tests for >= 0.
    default: return -1;
    }
}

bool NaMessengerLoggedIn() { return g_MessengerServer.IsConnected() && g_MessengerServer.CanSend(); }

}  // namespace

void AskJobChange(CGUIControl* button) { NaTalkAgain("saychjob", button); }
void AskLearnableSkills(CGUIControl* button) { NaTalkAgain("saycanleanskill", button); }

void AcceptQuest(CGUIControl* button) {
    const int q = NaKeptValue(button);
    if (q <= 0) return;
    const int32_t limit = questkit::QuestTimeLimit(q);
    // One timed quest at a time: its countdown runs, or the item quests marked it running.
    const bool timedQuestRuns = g_MyInfoState.m_nPendingQuestTicks > 0 || g_nTimedQuestActive > 0;
    // Only a second timed quest is refused; a quest without a limit can be taken while a countdown
    // runs.
    if (timedQuestRuns && limit > 0) return RefuseBox(1032006);
    // Either a logged-in messenger or a faction other than -1 is enough to let quests 60 and 64
    // through.
    if ((q == 60 || q == 64) && !NaMessengerLoggedIn() && g_MyInfoState.m_cFaction == -1) {
        g_NpcDialog.RemoveTempControls();
        g_NpcDialog.m_bFocus = false;
        CGUIDialog::ClearFocus();
        g_NpcDialog.SetVisible(false);
        return RefuseBox(1052003);
    }
    SendQuestAccept(q);
    if (const int picture = NaHeadPictureOf(q); picture >= 0) g_AboveHeadPicture.Replace(picture);
    if (q == 861) {
        g_MyInfoState.m_bQuest861Active = 1;
        g_MyInfoState.m_nQuest861Count = 0;
    }
    QUESTDATA& entry = g_MyInfoState.m_QuestData[q];
    entry.info = 0;
    if (limit > 0) {
        // OnQuestComplete compares this id with the finished quest to decide whether the countdown
        // is to be cleared.
        g_MyInfoState.m_nPendingQuestID = q;
        g_nTimedQuestId = q;
        g_MyInfoState.StartTimedQuest(limit);
        GameWindow(questkit::kTimerWindow).SetVisible(true);
    }
}
