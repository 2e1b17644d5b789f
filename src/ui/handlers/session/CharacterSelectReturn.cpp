/*
 * Takes the player from the field back to the selection scenes, provided the leave checks allow
 * it. It dismantles the game interface, resets the field features, switches the scene and, with
 * auto re-login on, opens a new channel connection and logs in. Scene and phase are shared
 * globals: the phase starts as kPhaseChange, and LogInAgain replaces it with kPhaseRun when the
 * login went out or kPhaseWaitReply when it did not.
 */
#include "ui/handlers/session/CharacterSelectReturn.h"

#include "core/CLog.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "features/CCoupleUI.h"
#include "features/CGtEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "core/ItemRef.h"
#include "features/CPvpLeague.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CWhisperOfMonster.h"
#include "features/duel/CDuelMatch.h"
#include "media/CParticleManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CPacket.h"
#include "platform/Clock.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/CMessengerServer.h"
#include "protocol/LoginState.h"
#include "protocol/NetNotice.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStageLeave.h"
#include "tables/StringTbl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/session/ChannelSecretSend.h"

namespace {

constexpr uint32_t kReloginWaitMs = 500;

void ShowControlOf(int dialogId, int controlId, bool shown) {
    if (CGUIDialog* d = FindGameDialog(dialogId))
        if (CGUIControl* c = d->FindControl(controlId)) c->SetVisible(shown);
}

void TearDownGameInterface() {
    HideDialogIfShown(50400);
    ShowControlOf(50400, 50402, false);
    ShowControlOf(50400, 50403, false);
    CancelTrade();
    if (CGUIDialog* bar = FindGameDialog(32100)) bar->RemoveAllControls();
    ClearBuffSlotRows();
    EmptyDialogLists(71300, {71312, 71338, 71349, 71355});
    if (CGUIDialog* messenger = FindGameDialog(71300))
        if (CGUIStatic* s = messenger->GetStatic(71467)) s->SetText(u"");
    HideDialogIfShown(71300);
    EmptyChatNoticeList();
    if (CGUIDialog* inv = FindGameDialog(11000))
        if (CGUIRadioButton* first = inv->GetRadioButton(11001)) inv->SendEvent(EVENT_BUTTON_CLICKED, true, first);
    HideDialogIfShown(15000);
    g_MessengerServer.ResetData();
    g_nTheme = 0;
    if (g_CharSelServer.IsConnected()) g_CharSelServer.Disconnect();
    g_CoupleUI.Reset();
    if (g_pQuestRuntimePanel) {
        g_pQuestRuntimePanel->Stop();
        g_pQuestRuntimePanel->SetState(1);
    }
    g_Log.Write("Go to Character Select");
    if (PartyTable::InParty()) {
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
    }
    // Character select is laid out for the base width.
    if (GetScreenWidth() != GetBaseScreenWidth()) {
        // The callback takes no argument, so the resolution has to be stored before it runs.
        g_nResolution = 0;
        if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
    }
    EmptyChatNoticeList();
    g_MyInfoState.ResetForStage();
}

// The launcher's login sent again on a fresh channel connection, marked as a re-login.
void LogInAgain() {
    if (!g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str())) {
        // A failure at the socket step has its own message; a failure at another step shares
        // 1150066 with a login that could not be sent.
        const int text = g_ChannelServer.GetLastStep() == MyTcp::kStepSocket ? 1150010 : 1150066;
        AskBox(text, 31103);
        g_nScenePhase = kPhaseWaitReply;
        return;
    }
    plat::clock::Sleep(kReloginWaitMs);
    CPacketLogin login;
    const bool filled = FillChannelLoginRequest(login);
    // Set after the fill, so the fill cannot overwrite the mark.
    login.m_byRelogin = 1;
    const int sent = filled ? SendChannelSecret(login) : -1;
    // Runs whether or not the fill and the send succeeded. SendChannelSecret overwrites only the
    // serialized body and the frame, not the request's own fields.
    WipeChannelLoginRequest(login);
    if (sent < 0) {
        // A request that could not be written is a failed login, not a silent wait.
        AskBox(1150066, 31103);
        g_nScenePhase = kPhaseWaitReply;
        return;
    }
    // Reached only when the send succeeded; the failure paths above leave the pending flag as it
    // was.
    g_bLoginPending = 1;
    g_nScenePhase = kPhaseRun;
}

// What the next field entry must find in its first state.
void ResetFieldFeatures() {
    g_HeldItem.Reset();
    g_SeanceAlbum.Reset();
    g_VLMSoulPanel.Reset();
    g_DuelMatch.Reset();
    g_InfinityDungeon.ResetAll();
    g_PvpLeague.Reset();
    // Each list is looked up in the dialog numbered one below it, such as list 28014 in dialog
    // 28013.
    for (int id : {28014, 28016, 28018}) EmptyDialogLists(id - 1, {id});
    HideDialogIfShown(28019);
    HideDialogIfShown(28020);
    if (g_pParticleManager) g_pParticleManager->Clear();
}

}  // namespace

void ReturnToCharacterSelect() {
    // These two resets come before the checks, so they take effect even when the return is
    // refused.
    g_GtEvent.Reset();
    g_WhisperOfMonster.ClearTarget();
    // The checks of the menu's own leave (FateWar state, capture, dialog 49082, the timed quest,
    // the timed mini-game, the instance dungeon, then the kite and a team match).
    if (!CharacterSelectChecks()) return;
    if (AskAgainDuringWar(true)) return;
    TearDownGameInterface();
    ResetFieldFeatures();
    g_nScene = kSceneServerSelect;
    // Must precede LogInAgain; set afterwards, it would overwrite the phase that function chose.
    g_nScenePhase = kPhaseChange;
    if (g_bAutoRelogin.load()) LogInAgain();
    ShowControlOf(18400, 30042, false);
    if (CGUIDialog* d = FindGameDialog(18669))
        if (CGUISlot* slot = d->GetSlot(18670)) slot->SetSlot(-1, -1, -1);
    HideDialogIfShown(16053);
    HideDialogIfShown(16060);
}
