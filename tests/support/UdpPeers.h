#pragma once
// Loopback UDP peers for the UDP client: bound sockets on 127.0.0.1 with a port the system
// chooses (no worker thread, so hundreds of them are cheap), and a map of them entered in the
// peer table as players of one map, with one more socket standing for the server's UDP address.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fixture {

using Datagram = std::vector<uint8_t>;

class UdpSocketPeer {
public:
    UdpSocketPeer();  // bound when constructed
    // Bound at that loopback address (host order), or at 127.0.0.1 when it cannot be bound.
    explicit UdpSocketPeer(uint32_t hostAddress);
    ~UdpSocketPeer();
    UdpSocketPeer(const UdpSocketPeer&) = delete;
    UdpSocketPeer& operator=(const UdpSocketPeer&) = delete;

    uint16_t Port() const { return m_port; }
    uint32_t Address() const { return m_address; }  // host order
    int Socket() const { return m_sock; }
    // One datagram to 127.0.0.1:port.
    bool SendTo(uint16_t port, const void* bytes, size_t n) const;
    bool SendTo(uint16_t port, const Datagram& d) const { return SendTo(port, d.data(), d.size()); }
    // The next datagram within ms, none on a time-out.
    std::optional<Datagram> Next(int ms) const;
    // Every datagram that arrives within ms of the last one.
    std::vector<Datagram> All(int ms) const;

private:
    bool Bind(uint32_t hostAddress);

    int m_sock = -1;
    uint16_t m_port = 0;
    uint32_t m_address = 0;
};

// Waits until a datagram can be read from the socket.
bool WaitReadable(int sock, int ms);

// Players firstIndex .. firstIndex + count - 1 on one map, each a loopback peer entered with
// SetPeer (public and local address 127.0.0.1); the records are reset at the end.
class UdpPeerMap {
public:
    UdpPeerMap(int count, int firstIndex, int theme, int stage);
    ~UdpPeerMap();
    UdpPeerMap(const UdpPeerMap&) = delete;
    UdpPeerMap& operator=(const UdpPeerMap&) = delete;

    int Count() const { return static_cast<int>(m_peers.size()); }
    int Index(int i) const { return m_first + i; }
    UdpSocketPeer& Peer(int i) { return *m_peers.at(static_cast<size_t>(i)); }
    // The server's UDP address; PointClientAtServer makes it the client's.
    UdpSocketPeer& Server() { return m_server; }
    // The field server at 127.0.0.1 announcing the server peer's port, then Register.
    void PointClientAtServer();

private:
    int m_first;
    std::vector<std::unique_ptr<UdpSocketPeer>> m_peers;
    UdpSocketPeer m_server;
};

// The own player's UDP session on the peers' map: its index entered in the peer table with
// the loopback address, the client's socket open, the field connection marked up and the
// client pointed at the peers' server socket (whose registration is taken); and its end, the
// socket closed and the table, addresses and port as they were before.
bool OpenUdpSession(int myIndex, int theme, int stage, UdpPeerMap& peers);
// A loopback UDP port that nothing holds now, for the client's socket. The client's own first
// port and those above it are shared with every other client and test on this machine, and a
// datagram one of them sends there would be read in place of a test's own.
uint16_t FreeUdpPort();
// The client's first port set to a free one for a scope, and put back at its end.
struct ScopedFreeUdpPort {
    ScopedFreeUdpPort();
    ~ScopedFreeUdpPort();
    ScopedFreeUdpPort(const ScopedFreeUdpPort&) = delete;
    ScopedFreeUdpPort& operator=(const ScopedFreeUdpPort&) = delete;
    uint16_t saved;
};
void CloseUdpSession();

// A peer message of that id: the record table's initialiser where the message has one
// (otherwise the header alone), sender index at 12.
Datagram UdpMessage(uint16_t id, uint16_t size, int32_t sender);

}  // namespace fixture
