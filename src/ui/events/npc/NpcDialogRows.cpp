// The dispatcher's entries into the NPC dialog's handlers: the script buttons and flows, the
// service answers, the quest buttons that no other handler owns, the warp offers and answers,
// and the exchange window.
#include <string>

#include "gui/CGUIControl.h"
#include "gui/MessageBox.h"
#include "protocol/FieldSenders.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/events/npc/NpcServiceButtons.h"
#include "ui/events/npc/QuestConversation.h"
#include "ui/events/npc/ServicePanel.h"
#include "ui/handlers/npc/NpcHandlerButtons.h"



bool ActivityCountersClear(std::initializer_list<int> counters) {
    for (int n : counters)
        if (n >= 1 && n <= 6 && g_MyInfoState.m_anActivityCounter[n - 1] != 0) return false;
    return true;
}

void SendWarpRecord(int theme, int stage, int x, int y) {
    // The pending target stays as it was: these warps leave it to the server.
    const int saved[4] = {g_WarpTheme, g_WarpStage, g_WarpX, g_WarpY};
    SendWarpTo(theme, stage, x, y, 0, 1);
    g_WarpTheme = saved[0], g_WarpStage = saved[1], g_WarpX = saved[2], g_WarpY = saved[3];
}

void ShowMessageBoxText(const std::u16string& text, int kind) {
    ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void OnNpcDialogEvent(int, int id, CGUIControl*& control) {
    if (id == 49399) {
        ReturnToNpcTalk(control);
        return;
    }
    if (IsServiceAnswer(id)) {
        CheckServiceAnswer(id, control);
        return;
    }
    if (OnNpcHandlerButton(id, control) || OnNpcScriptButton(id, control) || OnNpcButtonFlow(id, control) || OnNpcMessageAnswer(id, control) ||
        OnNpcServiceButton(id, control))
        return;
    OnNpcQuestButton(id, control);
}

void OnNpcAnswerEvent(int, int id, CGUIControl*& control) {
    if (IsServiceAnswer(id)) {
        CheckServiceAnswer(id, control);
        return;
    }
    if (OnWarpOfferAnswer(id, control) || OnNpcMessageAnswer(id, control)) return;
    // A box whose answer has no handler still closes: the player is never left with it.
    if (control && control->m_pDialog == &g_MessageBoxDialog) CloseControlDialog(control);
}

void OnExchangeWindowEvent(int, int id, CGUIControl*& control) { OnExchangeCountEvent(id, control); }

void OnServiceAnswerEvent(int, int id, CGUIControl*& control) { CheckServiceAnswer(id, control); }
