/*
 * Takes the player out of the stage by four ways: to character selection, out of the game, off a
 * special server, or over to another server. CharacterSelectChecks and QuitChecks come before a
 * leave and return false once they have put up a box instead; the sequences repeat none of those
 * checks. Character selection and the special-server leave share one teardown and one finish,
 * while quitting and the server move each run their own order. All four cancel an open trade
 * first, then apply the leave result locally through ApplyLeaveFieldAck, and raise g_bLeaving only
 * after that.
 */
#include "features/CQuestRuntimePanel.h"
#include "ui/events/LeavingSequences.h"

#include <cstring>

#include "core/CLog.h"
#include "core/CaptureLib.h"
#include "core/MapNumbers.h"
#include "core/WorldLeaving.h"
#include "features/CGtEvent.h"
#include "features/fatewar/CFateWar.h"
#include "features/CTeamMatch.h"
#include "features/CCoupleUI.h"
#include "features/TradePreviewPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/CGUIListBox.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/CharacterView.h"
#include "protocol/NoticeResults.h"
#include "protocol/TradeMessages.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "ui/CGUIListControl.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/GuiUtilities.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/SpecialServer.h"

int32_t g_nTimedQuestActive = 0;
// An id of 0 counts as a real quest; only a negative one means there is none to report.
int32_t g_nTimedQuestId = -1;
int32_t g_nMemberGrade = 0;
uint8_t g_bToCharSelect = 0;
uint8_t g_bReturnToCharSelect = 0;

namespace {

constexpr int kQuestTimerDialog = 16011;
constexpr int kTradeDialog = 25000;
constexpr int kMessengerDialog = 71300;

// The requests of these sequences carry the connection's sequence word.
void SendWithSequence(uint16_t id, uint16_t questId, bool withQuest) {
    uint8_t record[16] = {};
    const uint32_t size = RecordSize(id);
    // A record must hold the 12 bytes in front of its fields and fit the 16-byte buffer; otherwise
    // nothing is sent and the caller is not told.
    if (size < 12 || size > sizeof record || !InitRecord(id, record, size)) return;
    WriteGameHeader(record, kGameMagic, id, static_cast<uint16_t>(size), g_PacketSeq);
    // The quest id fills bytes 12 and 13, so a record shorter than 14 bytes goes out without it.
    if (withQuest && size >= 14) std::memcpy(record + 12, &questId, sizeof questId);
    g_FieldServer.Send(record, static_cast<int>(size));
}

void StopCapture() {
    // The call is a toggle, so it is made only while a capture object exists; without that test,
    // leaving could start a recording instead of ending one.
    if (g_pCaptureLib && g_pCaptureLib->m_hModule && g_pCaptureLib->m_pCapture) ToggleMovieCapture();
}


// The clicked confirmation's box closed and the control forgotten.
void CloseConfirmBox(CGUIControl*& control, int confirmId) {
    // A control with another id is left alone, so a sequence started from a different button keeps
    // its caller's pointer.
    if (!control || control->m_nID != confirmId) return;
    CGUIDialog* d = control->m_pDialog;
    // The reference is the caller's own pointer. It is cleared before RemoveTempControls, so
    // nothing later in the sequence can reach a control that went with the box.
    control = nullptr;
    if (!d) return;
    CGUIDialog::ClearFocus();
    d->SetVisible(false);
    d->RemoveTempControls();
}

void HideMessageBox() {
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
}

// Steps 1-9 of the character-selection sequence; the special-server leave changes a few.
void LeaveTheStageState(CGUIControl* control, bool specialServer) {
    if (CGUIDialog* board = FindGameDialog(50400)) {
        board->SetVisible(false);
        for (int id : {50402, 50403})
            if (CGUIControl* c = board->FindControl(id)) c->SetVisible(false);
    }
    CancelTrade();
    // Must be up before FinishCharacterSelect applies the leave result, which reads the direction
    // of the leave from it.
    g_bToCharSelect = 1;
    if (CGUIDialog* bar = FindGameDialog(32100)) bar->RemoveAllControls();
    // Here the pointer is a copy: the dialog is hidden but the caller's control stays set, so
    // CloseConfirmBox can still match its id afterwards.
    if (control) {
        CGUIDialog::ClearFocus();
        control->m_bMouseOver = false;
        if (control->m_pDialog) control->m_pDialog->SetVisible(false);
    }
    ClearBuffSlotRows();
    EmptyDialogLists(kMessengerDialog, {71312, 71338, 71349, 71355});
    HideDialogIfShown(kMessengerDialog);
    if (specialServer) {
        EmptyChatNoticeList();
        SaveOptionData();
    }
    // The first radio button is clicked by event rather than set directly, so the handler behind
    // it runs too.
    if (CGUIDialog* inv = FindGameDialog(11000))
        if (CGUIRadioButton* first = inv->GetRadioButton(11001)) inv->SendEvent(EVENT_BUTTON_CLICKED, true, first);
    if (!specialServer)
        if (CGUIDialog* quest = FindGameDialog(15335))
            if (CGUICheckBox* box = quest->GetCheckBox(15359)) box->SetChecked(true);
    HideDialogIfShown(15000);
    g_MessengerServer.ResetData();
}

// Steps 11-18 of the character-selection sequence (the log line aside).
void FinishCharacterSelect(CGUIControl*& control) {
    ApplyLeaveFieldAck();
    // Acts only when the war confirmation's button 37603 started the leave. For any other control
    // the dialog was merely hidden, and its temporary controls stay.
    CloseConfirmBox(control, 37603);
    g_RaidDisplayB.Reset();
    g_nTheme = 0;
    if (g_CharSelServer.IsConnected()) g_CharSelServer.Disconnect();
    g_CoupleUI.Reset();
    g_GtEvent.Reset();
    if (g_pQuestRuntimePanel) {
        g_pQuestRuntimePanel->Stop();
        g_pQuestRuntimePanel->SetState(1);
    }
    g_bLeaving = true;
    g_bReturnToCharSelect = 1;
}

}  // namespace

