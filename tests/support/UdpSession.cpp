// A UDP session of the client against loopback peers, with the field connection reported up:
// the UDP client asks the field connection (through its registered hooks) whether it may send.
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "net/CFieldServer.h"
#include "protocol/ProtocolNetHooks.h"
#include "support/UdpPeers.h"

namespace fixture {

bool OpenUdpSession(int myIndex, int theme, int stage, UdpPeerMap& peers) {
    g_nUdpPort = FreeUdpPort();
    if (!SetPeer(myIndex, "127.0.0.1", "127.0.0.1", u"me", u"", 0, theme, stage) || !g_UdpClient.Open()) return false;
    // The UDP client asks the field connection whether it is up.
    RegisterProtocolNetHooks();
    g_FieldServer.SetConnected(1);
    peers.PointClientAtServer();
    peers.Server().All(100);  // the registration
    return true;
}

void CloseUdpSession() {
    g_UdpClient.Close();
    g_UdpClient.m_ServerAddr = plat::net::SockAddr4{};
    g_UdpClient.m_szFieldServerIP[0] = '\0';
    // The next session's datagrams would otherwise count as the old server's.
    g_UdpClient.m_szServerAddr[0] = '\0';
    g_nUdpPort = CUdpClient::kFirstPort;
    ResetAllPeers();
    g_FieldServer.SetConnected(0);
}

}  // namespace fixture
