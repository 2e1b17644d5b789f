#pragma once
// Two clients on the local field server, each on a field connection of its own, playing the
// board mini-game with each other: once both are in the world each is shown the other.
// Players see each other through their own UDP datagrams, so each is shown the other at a
// loopback address and UDP socket of the relay's own (127.0.0.3 and 127.0.0.4, not the
// clients' 127.0.0.1, which a client would take for its own router): what a client sends to the
// socket standing for the other is passed on to the other's client, from the socket standing
// for the sender. A client's port is learned from the first datagram it sends.
// The mini-game record (396) one sends to the other's index is passed on to it as it came;
// the leave (444, sent to no one) goes to the other as well, addressed to it. A record whose
// sender is not that connection's own player is dropped, as are records to anyone else (the
// sample opponent answers its own).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/UdpPeers.h"
#include "support/WorldEntryScript.h"

namespace fixture {

class LoopbackFieldPeer;

struct BoardRelaySide {
    LoopbackFieldPeer* field = nullptr;
    int32_t index = 0;
    MapPlayer shown;  // how the other client sees this player (the address is the relay's)
};

class SampleBoardRelay {
public:
    SampleBoardRelay(BoardRelaySide a, BoardRelaySide b);
    // What came since the last call: both sides in the world (the caller says when) are shown
    // each other once per pair of connections, then the datagrams and records are passed on;
    // one log line for each thing done.
    std::vector<std::string> Serve(bool aInWorld, bool bInWorld);
    // The UDP socket at which a side is shown to the other.
    const UdpSocketPeer& Shown(int side) const { return *m_udp[side]; }
    static constexpr uint32_t kShownAddress[2] = {0x7F000003, 0x7F000004};  // host order

private:
    static constexpr int kSides = 2;
    // The datagrams since the last call passed on; a client's port learned from its first.
    void PassDatagrams(std::vector<std::string>& log);

    BoardRelaySide m_side[kSides];
    size_t m_seen[kSides] = {};
    int m_clients[kSides] = {};
    bool m_introduced = false;
    std::unique_ptr<UdpSocketPeer> m_udp[kSides];
    uint16_t m_clientPort[kSides] = {};
    size_t m_nPassed = 0;
};

}  // namespace fixture
