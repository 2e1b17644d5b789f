// Leaving the world for character select: refused while a trade, a mini-game, a dungeon or an
// event holds the player; otherwise the in-game state and interface are cleared, the leave
// request goes out and the scene change waits for the server's answer.
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/WorldLeaving.h"
#include "features/CDailyMission.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CQuestRuntimePanel.h"
#include "features/fatewar/CFateWar.h"
#include "features/CTeamMatch.h"
#include "features/CCoupleUI.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SharedHandlerOps.h"

namespace {

// Both parts return void, so the checks in GoToCharacterSelect can write "return Refuse(...)" to
// show the box and stop. A text id without an entry gives an empty box, not a null string.
void Refuse(int textId, int kind) {
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void ShowCharacterSelect(int id, bool show) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(show);
}

// A field request of a size-only row: its header, then the body bytes given.
void SendHeaderRecord(uint16_t id, const void* body, size_t bodyBytes) {
    // The buffer is zeroed and holds a 12-byte header plus at most 4 body bytes. A row size
    // outside 12..16, or a body longer than the row leaves room for, drops the request silently,
    // so a longer record needs a larger buffer here.
    uint8_t record[16] = {};
    const uint32_t size = RecordSize(id);
    if (size < 12 || size > sizeof record || bodyBytes > size - 12) return;
    if (!InitRecord(id, record, size)) return;
    if (bodyBytes) std::memcpy(record + 12, body, bodyBytes);
    g_FieldServer.Send(record, static_cast<int>(size));
}

}  // namespace

// Works in two stages: checks that may return with the player still in the world, then a teardown
// that runs to the end. The Fate War state and dialog 49082 are cleared ahead of the checks, so
// that happens even when the leave is refused.
void MyStage::GoToCharacterSelect() {
    if (g_FateWar.GetState() != 0) g_FateWar.SetState(0);
    g_FateWar.m_bArmed = 0;
    g_FateWar.m_nBanner = -1;
    if (CGUIDialog* list = FindGameDialog(49082); list && list->IsVisible()) {
        CGUIDialog::ClearFocus();
        list->SetVisible(false);
    }

    // A running timed quest would be abandoned; a paired mini-game holds both players.
    if (g_nTimedQuestActive > 0) return Refuse(1032016, 16020);
    if (IsPairSet()) return Refuse(1030034, 31102);
    if (IsDungeonTheme(g_nTheme)) return Refuse(1064024, 31102);

    // Must stay below the dungeon check, which reads g_nTheme before it is zeroed here.
    if (CTeamMatch::IsMatchMap(1)) g_nTheme = g_nStage = 0;
    // With a web window open, this call only closes it; nothing below runs.
    if (m_hWebWindow) return CloseChildWeb();
    if (WarNeedsLeaveConfirmation()) return Refuse(1061010, 37602);

    if (CGUIDialog* board = FindGameDialog(50400)) {
        board->SetVisible(false);
        for (int id : {50402, 50403})
            if (CGUIControl* c = board->FindControl(id)) c->SetVisible(false);
    }
    // This state does not refuse the leave: request 150 goes out without a body, and the item
    // lists, partner and dialog 25000 are cleared at once without waiting for an answer.
    if (g_MyInfoState.m_abyModeFlag[0] > 0) {
        SendHeaderRecord(150, nullptr, 0);
        g_MyInfoState.ClearItemLists();
        g_nTradePartner = -1;
        if (CGUIDialog* trade = FindGameDialog(25000)) {
            CGUIDialog::ClearFocus();
            trade->SetVisible(false);
        }
    }

    // Set only after the last early return, so a refused call does not leave the flag on.
    g_bLeaving = true;
    if (CGUIDialog* bar = FindGameDialog(32100)) bar->RemoveAllControls();
    if (CGUIDialog* d = FindGameDialog(20000))
        if (auto* box = static_cast<CGUIListBox*>(d->GetControl(20002, 9))) box->RemoveAllItems();
    // Sends a click event for radio button 11001 through its dialog, so the dialog's own event
    // handling takes part in the change.
    if (CGUIDialog* d = FindGameDialog(11000))
        if (CGUIRadioButton* radio = d->GetRadioButton(11001)) d->SendEvent(EVENT_BUTTON_CLICKED, true, radio);
    if (CGUIDialog* d = FindGameDialog(15000); d && d->IsVisible()) d->SetVisible(false);
    ShowCharacterSelect(71300, false);

    g_MessengerServer.ResetData();
    // The four bytes fill the record exactly: 12 of header plus 4 of body make 16, the most
    // SendHeaderRecord accepts.
    const int32_t leave = 1;
    SendHeaderRecord(201, &leave, sizeof leave);

    g_RaidDisplayB.Reset();
    g_nTheme = 0;
    if (g_CharSelServer.IsConnected()) g_CharSelServer.Disconnect();
    g_CoupleUI.Reset();
    g_GtEvent.Reset();
    g_PvpLeague.Reset();
    g_DailyMission.Clear();
    if (g_pQuestRuntimePanel) {
        g_pQuestRuntimePanel->Stop();
        g_pQuestRuntimePanel->SetState(1);
    }
    g_Log.Write("Go to Character Select");
    // Comes after request 201 was handed to the same g_FieldServer. That connection is not closed
    // here; only the character select one is.
    g_FieldServer.SetInGame(false);
}
