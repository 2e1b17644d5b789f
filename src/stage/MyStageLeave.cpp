// The leave sequence: a requested leave waits its countdown, then returns to character select
// (with the relogin on the channel server when one is pending) or ends the game.
#include <string>

#include "core/AccountId.h"
#include "core/CLog.h"
#include "core/LaunchArgs.h"
#include "core/QuitFlag.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CSeanceAlbum.h"
#include "features/CInfinityDungeon.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "net/CPacket.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"

void (*g_pfnStageApplyResolution)() = nullptr;

namespace {

constexpr int kBaseWidth = 1024;

void EmptyList(int dialog, int control) {
    CGUIDialog* d = FindGameDialog(dialog);
    if (!d) return;
    if (auto* list = dynamic_cast<CGUIListBox*>(d->FindControl(control))) list->RemoveAllItems();
}

void HideDialog(int dialog) {
    if (CGUIDialog* d = FindGameDialog(dialog)) d->SetVisible(false);
}

void HideControl(int dialog, int control) {
    if (CGUIDialog* d = FindGameDialog(dialog))
        if (CGUIControl* c = d->FindControl(control)) c->SetVisible(false);
}

// The box of a relogin that could not reach the channel server.
void ShowReloginFailure() {
    const int text = g_ChannelServer.GetLastStep() == MyTcp::kStepSocket ? 1150010 : 1150066;
    ShowMessageBox(GetStringText(text), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

}  // namespace

uint32_t ReloginClientNumber() {
    return static_cast<uint32_t>(plat::Atoi(ReadLaunchFileLine().c_str()));
}

void MyStage::UpdateLeave() {
    NoteStep("UpdateLeave");
    if (m_nLeaveKind <= 0) return;
    // (At countdown 360 "a display value" of every shown player goes to 0, but no field of the
    // player is named as that value, so nothing is changed there.)
    if (--m_nLeaveCountdown > 0) return;
    if (m_nLeaveKind == 1) {
        LeaveToCharacterSelect();
    } else if (m_nLeaveKind == 2) {
        SetGameExit(1);
    }
}

void MyStage::LeaveToCharacterSelect() {
    // Character select is drawn for the base screen only.
    if (GetScreenWidth() != kBaseWidth) {
        m_nSavedResolution = g_nResolution;
        g_nResolution = 0;
        if (g_pD3DDevice && !g_pD3DDevice->IsWindowed()) {
            g_pD3DDevice->ToggleFullScreen();
            m_bFullScreenToggled = 1;
        }
        if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
    }
    if (CGUIListBox* log = CChatWindow::Log()) log->RemoveAllItems();
    g_MyInfoState.ResetForStage();
    g_SeanceAlbum.Reset();
    g_InfinityDungeon.ResetAll();
    g_MyCharSelect.Init();
    g_nScreenAlpha = 0;
    for (int i = 0; i < 3; ++i) EmptyList(28013 + 2 * i, 28014 + 2 * i);
    HideDialog(28019);
    HideDialog(28020);
    if (m_bDuel) {
        m_bDuel = 0;
        m_bDuelLong = 0;
        m_nDuelTimeLeft = m_nDuelTimeTotal = 0;
        m_PVP.Release();
    }
    m_EventBoardA.Release();
    m_EventBoardB.Release();
    SwitchScene(kSceneServerSelect, kPhaseChange);
    if (g_bAutoRelogin.load()) {
        g_MyCharSelect.Init();
        if (g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str()) == 1) {
            plat::clock::Sleep(500);
            // A new relogin asks for its server again.
            g_bReloginServerSent = false;
            if (SendReloginLogin() > 0) g_nReloginStep = 1;
            g_nScenePhase = kPhaseRun;
        } else {
            ShowReloginFailure();
            g_nScenePhase = kPhaseWaitReply;
        }
    }
    HideControl(18400, 30042);
    if (CGUIDialog* d = FindGameDialog(18669))
        if (CGUISlot* slot = d->GetSlot(18670)) slot->m_nShownId = slot->m_nSourcePage = slot->m_nSourceIndex = -1;
    HideDialog(16053);
    HideDialog(16060);
    m_nLeaveKind = 0;
    m_nLeaveCountdown = 0;
}

int MyStage::SendReloginLogin() {
    // Only what the first login kept goes out again: the digest and the key pair, never the
    // typed password (cleared once the digest was made).
    CPacketLogin login;
    char account[kReloginAccountBytes + 1] = {};
    WideToAnsi(account, g_szAccountId, g_nCodePage, static_cast<int>(sizeof account));
    login.m_strAccount = account;
    login.m_strTicket = g_strLastLoginDigest;
    login.m_wValueA = g_nLastLoginKey;
    login.m_wServiceCode = static_cast<uint16_t>(plat::Atoi(g_szServiceCode));
    login.m_dwValueC = g_nLastLoginMask;
    login.m_bySecondPassword = 1;
    login.m_dwClientVersion = ReloginClientNumber();
    const int sent = g_ChannelServer.SendMessage(login);
    if (sent <= 0) g_Log.Write("%s", "relogin: the login could not be sent on the channel server");
    return sent;
}
