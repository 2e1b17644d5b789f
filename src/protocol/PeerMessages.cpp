// Messages 68, 19, 31, 32 and 37: who is on the map and how to reach him over UDP.
#include "protocol/PeerMessages.h"

#include <cstdio>
#include <cstring>

#include "core/CLog.h"
#include "core/MainWindow.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CTutorial.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/CUserData.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/COmokGame.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"

int g_anUdpRetryCount[2] = {};

namespace {

namespace ps = player_sight;
// Within the 268-byte entry: the two addresses and the port behind the companion values.
constexpr size_t kEntryPublic = 168, kEntryLocal = 172, kEntryPort = 176;

bool InPeerTable(int index) { return index >= 0 && index < kUserDataCount; }

// The board game's leave notice to the server: we, to nobody in particular, sub-command 446.
void SendBoardLeave() {
    PKT_OMOK_MOVE r;
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, -1);
    r.Set<int32_t>(20, 446);
    g_FieldServer.SendPacket(r.Data(), PKT_OMOK_MOVE::kSize);
}

// The board-game opponent left: the stall stays open for the next challenger when its sign is
// shown, the game window closes and the game starts afresh.
void EndBoardGame() {
    if (CGUIDialog* d = FindGameDialog(29223)) {
        if (d->IsVisible()) {
            d->OnFocusOut();
            d->SetVisible(false);
            d->RemoveTempControls();
        }
        if (auto* chat = static_cast<CGUIListBox*>(d->GetControl(29229, 9))) chat->RemoveAllItems();
    }
    g_OmokGame.Close();
    g_nSelectedPlayerId = -1;
    SendBoardLeave();
}

}  // namespace

void AddressText(const uint8_t* b, char (&out)[20]) {
    std::snprintf(out, sizeof out, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

void OnPlayerList(const PKT_PLAYER_LIST& record) {
    if ((g_nFieldTheme == 1 && g_nFieldStage == 90) || g_nFieldTheme == 77) return;
    // The table has refused counts outside 0-200 and bounded the count by the entries received.
    const int32_t count = record.Get<int32_t>(ps::kCount);
    PlayerSightEntry entry;
    for (int32_t i = 0; i < count && i < ps::kMaxEntries; ++i) {
        std::memcpy(entry.Data(), record.Data() + ps::kEntries + static_cast<size_t>(i) * ps::kEntryBytes,
                    ps::kEntryBytes);
        const int32_t index = entry.Get<int32_t>(ps::kPlayerId);
        if (index < 0) continue;
        char pub[20], loc[20];
        AddressText(entry.Data() + kEntryPublic, pub);
        AddressText(entry.Data() + kEntryLocal, loc);
        char16_t name[kPeerNameChars];
        FieldTextToWide(name, kPeerNameChars, reinterpret_cast<const char*>(entry.Data() + ps::kName), ps::kNameBytes);
        const uint16_t port = entry.Get<uint16_t>(kEntryPort);
        g_MyStage.ApplySightPlayer(entry);
        SetPeer(index, pub, loc, name, name, port, g_nFieldTheme, g_nFieldStage);
        if (g_pTutorial && IsTutorialFieldMap(g_nFieldTheme, g_nFieldStage)) g_pTutorial->AddPlayer(index);
    }
}

void OnPeerLeave(const PKT_PEER_LEAVE& record) {
    const int32_t index = record.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) {
        g_Log.Write("the field server says the local player %d left: the game ends", index);
        plat::win::Send(g_hMainWnd, plat::WM_DESTROY, 0, 0);
        return;
    }
    if (InPeerTable(index)) {
        CUserData& u = g_UserData[index];
        u.m_nInUse = 0;
        if (u.m_nTheme == g_nTheme && u.m_nStage == g_nStage) g_MyStage.RemovePlayer(index);
    }
    g_nPeerCount = 0;
    for (const CUserData& u : g_UserData)
        if (u.m_nInUse) ++g_nPeerCount;
}

void OnPlayerLeaveMap(const PKT_SC_31& record) {
    const int32_t index = record.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) return;
    g_MyStage.RemoveRemotePlayer(index);
    ResetPeer(index);
    if (index >= 0 && index == g_nSelectedPlayerId && g_pMyPlayer) EndBoardGame();
}

void OnPeerReachable(const PKT_SC_32& record) {
    const int32_t index = record.Get<int32_t>(12);
    if (!InPeerTable(index)) return;
    g_UserData[index].m_bFlag = 1;
}

void OnPeerPort(const PKT_SC_37& record) {
    const int32_t index = record.Get<int32_t>(12);
    if (!InPeerTable(index)) return;
    g_UserData[index].m_PeerAddr.port = record.Get<uint16_t>(16);
    g_anUdpRetryCount[0] = g_anUdpRetryCount[1] = 0;
}
