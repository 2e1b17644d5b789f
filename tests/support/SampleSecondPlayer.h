#pragma once
// The sample world's second player (index 30): it stands on the local player's map as an entry
// of the players' list, with its own loopback UDP socket, and speaks as a peer does: a sync of
// its place every half second as it walks to and fro, and once a chat line.
#include <cstdint>
#include <vector>

#include "support/UdpPeers.h"
#include "support/WorldEntryScript.h"

namespace fixture {

class SampleSecondPlayer {
public:
    static constexpr int32_t kIndex = 30;
    // The client's UDP port it sends to until a datagram of the client names another (the
    // client binds the first free port from 8000).
    explicit SampleSecondPlayer(uint16_t clientPort = 8000) : m_clientPort(clientPort) {}
    // Its entry of the players' list in what it wears (without worn pieces a player has no
    // layer to draw), reached at its socket.
    MapPlayer Entry(const WornSet& worn) const;
    // Called every 50 ms once the client is in the world: every tenth call a sync one step
    // further on its walk, and with the third sync the chat line.
    void Step();
    int Syncs() const { return m_syncs; }
    // Its entry of the player state list (545), carrying a balloon of the sample balloon item.
    static std::vector<uint8_t> BalloonMessage();

private:
    void LearnClientPort();

    UdpSocketPeer m_socket;
    uint16_t m_clientPort;
    int m_calls = 0, m_syncs = 0;
    float m_x = 700.0f;
    int m_dir = 1;
};

}  // namespace fixture