// The leave result the server would send, applied at once by the handler of message 201.
void ApplyLeaveFieldAck() {
    PKT_201 record;
    record.Init();
    record.Set<int32_t>(12, 1);
    OnReturnToCharacterSelect(record);
}

// The last shown slots of the two slot rows are given up.
void ClearBuffSlotRows() {
    struct Row {
        int dialog, first, last;
    };
    // Both ends are included: 18611 to 18620 is ten slots, 18622 to 18648 is twenty-seven.
    for (const Row& r : {Row{18609, 18611, 18620}, Row{18621, 18622, 18648}}) {
        CGUIDialog* d = FindGameDialog(r.dialog);
        if (!d) continue;
        for (int id = r.first; id <= r.last; ++id) {
            CGUISlot* slot = d->GetSlot(id);
            // A negative shown id marks an empty slot, which keeps its control; an id of 0 is
            // still treated as shown. Walking by id rather than over the dialog's own list lets
            // RemoveControl be called inside the loop.
            if (!slot || slot->m_nShownId < 0) continue;
            slot->m_nShownId = 0;
            d->RemoveControl(id);
        }
    }
}

void EmptyDialogLists(int dialogId, std::initializer_list<int> lists) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d) return;
    for (int id : lists)
        if (auto* l = static_cast<CGUIListControl*>(d->GetControl(id, GUI_CONTROL_LISTCONTROL))) l->RemoveAllItems();
}

void EmptyChatNoticeList() {
    if (CGUIDialog* d = FindGameDialog(20000))
        if (auto* box = static_cast<CGUIListBox*>(d->GetControl(20002, GUI_CONTROL_LISTBOX))) box->RemoveAllItems();
}

bool CharacterSelectChecks() {
    // Everything down to the first question takes effect even when the leave is then refused: the
    // fate war state, the capture and the running selection are not restored on a false return.
    if (g_FateWar.GetState() != 0) g_FateWar.SetState(0);
    g_FateWar.m_bArmed = 0;
    g_FateWar.m_nBanner = -1;
    StopCapture();
    // The running selection of dialog 49082 is given up, shown or not.
    CGUIDialog* list = FindGameDialog(49082);
    if ((list && list->IsVisible()) || g_nSelectionState > 0) {
        if (list) {
            CGUIDialog::ClearFocus();
            list->SetVisible(false);
        }
        g_nSelectionState = 0;
        g_nSelectionValue = -1;
    }
    if (g_nTimedQuestActive >= 1) {
        // This asks instead of refusing: a yes continues in AbandonTimedQuestAndLeave, which does
        // not come back through these checks.
        AskBox(1032016, 16020);
        return false;
    }
    if (IsPairSet()) {
        RefuseBox(1030034);
        return false;
    }
    if (IsDungeonTheme(g_nTheme)) {
        RefuseBox(1064024);
        return false;
    }
    // From here on nothing can refuse any more, so the kite, the match and the selection block are
    // given up only for a leave that goes ahead.
    if (g_pMyPlayer && g_pMyPlayer->m_Kite.m_bActive) g_pMyPlayer->m_Kite.Release();
    if (CTeamMatch::IsMatchMap(1)) {
        g_TeamMatch.Reset();
        g_nTheme = g_nStage = 0;
    }
    g_MyStage.ResetSelectionBlock();
    return true;
}

bool QuitChecks(CGUIControl*& control) {
    if (g_FateWar.GetState() != 0) g_FateWar.SetState(0);
    g_FateWar.m_bArmed = 0;
    g_FateWar.m_nBanner = -1;
    StopCapture();
    // The box that was clicked closes before any new one is asked for; the other way round, the
    // close could take away the question just shown.
    CloseControlDialog(control);
    if (g_nTimedQuestActive >= 1) {
        AskBox(1032016, 16022);
        return false;
    }
    if (IsPairSet()) {
        RefuseBox(1030037);
        return false;
    }
    if (IsDungeonTheme(g_nTheme)) {
        RefuseBox(1064024);
        return false;
    }
    return true;
}

