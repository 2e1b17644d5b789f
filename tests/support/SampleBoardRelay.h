#pragma once
// Two clients on the local field server, each on a field connection of its own, playing the
// board mini-game with each other: once both are in the world each is shown the other.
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
    MapPlayer shown;  // how the other client sees this player (its address is the relay's)
};

class SampleBoardRelay {
public:
    SampleBoardRelay(BoardRelaySide a, BoardRelaySide b);
    // What came since the last call: both sides in the world (the caller says when) are shown
    // each other once per pair of connections, then the records are passed on; one log line
    // for each thing done.
    std::vector<std::string> Serve(bool aInWorld, bool bInWorld);
    // The UDP port at which a side is shown to the other.
    uint16_t ShownPort(int side) const { return m_udp[side]->Port(); }

private:
    // The UDP port a client sent from to the socket standing for the other side, 0 none yet.
    void LearnPorts(std::vector<std::string>& log);
    static constexpr int kSides = 2;
    BoardRelaySide m_side[kSides];
    size_t m_seen[kSides] = {};
    int m_clients[kSides] = {};
    bool m_introduced = false;
    std::unique_ptr<UdpSocketPeer> m_udp[kSides];
    uint16_t m_clientPort[kSides] = {};
    bool m_portsTold = false;
};

}  // namespace fixture
