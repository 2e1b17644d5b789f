#pragma once
// The sample world's second player (index 30): it stands on the local player's map as an entry
// of the players' list, with its own loopback UDP socket, and speaks as a peer does: a sync of
// its place every half second as it walks to and fro, and once a chat line. Its socket has an
// address of its own (127.0.0.2): a peer at the client's own public address would be sent to
// at the client's own port, so the client's datagrams would never reach it and it could not
// learn where the client listens.
#include <cstdint>
#include <utility>
#include <vector>

#include "support/SampleParty.h"
#include "support/UdpPeers.h"
#include "support/WorldEntryScript.h"

namespace fixture {

// What it says: its chat line (a speech balloon over it) and the caption of its balloon item.
inline constexpr char kSampleSecondPlayerChat[] = "Good day!";
inline constexpr char kSampleSecondPlayerBalloon[] = "Safe travels!";

class SampleSecondPlayer {
public:
    static constexpr int32_t kIndex = 30;
    static constexpr uint32_t kAddress = 0x7F000002;  // 127.0.0.2, host order
    static constexpr int32_t kBody = 8110011;          // the sample characters' body
    // The client's UDP port as far as it knows it (0: not yet). It speaks only to a port it
    // knows: the client's first datagram tells the port the client bound, and a guess (the
    // client binds the first free port from 8000) would reach whatever else listens there.
    explicit SampleSecondPlayer(uint16_t clientPort = 0) : m_clientPort(clientPort) {}
    // Its entry of the players' list in what it wears (without worn pieces a player has no
    // layer to draw), reached at its socket.
    MapPlayer Entry(const WornSet& worn) const;
    // Called every 50 ms once the client is in the world: every tenth call a sync and a move one
    // step further on its walk, a jump after every fourth sync and an attack after every sixth,
    // and with the third sync the chat line; nothing while it knows no port of the client.
    void Step();
    int Syncs() const { return m_syncs; }
    // The emote records (204) the client sent it since the last call: the sender's player index
    // and the emote id of each.
    std::vector<std::pair<int32_t, int32_t>> TakeEmotes();
    uint16_t ClientPort() const { return m_clientPort; }
    int Socket() const { return m_socket.Socket(); }
    // Its entry of a party list: the party's peer-to-peer side reaches it at its socket.
    SamplePartyMember PartyMember() const;
    // Its entry of the player state list (545), carrying a balloon of the sample balloon item.
    static std::vector<uint8_t> BalloonMessage();

private:
    void LearnClientPort();

    UdpSocketPeer m_socket{kAddress};
    uint16_t m_clientPort;
    std::vector<std::pair<int32_t, int32_t>> m_emotes;
    int m_calls = 0, m_syncs = 0;
    float m_x = 700.0f;
    int m_dir = 1;
};

}  // namespace fixture
