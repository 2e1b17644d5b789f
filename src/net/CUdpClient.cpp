#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/CLog.h"
#include "core/LogLimiter.h"
#include "core/CMonitorWnd.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TrafficRecord.h"
#include "net/CUserData.h"
#include "net/GameHeader.h"
#include "net/InitNetwork.h"
#include "net/PeerTable.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/IniProfile.h"
#include "platform/Window.h"

char g_szMyPublicIP[20] = {};
uint16_t g_nUdpPort = CUdpClient::kFirstPort;
bool g_bStealthMode = false;
bool g_bUdpOverTcp = false;
UdpGameHooks g_UdpGame;
UdpFieldHooks g_UdpField;
CUdpClient g_UdpClient;

namespace {

constexpr uint32_t kUdpMessage = 1029;
constexpr uint16_t kRegisterId = 36;
constexpr int kRegisterSize = 16;
constexpr int kOnePeerSize = 36;
constexpr int kPartySize = 32;

uint16_t HostToNet16UdpClient(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

// The counters are 32-bit and must not overflow into undefined behaviour on a long run.
void AddTo(std::atomic<int32_t>& total, std::atomic<int32_t>& largest, int length) {
    int32_t was = total.load(std::memory_order_relaxed);
    while (!total.compare_exchange_weak(
        was, static_cast<int32_t>(static_cast<uint32_t>(was) + static_cast<uint32_t>(length)),
        std::memory_order_relaxed)) {
    }
    const int32_t n = static_cast<int32_t>(length);
    int32_t top = largest.load(std::memory_order_relaxed);
    while (top < n && !largest.compare_exchange_weak(top, n, std::memory_order_relaxed)) {
    }
}

void AddTraffic(TrafficCounter c, int bytes) { g_aTrafficBytes[c].fetch_add(bytes, std::memory_order_relaxed); }

bool SameAddress(const plat::net::SockAddr4& a, const plat::net::SockAddr4& b) {
    return a.address == b.address && a.port == b.port;
}

bool InPlayerRange(int index) { return index >= 0 && index < kUserDataCount; }

int32_t IndexAt(const uint8_t* record, size_t offset) {
    int32_t v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

// The theme 10 and 15 stages where the field dispatcher may limit a broadcast to one peer.
bool OnePeerMap() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 26; }

bool FieldConnected() { return g_UdpField.connected && g_UdpField.connected(); }
bool FirstPeerOnly() { return g_UdpField.firstPeerOnly && g_UdpField.firstPeerOnly(); }
bool PartyMemberAt(int slot, UdpPartyMember* member) {
    return g_UdpField.partyMember && g_UdpField.partyMember(slot, member);
}
bool InParty() {
    UdpPartyMember first;
    return PartyMemberAt(0, &first) && first.nIndex >= 0;
}

}  // namespace

CUdpClient::CUdpClient() = default;

CUdpClient::~CUdpClient() {
    Close();
    delete[] m_pReceive;
}

void CUdpClient::LoadSettings(const char* path) {
    const std::string copy = plat::ini::GetStringA(path, "UDP", "GATEWAY_COPY", "0", 8, 1252);
    m_bGatewayCopy = copy == "1";
    const std::string fallback =
        plat::ini::GetStringA(path, "UDP", "GATEWAY_FALLBACK", m_szGatewayFallback, sizeof m_szGatewayFallback, 1252);
    uint32_t parsed = 0;
    if (ParseDottedIPv4(fallback.c_str(), parsed))
        std::snprintf(m_szGatewayFallback, sizeof m_szGatewayFallback, "%s", fallback.c_str());
    else
        g_Log.Write("UDP gateway fallback \"%s\" is not a dotted IPv4 address; kept %s", fallback.c_str(),
                    m_szGatewayFallback);
}

bool CUdpClient::Open() {
    Close();
    int createFailures = 0, bindFailures = 0;
    plat::net::Sock s = plat::net::kInvalid;
    for (;;) {
        s = plat::net::Udp();
        if (s == plat::net::kInvalid) {
            if (++createFailures >= kCreateAttempts) {
                g_Log.Write("UDP socket could not be created (error %d, %d attempts); UDP stays off",
                            plat::net::LastError(), createFailures);
                return false;
            }
            continue;
        }
        if (plat::net::Bind(s, g_nUdpPort)) break;
        plat::net::Close(s);
        if (++bindFailures >= kBindAttempts || g_nUdpPort == 0xFFFF) {
            g_Log.Write("UDP socket could not be bound (last port %d); UDP stays off", g_nUdpPort);
            return false;
        }
        ++g_nUdpPort;
    }
    m_Socket = s;
    plat::net::Buffers(s, kSocketBufferBytes, kSocketBufferBytes);
    plat::net::AsyncSelect(s, plat::win::MainWindow(), kUdpMessage, plat::net::FdRead | plat::net::FdWrite);
    m_bOpen = true;
    return true;
}

bool CUdpClient::Close() {
    if (!m_bOpen) return false;
    plat::net::Close(m_Socket);
    m_Socket = plat::net::kInvalid;
    m_bOpen = false;
    return true;
}

void CUdpClient::SendTo(const plat::net::SockAddr4& to, const void* data, int length) {
    if (!data || length <= 0) return;
    if (m_szServerAddr[0] && SameAddress(to, m_ServerAddr))
        AddTo(m_nSendToServer, m_nSendToServerMax, length);
    else
        AddTo(m_nSendToUser, m_nSendToUserMax, length);
    if (!m_bOpen) return;
    const int sent = plat::net::SendTo(m_Socket, data, length, to);
    if (sent < 0) {
        CMonitorWnd::Print(">P2P - Send Sock Error");
        return;
    }
    if (sent < length) CMonitorWnd::Print(">P2P - Send More");
    AddTraffic(kUdpSend, sent);
}

void CUdpClient::SendToAddress(const void* data, int length, const char* addressText, uint16_t portNet) {
    uint32_t address = 0;
    if (!ParseDottedIPv4(addressText, address)) {
        g_Log.Write("UDP send to an address that is not a dotted IPv4 text, dropped");
        return;
    }
    plat::net::SockAddr4 to;
    to.address = address;
    to.port = portNet;
    SendTo(to, data, length);
}

void CUdpClient::SendToPeer(const plat::net::SockAddr4& to, const void* data, int length) {
    SendTo(to, data, length);
    // The copy to the router is a side channel outside the servers the player chose: only on request.
    if (!m_bGatewayCopy) return;
    const bool found = g_szGatewayIP[0] && std::strcmp(g_szGatewayIP, "0.0.0.0") != 0;
    SendToAddress(data, length, found ? g_szGatewayIP : m_szGatewayFallback, HostToNet16UdpClient(g_nUdpPort));
}

void CUdpClient::SetPeerAddress(int index, const plat::net::SockAddr4& address) {
    if (!InPlayerRange(index)) return;
    g_UserData[index].m_PeerAddr = address;
}

void CUdpClient::ResetPeer(int index, const plat::net::SockAddr4& address) {
    if (!InPlayerRange(index)) return;
    CUserData& u = g_UserData[index];
    u.m_bFlag = 0;
    u.Stop();
    SetPeerAddress(index, address);
}

void CUdpClient::SendToServer(const void* data, int length) {
    if (g_bStealthMode || !FieldConnected() || g_nTheme == 0 || !data) return;
    if (length < kGameHeaderSize || length > kServerMaxBytes) return;
    SendTo(m_ServerAddr, data, length);
}

bool CUdpClient::SetPeerValue(int32_t key, int8_t value) {
    const auto it = m_PeerValues.find(key);
    if (it != m_PeerValues.end()) {
        it->second = value;
        return true;
    }
    // The keys come from the server: the table stays within a bound however many it names.
    if (m_PeerValues.size() >= kPeerValueKeys) {
        g_Log.Write("peer value of key %d refused: %zu keys held", key, m_PeerValues.size());
        return false;
    }
    m_PeerValues.emplace(key, value);
    return true;
}

int CUdpClient::PeerValue(int32_t key, int fallback) const {
    const auto it = m_PeerValues.find(key);
    return it == m_PeerValues.end() ? fallback : it->second;
}

void CUdpClient::Register() {
    uint32_t address = 0;
    if (!ParseDottedIPv4(m_szFieldServerIP, address)) {
        g_Log.Write("UDP registration without a field server address, not sent");
        return;
    }
    m_ServerAddr = plat::net::SockAddr4{};
    m_ServerAddr.address = address;
    m_ServerAddr.port = m_wServerUdpPort;
    std::snprintf(m_szServerAddr, sizeof m_szServerAddr, "%s", m_szFieldServerIP);
    uint8_t record[kRegisterSize] = {};
    WriteGameHeader(record, kGameMagic, kRegisterId, kRegisterSize, static_cast<uint32_t>(g_nMyPlayerIndex));
    const int32_t me = g_nMyPlayerIndex;
    std::memcpy(record + kGameHeaderSize, &me, sizeof me);
    SendTo(m_ServerAddr, record, kRegisterSize);
}

void CUdpClient::Broadcast(const void* data, int length) {
    if (!data || length <= 0) return;
    const int me = g_nMyPlayerIndex;
    const CUserData* mine = InPlayerRange(me) ? &g_UserData[me] : nullptr;
    int state = 0;
    if (mine && g_UdpGame.myPlayer && g_UdpGame.myPlayer(&state)) {
        const bool sswOnly = state == 202 || state == 203;
        const bool firstOnly = FirstPeerOnly() && OnePeerMap();
        const int32_t theme = mine->m_nTheme, stage = mine->m_nStage;
        for (int i = 0; i < kUserDataCount && !g_bStealthMode; ++i) {
            const CUserData& u = g_UserData[i];
            if (!u.m_nInUse || u.m_nTheme != theme || u.m_nStage != stage || i == me) continue;
            if (sswOnly) {
                const int partner = g_UdpGame.sswPartner ? g_UdpGame.sswPartner() : -1;
                if (InPlayerRange(partner)) SendToPeer(g_UserData[partner].m_PeerAddr, data, length);
                break;
            }
            SendToPeer(u.m_PeerAddr, data, length);
            if (firstOnly) break;
        }
    }
    DispatchFrom(static_cast<const uint8_t*>(data), length, mine ? mine->m_PeerAddr : plat::net::SockAddr4{},
                 UdpOrigin::Local);
}

void CUdpClient::BroadcastRecord(const void* record, int size) {
    if (record) Broadcast(record, size);
}

#define VD_UDP_SENDER(Type, Name) \
    void CUdpClient::Name(const Type* record) { BroadcastRecord(record, Type::kSize); }
VD_UDP_BROADCASTS(VD_UDP_SENDER)
#undef VD_UDP_SENDER

void CUdpClient::SendToOnePeer(const void* record) {
    if (!record || g_bStealthMode) return;
    const int32_t index = IndexAt(static_cast<const uint8_t*>(record), 16);
    if (!InPlayerRange(index)) return;
    SendToPeer(g_UserData[index].m_PeerAddr, record, kOnePeerSize);
}

void CUdpClient::SendPetToPeer(const void* record) { SendToOnePeer(record); }

void CUdpClient::SendPetBirdToPeer(const void* record) {
    if (!record || g_bStealthMode) return;
    const int32_t index = IndexAt(static_cast<const uint8_t*>(record), 16);
    if (!InPlayerRange(index)) return;
    SendToPeer(g_UserData[index].m_PeerAddr, record, PKT_UDP_PET_MOVE_BIRD::kSize);
}

void CUdpClient::SendToParty(const void* record) {
    if (!record || g_bStealthMode) return;
    UdpPartyMember m;
    for (int slot = 0; PartyMemberAt(slot, &m); ++slot) {
        if (m.nIndex < 0) break;
        if (m.nIndex == g_nMyPlayerIndex) continue;
        if (std::strcmp(m.szPublicIP, g_szMyPublicIP) == 0)
            SendToAddress(record, kPartySize, m.szLocalIP, HostToNet16UdpClient(g_nUdpPort));
        else
            SendToAddress(record, kPartySize, m.szPublicIP, m.wPortNet);
    }
}

void CUdpClient::Receive() {
    if (!m_bOpen) return;
    if (!m_pReceive) m_pReceive = new (std::nothrow) uint8_t[kReceiveBytes];
    if (!m_pReceive) return;
    plat::net::SockAddr4 from;
    const int n = plat::net::RecvFrom(m_Socket, m_pReceive, kReceiveBytes, &from);
    if (n == 0) {
        plat::clock::Sleep(10);
        return;
    }
    if (n < 0) {
        if (plat::net::LastError() == plat::net::kWsaEwouldblock) return;  // nothing was waiting
        std::fputs("Unstable UDP Packet\n", stdout);
        return;
    }
    AddTraffic(kUdpRecv, n);
    const std::string text = plat::net::AddrText(from.address);
    Lock();
    Dispatch(m_pReceive, n, from, text.c_str());
    Unlock();
}

void CUdpClient::Dispatch(const void* datagram, int length, const plat::net::SockAddr4& source, const char* sourceText) {
    if (!datagram) return;
    UdpOrigin origin = UdpOrigin::Peer;
    if (!sourceText || !sourceText[0]) origin = UdpOrigin::Local;
    // The server's UDP address is its port too: a peer on the server's host is still a peer.
    else if (m_szServerAddr[0] && std::strcmp(sourceText, m_szServerAddr) == 0 && SameAddress(source, m_ServerAddr))
        origin = UdpOrigin::Server;
    DispatchFrom(static_cast<const uint8_t*>(datagram), length, source, origin);
}

bool CUdpClient::SenderAllowed(const UdpMessageRow& row, int index, const plat::net::SockAddr4& source,
                               UdpOrigin origin) const {
    if (origin != UdpOrigin::Peer) return true;
    // A peer may speak only for the player the field server introduced at that address.
    const CUserData& u = g_UserData[index];
    uint32_t pub = 0, local = 0;
    const bool known = u.m_nInUse && ((ParseDottedIPv4(u.m_szPublicIP, pub) && pub == source.address) ||
                                      (ParseDottedIPv4(u.m_szLocalIP, local) && local == source.address));
    static LogLimiter s_refused(g_Log);  // a stranger's datagrams come several a second
    if (!known)
        s_refused.Write("UDP message %d for player %d from %s, who is not that player, dropped", row.wId, index,
                    plat::net::AddrText(source.address).c_str());
    return known;
}

void CUdpClient::DispatchFrom(const uint8_t* d, int length, const plat::net::SockAddr4& source, UdpOrigin origin) {
    if (length < kGameHeaderSize) return;
    const GameHeader h = ReadGameHeader(d);
    if (h.wCheck != GameCheckWord(h.wMagic, h.wId, h.wLength)) return;
    if (origin == UdpOrigin::Server)
        AddTo(m_nRecvFromServer, m_nRecvFromServerMax, h.wLength);
    else
        AddTo(m_nRecvFromUser, m_nRecvFromUserMax, h.wLength);

    const UdpMessageRow* row = FindUdpMessage(h.wId);
    if (!row) return;
    if (length < row->wSize) {
        g_Log.Write("UDP message %d of %d bytes is shorter than its %d-byte record, dropped", row->wId, length,
                    row->wSize);
        return;
    }
    uint8_t record[kUdpLargestRecord];
    std::memcpy(record, d, row->wSize);
    const int32_t index = IndexAt(record, kGameHeaderSize);
    if (!InPlayerRange(index)) return;
    if (!SenderAllowed(*row, index, source, origin)) return;

    if (row->wId == PKT_UDP_PEER_PORT::kId) {
        uint16_t port;
        std::memcpy(&port, record + 16, sizeof port);
        g_UserData[index].m_PeerAddr.port = port;
        return;
    }
    if (row->wId == PKT_UDP_PARTY_HP_SP::kId && !InParty()) return;
    if (g_UdpGame.apply) {
        // An applier may broadcast in turn: the outer message's origin comes back after it.
        const UdpOrigin outer = m_ApplyOrigin;
        m_ApplyOrigin = origin;
        g_UdpGame.apply(*row, record);
        m_ApplyOrigin = outer;
    }
    ApplyAddressRule(*row, index, source, origin);
}

void CUdpClient::ApplyAddressRule(const UdpMessageRow& row, int index, const plat::net::SockAddr4& source,
                                  UdpOrigin origin) {
    switch (row.rule) {
    case UdpAddressRule::Store:
        if (origin != UdpOrigin::Server) SetPeerAddress(index, source);
        break;
    case UdpAddressRule::Reset: ResetPeer(index, source); break;
    case UdpAddressRule::Sync:
        g_UserData[index].m_bFlag = 0;
        SetPeerAddress(index, source);
        break;
    case UdpAddressRule::None: break;
    }
}

void CUdpClient::WriteStats() {
    plat::fs::File f;
    if (!f.Open(std::string_view("UserData/UdpPacketTransInfo.txt"), plat::fs::Mode::TruncateText)) return;
    const struct {
        const char* label;
        const std::atomic<int32_t>& value;
    } lines[] = {
        {"UdpSendToUser_TotalSize", m_nSendToUser},     {"UdpRecvFromUser_TotalSize", m_nRecvFromUser},
        {"UdpSendToUser_MaxSize", m_nSendToUserMax},    {"UdpRecvFromUser_MaxSize", m_nRecvFromUserMax},
        {"UdpSendToServer_TotalSize", m_nSendToServer}, {"UdpRecvFromServer_TotalSize", m_nRecvFromServer},
        {"UdpSendToServer_MaxSize", m_nSendToServerMax}, {"UdpRecvFromServer_MaxSize", m_nRecvFromServerMax},
    };
    char text[64];
    for (const auto& l : lines) {
        const int n = std::snprintf(text, sizeof text, "%s : %d\n", l.label, l.value.load());
        if (n > 0) f.Write(text, static_cast<size_t>(n));
    }
}
