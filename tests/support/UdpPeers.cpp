/*
 * Gives tests real loopback UDP sockets to stand in for other players and for the server. A socket
 * peer binds to a port the system picks, and sends and receives without a thread. The peer map
 * enters such sockets in the global peer table and points the client at its own server socket, so
 * sends go through the system's network stack.
 */
#include "support/UdpPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"

namespace fixture {

UdpSocketPeer::UdpSocketPeer() {
    if (!Bind(INADDR_LOOPBACK)) std::perror("loopback UDP peer");
}

UdpSocketPeer::UdpSocketPeer(uint32_t hostAddress) {
    if (Bind(hostAddress)) return;
    // A failed Bind can leave an open socket, which the second Bind would overwrite and leak.
    if (m_sock >= 0) close(m_sock);
    m_sock = -1;
    if (!Bind(INADDR_LOOPBACK)) std::perror("loopback UDP peer");
}

bool UdpSocketPeer::Bind(uint32_t hostAddress) {
    m_sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(hostAddress);
    // The port in the address is still zero, so the system picks one; getsockname then reads it
    // back. Port and address are stored only on success.
    socklen_t len = sizeof a;
    if (m_sock < 0 || bind(m_sock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(m_sock, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return false;
    m_port = ntohs(a.sin_port);
    m_address = hostAddress;
    return true;
}

UdpSocketPeer::~UdpSocketPeer() {
    if (m_sock >= 0) close(m_sock);
}

bool UdpSocketPeer::SendTo(uint16_t port, const void* bytes, size_t n) const {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return sendto(m_sock, bytes, n, 0, reinterpret_cast<sockaddr*>(&a), sizeof a) == static_cast<ssize_t>(n);
}

std::optional<Datagram> UdpSocketPeer::Next(int ms) const {
    if (!WaitReadable(m_sock, ms)) return std::nullopt;
    // This is larger than any UDP payload, so nothing is cut off. An empty datagram gives an empty
    // vector, not nullopt.
    Datagram d(65536);
    const ssize_t n = recv(m_sock, d.data(), d.size(), MSG_DONTWAIT);
    if (n < 0) return std::nullopt;
    d.resize(static_cast<size_t>(n));
    return d;
}

std::vector<Datagram> UdpSocketPeer::All(int ms) const {
    // The wait starts afresh after each datagram, so the call ends only after ms of silence.
    std::vector<Datagram> out;
    while (auto d = Next(ms)) out.push_back(std::move(*d));
    return out;
}

uint16_t FreeUdpPort() {
    const UdpSocketPeer probe;
    // The probe closes on return, so the port is free but not reserved for the caller.
    return probe.Port();
}

ScopedFreeUdpPort::ScopedFreeUdpPort() : saved(g_nUdpPort) { g_nUdpPort = FreeUdpPort(); }
ScopedFreeUdpPort::~ScopedFreeUdpPort() { g_nUdpPort = saved; }

bool WaitReadable(int sock, int ms) {
    pollfd p{sock, POLLIN, 0};
    // An error event without readable data counts as not ready, as do a time-out and an
    // interrupted wait.
    return poll(&p, 1, ms) == 1 && (p.revents & POLLIN);
}

UdpPeerMap::UdpPeerMap(int count, int firstIndex, int theme, int stage) : m_first(firstIndex) {
    for (int i = 0; i < count; ++i) {
        m_peers.push_back(std::make_unique<UdpSocketPeer>());
        // The peer table takes the port in network order, while Port() gives host order.
        SetPeer(firstIndex + i, "127.0.0.1", "127.0.0.1", u"peer", u"", htons(m_peers.back()->Port()), theme, stage);
    }
}

UdpPeerMap::~UdpPeerMap() {
    for (int i = 0; i < Count(); ++i) ResetPeer(Index(i));
    g_nPeerCount = 0;
}

void UdpPeerMap::PointClientAtServer() {
    std::snprintf(g_UdpClient.m_szFieldServerIP, sizeof g_UdpClient.m_szFieldServerIP, "127.0.0.1");
    g_UdpClient.m_wServerUdpPort = htons(m_server.Port());
    // Register comes last, after the server's address and port are set.
    g_UdpClient.Register();
}

Datagram UdpMessage(uint16_t id, uint16_t size, int32_t sender) {
    Datagram d(size, 0);
    // The size must cover the header and the four sender bytes, because the copy below does not
    // check it. Without a record initialiser, the body stays zero.
    if (!InitRecord(id, d.data(), d.size())) WriteGameHeader(d.data(), kGameMagic, id, size, 0);
    std::memcpy(d.data() + kGameHeaderSize, &sender, sizeof sender);
    return d;
}

}  // namespace fixture