void AbandonTimedQuest() {
    if (g_nTimedQuestActive < 1) return;
    if (g_nTimedQuestId >= 0) {
        // The id must be sent before it is reset to -1 below.
        SendWithSequence(kQuestAbandonRequest, static_cast<uint16_t>(g_nTimedQuestId), true);
        g_nTimedQuestActive = 0;
        g_nTimedQuestId = -1;
        HideDialogIfShown(kQuestTimerDialog);
    }
    HideMessageBox();
}

bool WarNeedsLeaveConfirmation() {
    const int war = g_MyInfoState.m_nGuildWarState;
    // For example, grade 9 in war state 2 must confirm, while grade 8 in state 2 or grade 10 in
    // state 0 leaves at once.
    return (g_nMemberGrade == 9 || g_nMemberGrade == 10) && (war == 1 || war == 2);
}

bool AskAgainDuringWar(bool toCharSelect) {
    if (WarNeedsLeaveConfirmation()) {
        // The accept buttons of these two kinds, 37603 and 37601, start their sequences directly,
        // so the question is not asked a second time.
        AskBox(1061010, toCharSelect ? 37602 : 37600);
        return true;
    }
    return false;
}

void AbandonTimedQuestAndLeave(CGUIControl*& control, bool toCharSelect) {
    // The quest is given up before the war question, so a player who then declines to leave has
    // already lost it.
    AbandonTimedQuest();
    if (AskAgainDuringWar(toCharSelect)) return;
    if (toCharSelect)
        GoToCharacterSelectSequence(control);
    else
        QuitGameSequence(control);
}

void CancelTrade() {
    // With no trade open this does nothing, so each sequence can call it unconditionally.
    if (g_MyInfoState.m_abyModeFlag[0] == 0) return;
    SendWithSequence(kTradeCancelRequest, 0, false);
    // Both item lists and the chosen entry go with the trade, and its preview of the partner.
    g_MyInfoState.ClearItemLists();
    HideDialogIfShown(kTradeDialog);
    // The preview lets go of its player before the pointer to that player is dropped.
    TradePreviewPanel::SetPreview(nullptr);
    g_pTradePreviewPlayer = nullptr;
}

void GoToCharacterSelectSequence(CGUIControl*& control) {
    LeaveTheStageState(control, false);
    // The main thread waits as the client always has before it leaves.
    plat::clock::Sleep(1000);
    FinishCharacterSelect(control);
    g_Log.Write("Go to Character Select");
    // Taken after the one-second wait, so that the pause does not count towards the time since the
    // last ping.
    g_MyCharSelect.SetLastPingTime(plat::clock::Ms());
}

void QuitGameSequence(CGUIControl*& control) {
    // Unlike the other sequences, this one leaves g_bToCharSelect alone, so the leave result is
    // not pointed at character selection.
    CancelTrade();
    ApplyLeaveFieldAck();
    SaveOptionData();
    g_CoupleUI.Reset();
    g_RaidDisplayB.Reset();
    CloseConfirmBox(control, 37601);
    g_bLeaving = true;
    g_Log.Write("End at MENU");
    g_Log.Write("[END]");
}

void LeaveSpecialServerSequence(CGUIControl*& control) {
    // No wait separates the two halves here, and the options have been saved before the leave
    // result is applied.
    LeaveTheStageState(control, true);
    FinishCharacterSelect(control);
}

void ServerMoveSequence() {
    g_byTargetServer = kServerMoveTarget;
    // g_nStage is cleared only on a match map, and before the leave result runs; g_nTheme is
    // cleared for every map further down.
    if (CTeamMatch::IsMatchMap(1)) g_nTheme = g_nStage = 0;
    CancelTrade();
    g_bToCharSelect = 1;
    for (int id : {32100, 32000})
        if (CGUIDialog* d = FindGameDialog(id)) d->RemoveAllControls();
    ClearBuffSlotRows();
    EmptyDialogLists(kMessengerDialog, {71312, 71338, 71349, 71355});
    HideDialogIfShown(kMessengerDialog);
    EmptyChatNoticeList();
    HideDialogIfShown(15000);
    g_MessengerServer.ResetData();
    // This flag and g_bToCharSelect are both set before the leave result is applied, so its
    // handler already finds them.
    g_bKeepCharSelectMusic = 1;
    ApplyLeaveFieldAck();
    SaveOptionData();
    // The stage's 400-step display flag: raised for the way out, counted down by the stage.
    g_nDisplayFlag400Steps = kDisplayFlag400Steps;
    g_bDisplayFlag400 = 1;
    g_RaidDisplayB.Reset();
    g_nTheme = 0;
    g_bLeaving = true;
}
