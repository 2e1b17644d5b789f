// Message 30 for another player: he enters our map, becomes a peer and gets our state directly.
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PlayerEntry.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "world/jProject.h"

namespace {
namespace pi = player_info;

// Our sync (and, while dead, our death) to the newcomer: five times where the server relays
// peer messages on a player-combat map, else once.
void SendOurStateTo(int index) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me || index < 0 || index >= kUserDataCount) return;
    const int times = g_bPvpRelay && g_MyStage.IsPvPAllowed(nullptr) ? 5 : 1;
    const plat::net::SockAddr4 to = g_UserData[index].m_PeerAddr;
    PKT_UDP_PLAYER_SYNC sync;
    if (g_MyStage.BuildPlayerSync(me->m_nServerId, sync))
        for (int i = 0; i < times; ++i) g_UdpClient.SendToPeer(to, sync.Data(), PKT_UDP_PLAYER_SYNC::kSize);
    if (!me->m_bDead) return;
    PKT_UDP_PLAYER_DEAD dead;
    dead.Init();
    dead.Set<int32_t>(8, g_nMyPlayerIndex);
    dead.Set<int32_t>(12, g_nMyPlayerIndex);
    dead.Set<uint8_t>(16, 1);
    for (int i = 0; i < times; ++i) g_UdpClient.SendToPeer(to, dead.Data(), PKT_UDP_PLAYER_DEAD::kSize);
    g_UdpClient.SendToServer(dead.Data(), PKT_UDP_PLAYER_DEAD::kSize);
}

}  // namespace

bool EnterOtherPlayer(const PKT_PLAYER_INFO& record) {
    // Nobody else is seen in the tutorial and on the cash-shop map.
    if ((g_nFieldTheme == 1 && g_nFieldStage >= 90 && g_nFieldStage <= 95) || g_nFieldTheme == 77) return false;
    const int index = record.Get<int32_t>(pi::kPlayerId);
    const int theme = record.Get<int16_t>(pi::kTheme), stage = record.Get<int16_t>(pi::kStage);
    if (theme != g_nTheme || stage != g_nStage || !g_pProject || g_pProject->m_nTheme != theme ||
        g_pProject->m_nStage != stage)
        return true;
    PKT_PLAYER_INFO copy = record;
    g_MyStage.ApplyPlayerInfo(copy);
    ResetPeer(index);
    RegisterPlayerInfoPeer(record);
    SendOurStateTo(index);
    return true;
}
